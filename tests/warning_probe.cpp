// The warning before a turn ends on its own, as the tray shows it in minimising mode, for a test
// that listens on the accessibility bus. With --tray it waits for the desktop's tray to show its
// icon; then it prints "ready", warns, prints "warned", and ends after a while.
#include "app/TrayStatus.h"

#include "ProbeOutput.h"
#include "Schedules.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTimer>


int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TrayStatus tray([] { return AnnasFirstTurn(); });
    const bool wantTray = app.arguments().contains("--tray");
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        tray.SetVisible(true);
        if (wantTray && !tray.IsVisible() && ++polls < 500) return;
        poll.stop();
        Say(wantTray && !tray.IsVisible() ? "no tray" : "ready");
        QTimer::singleShot(300, [&] {
            tray.Notify("Anna: 1 minute left");
            Say("warned");
        });
    });
    poll.start(20);
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    return app.exec();
}
