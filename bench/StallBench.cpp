// How long the main thread of a computer with a server stops while the server
// runs, is stopped (SIGSTOP) in the middle of a cycle, and goes on (SIGCONT):
// a 5 ms timer on the main thread, and the longest gap between its ticks. On
// the main thread too: this computer's cycle, link and ServerCycle, an owner's
// link sending it commands, and a second computer whose turns count here.
#include "LabSupport.h"
#include "app/ServerInit.h"
#include "store/UserLimits.h"

#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <map>

using namespace lab;

namespace {

// The longest wait between two ticks of a short timer on this thread, phase by phase.
class StallMonitor : public QObject {
public:
    explicit StallMonitor(int periodMs = 5) : Period(periodMs)
    {
        Tick.setTimerType(Qt::PreciseTimer);
        connect(&Tick, &QTimer::timeout, this, [this] {
            const Clock::time_point now = Clock::now();
            const double gap = std::chrono::duration<double, std::milli>(now - Last).count();
            Last = now;
            Longest = std::max(Longest, gap);
            if (gap > 50) ++Over50;
        });
        Tick.start(Period);
        Last = Clock::now();
    }
    // The longest gap since the last call, and how many were over 50 ms.
    std::pair<double, int> Take()
    {
        const std::pair<double, int> out{Longest, Over50};
        Longest = 0, Over50 = 0;
        return out;
    }
    // A wait of this thread that the timer could not see, as a call that holds it.
    void Held(double ms)
    {
        Longest = std::max(Longest, ms);
        if (ms > 50) ++Over50;
    }

private:
    const int Period;
    QTimer Tick;
    Clock::time_point Last;
    double Longest = 0;
    int Over50 = 0;
};

struct Phase {
    QString Name;
    double LongestMs = 0;
    int Over50 = 0;
    int Sent = 0, Answered = 0, AnsweredDone = 0, Applied = 0, Turns = 0, Edits = 0, Reports = 0;
    QString Online;
};

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int phaseS = argc > 1 ? std::clamp(atoi(argv[1]), 2, 600) : 15;
    PostgresServer pg;
    QString failure;
    if (!pg.Start(&failure)) {
        std::fprintf(stderr, "stall_bench: %s\n", qPrintable(failure));
        return 77;
    }
    Computer desk("desk"), other("lab2"), owner("owner");
    UserFile::SaveNames(desk.setup.UserNamesFile(), {"Anna", "Ben"});
    WriteSchedules(desk.setup, {LabSchedule()});
    LimitsFile::Write(desk.setup.LimitsFile(), {{"Anna", 1440, std::nullopt, std::nullopt}});
    QString told;
    if (InitServer(pg.Conninfo(), desk.setup, desk.name, &told) != 0) {
        std::fprintf(stderr, "stall_bench: %s\n", qPrintable(told));
        return 1;
    }
    pg.Sql("CREATE ROLE owner1 LOGIN IN ROLE rotapass_owner; CREATE ROLE owner2 LOGIN IN ROLE rotapass_owner; "
           "CREATE ROLE lab2 LOGIN IN ROLE rotapass_computer; UPDATE rotapass.computers SET login = 'owner1'; SELECT 'ok'");

    StallMonitor monitor;
    std::vector<Phase> phases(1);
    const auto now = [&]() -> Phase& { return phases.back(); };

    desk.Connect(pg.Conninfo("owner1"));
    other.Connect(pg.Conninfo("lab2"));
    owner.Connect(pg.Conninfo("owner2"));
    desk.cycle.SetTickInterval(150);
    other.cycle.SetTickInterval(200);
    QObject::connect(&desk.cycle, &TurnCycle::Changed, [&] { ++now().Reports; });
    QObject::connect(&desk.cycle, &TurnCycle::NoticeRequested, [&] { ++now().Turns; });
    QObject::connect(desk.tie, &ServerCycle::Applied, [&] { ++now().Applied; });

    std::map<QString, ComputerRow> rows;
    QObject::connect(owner.link.get(), &ServerLink::ComputersChanged, [&](const std::vector<ComputerRow>& all) {
        for (const ComputerRow& r : all) rows[r.Name] = r;
    });
    QObject::connect(owner.link.get(), &ServerLink::CommandAnswered, [&](qint64, bool done, const QString&) {
        ++now().Answered;
        if (done) ++now().AnsweredDone;
    });
    owner.link->WatchComputers(true);

    // The owner's commands, the desk's edits, as a Computers window and an editor would make them.
    QTimer commands, edits;
    QObject::connect(&commands, &QTimer::timeout, [&] {
        const ComputerRow& r = rows["desk"];
        owner.link->Send("desk", r.Cycle.State == QLatin1String("paused") ? "continue" : "pause", 0, r.Cycle.Serial);
        ++now().Sent;
    });
    int edit = 0;
    QObject::connect(&edits, &QTimer::timeout, [&] {
        ++edit;
        WriteSchedules(desk.setup, {LabSchedule(), Schedule({{"Anna", uint16_t(edit % 60 + 1)}}, 1, "Edit " + std::to_string(edit))});
        desk.link->LocalChanged(SharedKind::Schedules);
        UserFile::SaveNames(desk.setup.UserNamesFile(), {"Anna", "Ben", "User " + std::to_string(edit)});
        desk.link->LocalChanged(SharedKind::Names);
        ++now().Edits;
    });

    const auto online = [&] {
        QString out;
        for (const auto& [c, letter] : {std::pair{&desk, "D"}, {&other, "L"}, {&owner, "O"}}) out += c->Online() ? letter : "-";
        return out;
    };
    const auto next = [&](const QString& name) {
        const auto [longest, over] = monitor.Take();
        now().LongestMs = longest;
        now().Over50 = over;
        now().Online += " -> " + online();
        phases.emplace_back();
        now().Name = name;
        now().Online = online();
    };

    std::vector<std::pair<int, std::function<void()>>> steps;
    int at = 0;
    const auto step = [&](int afterS, std::function<void()> f) { steps.emplace_back(at += afterS * 1000, std::move(f)); };
    phases.back().Name = "connecting";
    step(3, [&] {
        next("server running");
        desk.cycle.Activate(LabSchedule());
        other.cycle.Activate(LabSchedule());
        commands.start(250);
        edits.start(1000);
    });
    step(phaseS, [&] {
        next("server stopped (SIGSTOP)");
        pg.Pause(true);
    });
    step(phaseS * 2, [&] {
        next("server continued (SIGCONT)");
        pg.Pause(false);
    });
    step(phaseS, [&] {
        next("server stopped again");
        pg.Pause(true);
    });
    step(8, [&] {
        // The program ends while the server is away: its links are closed on the main thread.
        next("links closed, server stopped");
        commands.stop();
        edits.stop();
        for (Computer* c : {&desk, &other}) {
            c->cycle.Stop(c->cycle.Token());
            c->files.Recorded = nullptr;
        }
        for (Computer* c : {&desk, &other, &owner}) {
            const Clock::time_point t0 = Clock::now();
            c->link.reset();
            monitor.Held(MsSince(t0));
        }
    });
    step(1, [&] {
        next("");
        phases.pop_back();
        pg.Pause(false);
        app.quit();
    });
    for (auto& [ms, f] : steps) QTimer::singleShot(ms, &app, f);
    app.exec();

    std::printf("The main thread of one computer (its TurnCycle on a 150 ms tick, CycleFiles, ServerLink, ServerCycle),\n"
                "a second computer (200 ms tick, Anna has a day's limit: its turns count here) and an owner's link\n"
                "(watching the computers, a pause or continue to this computer every 250 ms); edits of the schedules and\n"
                "names saved every second. ServerTiming at its defaults (deadline 5 s). Stall: the longest gap between\n"
                "two ticks of a 5 ms timer (goal: under 50 ms). Online: D this computer, L the other, O the owner.\n\n");
    std::printf("%-30s %10s %6s %5s %9s %7s %5s %5s %7s  %s\n", "phase", "stall ms", ">50ms", "sent", "answered", "applied", "turns",
                "edits", "reports", "online");
    for (const Phase& p : phases)
        std::printf("%-30s %10.1f %6d %5d %4d/%-4d %7d %5d %5d %7d  %s\n", qPrintable(p.Name), p.LongestMs, p.Over50, p.Sent,
                    p.AnsweredDone, p.Answered, p.Applied, p.Turns, p.Edits, p.Reports, qPrintable(p.Online));
    return 0;
}
