/*
 * Puts the turn cycle on the session bus: the getters read it afresh, the slots steer it and a
 * signal tells listeners what changed. Register must succeed first, as it fills Told, and while
 * Told is empty no signal goes out. Each slot runs inside Answer and asks Refused before it acts,
 * and those that need a running turn ask NoTurn too. Both send the error reply themselves, so the
 * slot then just returns.
 */
#include "app/CycleBus.h"

#include "app/CycleController.h"
#include "app/main.h"
#include "platform/Ansi.h"
#include "platform/ErrorReport.h"
#include "platform/IoError.h"
#include "platform/SessionBus.h"
#include "store/SchedFile.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QMetaProperty>
#include <cstdio>

namespace {
// The command line exits with 1 for either; the separate names let other callers tell a missing
// turn from a failure.
const char* const kNoTurn = "com.example.Rotapass97.Error.NoTurn";
const char* const kFailed = "com.example.Rotapass97.Error.Failed";
}

CycleBus::CycleBus(TMainWin* window) : QObject(window), Window(window)
{
    // Connected before Register has run; TellChanges returns early until then.
    connect(&Window->Cycle, &TurnCycle::Changed, this, [this] { Guarded(Window, [this] { TellChanges(); }); });
}

bool CycleBus::Register()
{
    if (!SessionBusAvailable()) return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    // The object goes up before the name is taken, so whoever sees the name finds the object
    // behind it. If the name is taken, the object is withdrawn again.
    if (!bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)) return false;
    if (!bus.registerService(kService)) {
        std::fprintf(stderr, "Rotapass 97: %s is taken on the session bus; the command line cannot reach this copy.\n", kService);
        bus.unregisterObject(kPath);
        return false;
    }
    // Starting at propertyOffset leaves out QObject's own objectName. The values read now are the
    // base for the first signal, which then carries only real differences.
    for (int i = metaObject()->propertyOffset(); i < metaObject()->propertyCount(); ++i) {
        const QMetaProperty p = metaObject()->property(i);
        Told.insert(p.name(), p.read(this));
    }
    return true;
}

QString CycleBus::State() const
{
    const TurnCycle& c = Window->Cycle;
    if (!c.Running()) return "stopped";
    // Asked before Paused, so a notice that is up is reported whatever the pause says.
    if (c.AwaitingNotice()) return "notice";
    return c.Paused() ? "paused" : "running";
}

QString CycleBus::StatusLine() const
{
    return Window->Controller->StateLine();
}

QString CycleBus::Schedule() const
{
    return Window->Cycle.Running() ? FromAnsi(Window->Cycle.Schedule().SchedName.Str()) : QString();
}

QString CycleBus::User() const
{
    return Window->Cycle.Status().User;
}

qlonglong CycleBus::SecondsLeft() const
{
    // Rounded up, so that 0 means no time is left: 1 ms and 1000 ms both give 1, 1001 ms gives 2.
    return (Window->Cycle.Status().MsLeft + 999) / 1000;
}

int CycleBus::Turn() const
{
    return Window->Cycle.Status().Turn;
}

int CycleBus::Turns() const
{
    return Window->Cycle.Status().Turns;
}

int CycleBus::Round() const
{
    return Window->Cycle.Status().Round;
}

int CycleBus::Rounds() const
{
    return Window->Cycle.Status().Rounds;
}

bool CycleBus::Paused() const
{
    return Window->Cycle.Paused();
}

// No exception leaves a call: it becomes the call's error.
template <class F>
void CycleBus::Answer(F&& command) noexcept
{
    try {
        command();
    } catch (...) {
        // Sending the reply may throw as well, and an exception leaving a noexcept function would
        // end the program.
        try {
            sendErrorReply(kFailed, CycleBus::tr("The command failed."));
        } catch (...) {
        }
    }
}

bool CycleBus::Refused()
{
    if (!Window->Owner.IsSet()) return false;
    // The command line knows this error by its name and exits with 77.
    sendErrorReply(QDBusError::AccessDenied, tr("The owner password is set; use the program's window."));
    return true;
}

bool CycleBus::NoTurn()
{
    // A paused turn has to count as timing, or Continue would be turned away here.
    if (Window->Cycle.Timing()) return false;
    sendErrorReply(kNoTurn, Window->Cycle.Running() ? tr("No turn is running: its notice is up.") : tr("No schedule is running."));
    return true;
}

void CycleBus::Pause()
{
    Answer([this] {
        if (Refused() || NoTurn()) return;
        // The token is taken at the moment of the call, with no question asked in between, so it
        // stands for the turn running now.
        Window->Cycle.Pause(Window->Cycle.Token());
    });
}

void CycleBus::Continue()
{
    Answer([this] {
        if (Refused() || NoTurn()) return;
        Window->Cycle.Continue(Window->Cycle.Token());
    });
}

void CycleBus::NextTurn()
{
    Answer([this] {
        if (Refused() || NoTurn()) return;
        Window->Cycle.NextTurn(Window->Cycle.Token());
    });
}

void CycleBus::AddMinutes(int minutes)
{
    Answer([&] {
        if (Refused()) return;
        // Checked here too, since any program on the bus can call this slot. It comes before
        // NoTurn, so 61 is an invalid argument even when nothing runs.
        if (minutes < 1 || minutes > 60) {
            sendErrorReply(QDBusError::InvalidArgs, tr("The minutes must be from 1 to 60."));
            return;
        }
        if (NoTurn()) return;
        Window->Cycle.AddMinutes(Window->Cycle.Token(), minutes);
});
}

void CycleBus::Stop()
{
    Answer([this] {
        if (Refused() || NoTurn()) return;
        Window->Cycle.Stop(Window->Cycle.Token());
    });
}

void CycleBus::Activate(const QString& schedule)
{
    Answer([&] {
        if (Refused()) return;
        std::vector<std::string> names;
        try {
            // Only a read error is answered here; other exceptions go on to Answer.
            SchedFile::LoadList(Window->Config.SchedulesFile(), names);
        } catch (const EInOutError&) {
            sendErrorReply(kFailed, tr("The schedules could not be read."));
            return;
        }
        for (size_t i = 0; i < names.size(); ++i) {
            // The match is exact, case included, and the first of equal names wins. The position
            // goes to LoadARec, so the list must stay in the order it was loaded.
            if (FromAnsi(names[i]) != schedule) continue;
            // StartSchedule hands back its failure as text, where the controller's Activate may
            // ask for the owner and open a message box, which would hold up the caller.
            const QString failure = Window->Controller->StartSchedule(Window->LoadARec(int(i)));
            if (!failure.isEmpty()) sendErrorReply(kFailed, failure);
            return;
        }
        sendErrorReply(kFailed, tr("There is no schedule %1.").arg(schedule));
});
}

// What changed since last told, in one signal.
void CycleBus::TellChanges()
{
    if (Told.isEmpty()) return; // not on the bus
    QVariantMap changed;
    for (int i = metaObject()->propertyOffset(); i < metaObject()->propertyCount(); ++i) {
        const QMetaProperty p = metaObject()->property(i);
        const QVariant value = p.read(this);
        // Compared with what was last told, so a change that shows in no property sends nothing.
        // When a running turn is paused, State and Paused are among the values sent.
        if (Told.value(p.name()) == value) continue;
        Told.insert(p.name(), value);
        changed.insert(p.name(), value);
    }
    if (changed.isEmpty()) return;
    QDBusMessage signal = QDBusMessage::createSignal(kPath, "org.freedesktop.DBus.Properties", "PropertiesChanged");
    // The standard signal takes the interface, the new values and the names of properties changed
    // without a value; the last list is empty because the values go along.
    signal << QString(kInterface) << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}
