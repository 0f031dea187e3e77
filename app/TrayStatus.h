#pragma once
#include "app/TurnStatus.h"
#include "app/WarningBanner.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class DesktopNotification;
class QAction;
class QMenu;
class QSystemTrayIcon;

// The tray icon while a cycle runs in minimising mode: a clock face whose
// filled part is the share of the turn left, a tooltip with the minutes left,
// and a menu with the same line, to bring the program back, pause the turn,
// end it or extend it. It only shows what the turn cycle tells it.
class TrayStatus : public QObject {
    Q_OBJECT
public:
    explicit TrayStatus(std::function<TurnStatus()> status, QObject* parent = nullptr);
    ~TrayStatus() override;

    // Shows the icon (where the desktop has a tray) or takes it away.
    void SetVisible(bool visible);
    bool IsVisible() const;
    // Reads the status anew; then once a minute, when the minutes left change.
    void Refresh();
    // A short notification, without sound or focus, while the status is shown (also
    // where the desktop has no tray): through the desktop's notification service,
    // as a balloon from the icon where none answers, else as the program's own banner;
    // also as the banner, away from the others, where a screen reader listens.
    void Notify(const QString& text);
    // Tells a screen reader what a command from the menu did, through the banner, while the
    // window that would tell it is put away.
    void Tell(const QString& text) { ShowBanner(text, QString(), WarningBanner::Bottom); }
    void SetTurnActionsEnabled(bool enabled);

    // "Anna: 7 min left (turn 1 of 2, round 1 of 1)", after "Paused: " while paused.
    static QString ToolTip(const TurnStatus& s);
    static QString Progress(const TurnStatus& s); // "turn 1 of 2, round 1 of 3"
    static QImage Face(double shareLeft, int size);

    QSystemTrayIcon* Icon() const { return icon; }
    QAction* StatusAction = nullptr; // the tooltip's line; choosing it does nothing
    QAction* ShowAction = nullptr;
    QAction* PauseAction = nullptr; // "Pause", or "Continue" while paused
    QAction* NextTurnAction = nullptr;
    QAction* AddMinutesAction = nullptr;
    DesktopNotification* Notices = nullptr;
    WarningBanner* Banner = nullptr; // made when first needed

signals:
    void ShowRequested();
    void PauseRequested(); // pause or continue, as the menu says
    void NextTurnRequested();
    void AddMinutesRequested();

private:
    std::function<TurnStatus()> status;
    QSystemTrayIcon* icon = nullptr;
    QMenu* menu = nullptr;
    QTimer minute;
    QPair<QString, QString> Sent; // the last notification's summary and body
    void ShowBanner(const QString& summary, const QString& body, WarningBanner::Corner corner);
    bool shown = false; // asked to show, whether or not the desktop has a tray
};
