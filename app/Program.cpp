#include "app/Program.h"

#include "app/CycleBus.h"
#include "app/EndSignals.h"
#include "app/main.h"
#include "platform/DisplayPlatform.h"
#include "platform/ErrorReport.h"
#include "platform/FontWarmUp.h"
#include "platform/MsgBox.h"
#include "platform/SessionBus.h"
#include "platform/Translations.h"
#include "store/SaveLeftovers.h"

#include <QApplication>
#include <QTimer>
#include <csignal>

namespace {
const QString kInstanceName = "ROTAP321Z";
NamedMarker InstanceMap;
}

bool AlreadyRunning()
{
    return NamedMarker::Exists(kInstanceName);
}

NamedMarker::Result CreateInstanceMap()
{
    return InstanceMap.Create(kInstanceName);
}

void CloseInstanceMap()
{
    InstanceMap.Close();
}

int RunProgram(int& argc, char** argv)
{
    // A write past the file size limit then fails as "Disk full" instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    ChooseDisplayPlatform();
    KeepBusUnlaunched();
    FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.Wait();
    LoadTranslations(app);
    // Before the first widget, which sets up accessibility.
    UseAnnouncedAccessibilityBus();
    // Taking the marker is the check: two copies started at once cannot both pass it.
    const NamedMarker::Result marker = CreateInstanceMap();
    if (marker == NamedMarker::Result::Held) {
        MessageBox(nullptr, QCoreApplication::translate("Program", "Rotapass 97 is already running."), "");
        return 0;
    }
    const bool marked = marker == NamedMarker::Result::Taken;
    if (!marked) WarnUnguarded();
    try {
        QApplication::setApplicationName("Rotapass 97");
        QGuiApplication::setDesktopFileName("com.example.Rotapass97"); // its menu entry and icon
        TMainWin MainWin;
        // Hidden, the window is no longer the last visible one when it closes, so the end is said outright.
        QObject::connect(&MainWin, &TMainWin::Finished, &app, &QCoreApplication::quit);
        // Ended from outside: the turn is recorded, its rest kept for the next start, the settings written.
        EndSignals ending;
        QObject::connect(&ending, &EndSignals::Received, &MainWin, [&MainWin] { MainWin.EndProgram(true); });
        // Only the one running instance may take leftovers for dead.
        if (marked) RemoveSaveLeftovers(MainWin.Config);
        MainWin.show();
        MainWin.activateWindow();
        // Scripts reach the program once its window is up.
        CycleBus bus(&MainWin);
        QTimer::singleShot(0, &MainWin, [&] { Guarded(&MainWin, [&] { bus.Register(); }); });
        QApplication::exec();
        CloseInstanceMap();
    } catch (...) {
        CloseInstanceMap();
    }
    return 0;
}
