/*
 * Joins the turn cycle of this computer to its server link, in both directions. Outwards, a change
 * in the cycle or a notice makes a fresh CycleReport, stamped with a serial that names the current
 * turn. Inwards, a command passes the checks in Apply, the serial among them, before it touches
 * the cycle, and its answer goes back under the command's id. Other computers' turns and the
 * server's limits are handed to CycleFiles.
 */
#include "app/ServerCycle.h"
#include "app/CycleFiles.h"
#include "app/TurnCycle.h"
#include "platform/Ansi.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

// The link is the QObject parent and deletes this object with itself; the cycle and the files are
// only referenced and must outlive it.
ServerCycle::ServerCycle(TurnCycle& cycle, CycleFiles& files, const Setup&, ServerLink& link)
    : QObject(&link), Cycle(cycle), Files(files), Link(link), Base(QDateTime::currentMSecsSinceEpoch() * 1000)
{
    connect(&Cycle, &TurnCycle::Changed, this, &ServerCycle::Report);
    connect(&Cycle, &TurnCycle::NoticeRequested, this, &ServerCycle::Report);
    // Nothing a view of the cycle throws while a command is carried out may leave this slot.
    connect(&Link, &ServerLink::CommandArrived, this, [this](const ServerCommand& c) {
        try {
            Apply(c);
        } catch (const std::exception& e) {
            // The exception's own text stays on this computer's stderr; the server gets a general
            // refusal, so the command does not go unanswered.
            std::fprintf(stderr, "Rotapass 97: a command from the server failed: %s\n", e.what());
            Link.Answer(c.Id, false, QCoreApplication::translate("ServerCycle", "The command failed on this computer."));
        } catch (...) {
            std::fprintf(stderr, "Rotapass 97: a command from the server failed.\n");
            Link.Answer(c.Id, false, QCoreApplication::translate("ServerCycle", "The command failed on this computer."));
        }
    });
    connect(&Link, &ServerLink::OtherTurns, this, [this](const std::vector<TurnRecord>& turns) { Files.OtherComputers = turns; });
    connect(&Link, &ServerLink::SharedChanged, this, [this](SharedKind kind) {
        if (kind == SharedKind::Limits) Files.SetLimits(Link.ServerLimits());
    });
    Files.Recorded = [this] { Link.TurnRecorded(); };
    // A first report, without waiting for a change. Posted before the link is started, it waits in
    // the worker's event queue.
    Report();
}

qint64 ServerCycle::Serial() const
{
    // Base is in milliseconds times 1000, which leaves the last three digits free for the token:
    // 1007 gives Base + 7. Runs begun in different milliseconds thus have ranges that do not meet.
    // No token gives 0.
    const TurnToken token = Cycle.Token();
    return token ? Base + qint64(token % 1000) : 0;
}

CycleReport ServerCycle::Now() const
{
    CycleReport r;
    if (!Cycle.Running()) return r;
    const TurnStatus s = Cycle.Status();
    // The notice comes first: a cycle that is not timing reports "notice" even if it is paused
    // too.
    r.State = Cycle.AwaitingNotice() || !Cycle.Timing() ? QStringLiteral("notice") : Cycle.Paused() ? QStringLiteral("paused") : QStringLiteral("running");
    r.Schedule = FromAnsi(Cycle.Schedule().SchedName.Str());
    r.User = s.User;
    // Rounded up, so that 0 is told only when no time is left: 1 ms gives 1, 1000 gives 1, 1001
    // gives 2.
    r.SecondsLeft = (s.MsLeft + 999) / 1000;
    r.Turn = s.Turn;
    r.Turns = s.Turns;
    r.Round = s.Round;
    r.Rounds = s.Rounds;
    r.Serial = Serial();
    return r;
}

void ServerCycle::Report()
{
    Link.Report(Now());
}

void ServerCycle::Apply(const ServerCommand& c)
{
    // Called after the cycle was acted on, so the report that follows the answer already shows the
    // new state.
    const auto answer = [&](bool done, const QString& text) {
        Link.Answer(c.Id, done, text);
        Report();
        emit Applied(c, done, text);
    };
    if (!Cycle.Running()) return answer(false, QCoreApplication::translate("ServerCycle", "No schedule is running."));
    if (!Cycle.Timing()) return answer(false, QCoreApplication::translate("ServerCycle", "No turn is running: its notice is up."));
    // A command given for a turn that has ended meanwhile, as by another owner's Next Turn, is not carried over.
    if (c.Serial != Serial()) return answer(false, QCoreApplication::translate("ServerCycle", "That turn has ended already."));
    const TurnToken turn = Cycle.Token();
    if (c.Command == QLatin1String("pause")) {
        if (Cycle.Paused()) return answer(false, QCoreApplication::translate("ServerCycle", "The turn is paused already."));
        Cycle.Pause(turn);
        return answer(true, QCoreApplication::translate("ServerCycle", "Paused."));
    }
    if (c.Command == QLatin1String("continue")) {
        if (!Cycle.Paused()) return answer(false, QCoreApplication::translate("ServerCycle", "The turn is not paused."));
        Cycle.Continue(turn);
        return answer(true, QCoreApplication::translate("ServerCycle", "Continued."));
    }
    if (c.Command == QLatin1String("next-turn")) {
        Cycle.NextTurn(turn);
        return answer(true, QCoreApplication::translate("ServerCycle", "The next turn has begun."));
    }
    if (c.Command == QLatin1String("add-minutes")) {
        // 1 and 60 pass; 0 and 61 are refused with the cycle untouched.
        if (c.Minutes < 1 || c.Minutes > 60) return answer(false, QCoreApplication::translate("ServerCycle", "Between 1 and 60 minutes may be added."));
        Cycle.AddMinutes(turn, c.Minutes);
        return answer(true, QCoreApplication::translate("ServerCycle", "%n minute(s) added.", nullptr, c.Minutes));
    }
    if (c.Command == QLatin1String("stop")) {
        Cycle.Stop(turn);
        return answer(true, QCoreApplication::translate("ServerCycle", "The cycle was stopped."));
    }
    // Reached only for a current turn: without one, an unknown command gets the earlier refusals
    // instead.
    answer(false, QCoreApplication::translate("ServerCycle", "This computer does not know that command."));
}

Q_COREAPP_STARTUP_FUNCTION(UseEnglishPlurals)
