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
    // Read out as it comes to show, as screen readers read a notification (an alert only once focused).
    ToldAsNotification("WarningBanner");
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

void WarningBanner::Show(const QString& summary, const QString& body, Corner corner)
{
    Summary->setText(summary);
    Body->setText(body);
    Body->setVisible(!body.isEmpty());
    // Of a fixed size: at a doubled scale Fluxbox stretches a window that may be resized to the
    // largest size X allows.
    setFixedSize(sizeHint());
    const QRect area = PrimaryWorkArea();
    const int top = corner == Top ? area.top() + kMargin : area.bottom() + 1 - kMargin - height();
    MoveFrameTo(this, {area.right() + 1 - kMargin - width(), top});
    // Shown afresh with its whole text as its name, so that it is read out also when it was up already.
    Announce(this, body.isEmpty() ? summary : summary + ". " + body);
    raise();
    Shown.start();
}

void WarningBanner::mousePressEvent(QMouseEvent*)
{
    hide();
}
