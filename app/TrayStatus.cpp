#include "app/TrayStatus.h"
#include "app/WarningBanner.h"
#include "platform/Announce.h"
#include "platform/DesktopNotification.h"
#include "platform/WorkArea.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

TrayStatus::TrayStatus(std::function<TurnStatus()> status, QObject* parent) : QObject(parent), status(std::move(status))
{
    menu = new QMenu;
    // Enabled, so that the keys and screen readers reach it; choosing it does nothing.
    StatusAction = menu->addAction(QString());
    menu->addSeparator();
    ShowAction = menu->addAction(tr("Show Rotapass"), this, &TrayStatus::ShowRequested);
    PauseAction = menu->addAction(tr("Pause"), this, &TrayStatus::PauseRequested);
    NextTurnAction = menu->addAction(tr("Next Turn"), this, &TrayStatus::NextTurnRequested);
    AddMinutesAction = menu->addAction(tr("Add 5 Minutes"), this, &TrayStatus::AddMinutesRequested);
    icon = new QSystemTrayIcon(this);
    icon->setContextMenu(menu);
    connect(icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) emit ShowRequested();
    });
    Notices = new DesktopNotification(this);
    // Neither a notification service nor a tray's balloon is sure to be told to a screen reader:
    // where one listens, the program's own banner carries the warning too, in a corner of its own.
    connect(Notices, &DesktopNotification::Shown, this, [this] {
        if (shown && ScreenReaderListens()) ShowBanner(Sent.first, Sent.second, WarningBanner::Bottom);
    });
    connect(Notices, &DesktopNotification::Unanswered, this, [this](const QString& summary, const QString& body) {
        if (!icon->isVisible()) {
            if (shown) ShowBanner(summary, body, WarningBanner::Top);
            return;
        }
        icon->showMessage("Rotapass 97", body.isEmpty() ? summary : summary + "\n" + body, icon->icon(), 10000);
        // Away from the balloon, which points at the icon.
        const QRect at = icon->geometry();
        const bool iconAbove = at.isEmpty() || at.center().y() < PrimaryWorkArea().center().y();
        if (ScreenReaderListens()) ShowBanner(summary, body, iconAbove ? WarningBanner::Bottom : WarningBanner::Top);
    });
    minute.setSingleShot(true);
    minute.setTimerType(Qt::CoarseTimer);
    connect(&minute, &QTimer::timeout, this, &TrayStatus::Refresh);
}

TrayStatus::~TrayStatus()
{
    delete menu;
    delete Banner;
}

void TrayStatus::SetVisible(bool visible)
{
    shown = visible;
    const bool show = visible && QSystemTrayIcon::isSystemTrayAvailable();
    if (visible) Refresh(); // the menu's line too, where there is no tray to show it in
    else minute.stop();
    icon->setVisible(show);
}

bool TrayStatus::IsVisible() const
{
    return icon->isVisible();
}

void TrayStatus::Refresh()
{
    const TurnStatus s = status();
    icon->setIcon(QIcon(QPixmap::fromImage(Face(s.ShareLeft, 32))));
    icon->setToolTip(ToolTip(s));
    StatusAction->setText(ToolTip(s).replace("&", "&&"));
    PauseAction->setText(s.Paused ? tr("Continue") : tr("Pause"));
    // Next when the minutes left change; nothing in between, and nothing while paused.
    if (s.MsLeft > 0 && !s.Paused) minute.start(int(s.MsLeft % 60000) + 1);
    else minute.stop();
}

void TrayStatus::Notify(const QString& text)
{
    if (!shown) return;
    QString body = Progress(status());
    if (!body.isEmpty()) body[0] = body[0].toUpper();
    Sent = {text, body};
    Notices->Send(text, body);
}

void TrayStatus::ShowBanner(const QString& summary, const QString& body, WarningBanner::Corner corner)
{
    if (!Banner) Banner = new WarningBanner;
    Banner->Show(summary, body, corner);
}

void TrayStatus::SetTurnActionsEnabled(bool enabled)
{
    PauseAction->setEnabled(enabled);
    NextTurnAction->setEnabled(enabled);
    AddMinutesAction->setEnabled(enabled);
}

QString TrayStatus::ToolTip(const TurnStatus& s)
{
    // One substitution, so that a "%1" in the name stays as it is.
    const QString line = tr("%1: %2 min left (%3)").arg(s.User, QString::number(s.MinutesLeft), Progress(s));
    return s.Paused ? tr("Paused: %1").arg(line) : line;
}

QString TrayStatus::Progress(const TurnStatus& s)
{
    const QString round = s.Rounds > 0 ? tr("round %1 of %2").arg(s.Round).arg(s.Rounds) : tr("round %1").arg(s.Round);
    return tr("turn %1 of %2, %3").arg(s.Turn).arg(s.Turns).arg(round);
}

QImage TrayStatus::Face(double shareLeft, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The margin leaves room for the outline: at size 32 it is 1.92, and the pen, 2 wide, reaches
    // 1 beyond the ellipse.
    const QRectF face(size * 0.06, size * 0.06, size * 0.88, size * 0.88);
    p.setPen(QPen(Qt::black, size / 16.0));
    p.setBrush(Qt::white);
    p.drawEllipse(face);
    // The time left, clockwise from twelve, in the notice's red.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::red);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: 90 * 16 is
    // twelve, and a negative span runs clockwise. A share of 0.25 gives -1440, a quarter of the
    // face.
    p.drawPie(face.adjusted(size / 16.0, size / 16.0, -size / 16.0, -size / 16.0), 90 * 16, -int(qBound(0.0, shareLeft, 1.0) * 360 * 16));
    p.setPen(QPen(Qt::black, size / 20.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(face.center(), face.center() - QPointF(0, face.height() * 0.36));
    return image;
}
