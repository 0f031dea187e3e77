/*
 * Shows a short notice in the corner of the primary work area, has it announced, and hides it
 * after ten seconds or at a click. One widget serves for notice after notice: Show replaces the
 * texts, then sizes, places and shows the window, and starts the time over.
 */
#include "app/WarningBanner.h"

#include "platform/Announce.h"
#include "platform/WindowFrame.h"
#include "platform/WorkArea.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kMargin = 8;     // from the work area's edges
constexpr int kStaysMs = 10000; // as long as a notification service would show it
}

WarningBanner::WarningBanner(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle("Rotapass 97");
    setObjectName("WarningBanner");
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    Summary = new QLabel(this);
    Summary->setObjectName("Summary");
    QFont bold = Summary->font();
    bold.setBold(true);
    Summary->setFont(bold);
    Body = new QLabel(this);
    Body->setObjectName("Body");
    for (QLabel* line : {Summary, Body}) {
        line->setForegroundRole(QPalette::ToolTipText);
        layout->addWidget(line);
    }
    Shown.setSingleShot(true);
    Shown.setInterval(kStaysMs);
    connect(&Shown, &QTimer::timeout, this, &QWidget::hide);
}

void WarningBanner::Show(const QString& summary, const QString& body)
{
    Summary->setText(summary);
    Body->setText(body);
    Body->setVisible(!body.isEmpty());
    // Must come before the move, which reckons the left edge from the new width.
    adjustSize();
    const QRect area = PrimaryWorkArea();
    // QRect's right() is the last pixel inside, hence the 1: with right() at 1919 and a width of
    // 300, the left edge is 1612.
    MoveFrameTo(this, {area.right() + 1 - kMargin - width(), area.top() + kMargin});
    show();
    raise();
    Announce(Summary, body.isEmpty() ? summary : summary + ". " + body);
    // Starting a running timer restarts it, so a notice that replaces another gets its full time.
    Shown.start();
}

void WarningBanner::mousePressEvent(QMouseEvent*)
{
    hide();
}
