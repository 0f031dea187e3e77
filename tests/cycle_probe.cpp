// The real program on a short tick: activates the first schedule in $PROBE_DATA
// and answers every notice, the activation notice too unless $PROBE_LEAVE_ACTIVATION is set.
// With $PROBE_QUIET it stops watching once the activation notice is answered, so
// that what runs afterwards is the program alone.
#include "app/Program.h"
#include "app/ShowIt.h"
#include "app/Splash.h"
#include "app/main.h"
#include "platform/Controls.h"
#include "store/Common.h"

#include <QApplication>
#include <QTimer>

namespace {
QTimer* poll = nullptr;

TMainWin* MainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<TMainWin*>(w)) return win;
    return nullptr;
}

void Step()
{
    static bool activated = false;
    TMainWin* win = MainWindow();
    if (!win) return;
    if (auto* splash = qobject_cast<TSplashScreen*>(QApplication::activeModalWidget())) {
        splash->close();
        return;
    }
    for (TShowChange* notice : win->findChildren<TShowChange*>()) {
        const bool activation = notice->ui.Line2->text().isEmpty();
        if (!notice->isVisible() || (activation && qEnvironmentVariableIsSet("PROBE_LEAVE_ACTIVATION"))) continue;
        notice->ui.OkButton->click();
        if (activation && qEnvironmentVariableIsSet("PROBE_QUIET")) poll->stop();
        return;
    }
    if (!activated && win->isVisible() && !QApplication::activeModalWidget()) {
        activated = true;
        win->Config.DataFolder = qEnvironmentVariable("PROBE_DATA");
        win->LoadList();
        SelectRow(win->ui.MyList, 0);
        win->Cycle.SetTickInterval(qEnvironmentVariableIntValue("PROBE_TICK_MS"));
        QTimer::singleShot(0, win->ui.ActSched, &QPushButton::click);
    }
}

void Drive()
{
    poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, &Step);
    poll->start(20);
}
}
Q_COREAPP_STARTUP_FUNCTION(Drive)

int main(int argc, char** argv)
{
    return RunProgram(argc, argv);
}
