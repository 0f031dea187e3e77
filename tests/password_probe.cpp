// The owner password dialog on its own, asking before User Names, with the
// password "pw" set in $XDG_CONFIG_HOME, for a test that types at it from outside.
// Prints "ready" once its field has the focus, then "accepted" or "rejected" as it ends.
#include "app/OwnerLock.h"
#include "app/OwnerPassword.h"
#include "platform/System.h"
#include "store/Setup.h"

#include "ProbeOutput.h"

#include <QApplication>
#include <QTimer>


int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const Setup files = Setup::ForProgram(ExeFilePath());
    OwnerLock lock(files);
    lock.Load();
    QByteArray password = "pw";
    if (!lock.Change(password)) return 1;
    TOwnerPassword dialog(nullptr, lock, TOwnerPassword::Ask, "open User Names");
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!dialog.ui.Password->hasFocus()) return;
        poll.stop();
        Say("ready");
    });
    poll.start(10);
    dialog.exec();
    Say(dialog.Accepted ? "accepted" : "rejected");
    return 0;
}
