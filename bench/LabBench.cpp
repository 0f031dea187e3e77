// A lab of N computers against one PostgreSQL server of its own: how long an
// owner's command and a schedule edit take to reach the computers, and what
// the server spends on them. All computers live in this process, each with its
// own folders, cycle and link (a thread and a connection of its own); their
// cycles run on this thread on a short tick, so turns end during the run.
#include "LabSupport.h"
#include "app/ServerInit.h"
#include "store/ServerConnection.h"
#include "store/UserLimits.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <map>
#include <random>

using namespace lab;

namespace {

// Keeps this thread's event loop going for ms milliseconds, or until done holds. The cycles' ticks
// and the handlers on this thread need that loop, so a plain sleep would stall the lab. The
// condition is looked at every 10 ms, so the wait can run over by about that much; if it holds at
// the start, nothing is waited for.
void Spin(int ms, const std::function<bool()>& done = {})
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    if (done && done()) return;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (Clock::now() >= end || (done && done())) loop.quit();
    });
    look.start(10);
    loop.exec();
}

// Running totals, of use only as the difference between two snapshots.
struct Counts {
    double Turns = 0, CycleWrites = 0, Commands = 0, Transactions = 0, RowsRead = 0;
};

Counts Snapshot(ServerConnection& db)
{
    // One statement fetches all five figures. The sum is null when the statistics have no row for
    // the table, hence the coalesce to 0. The last two columns count for the whole database, so
    // the bench's own queries are in them.
    const SqlResult r = db.Exec(
        "SELECT (SELECT count(*) FROM rotapass.turns), "
        "(SELECT coalesce(sum(n_tup_upd + n_tup_ins), 0) FROM pg_stat_user_tables WHERE schemaname = 'rotapass' AND relname = 'cycles'), "
        "(SELECT count(*) FROM rotapass.commands), xact_commit + xact_rollback, tup_returned + tup_fetched "
        "FROM pg_stat_database WHERE datname = 'rotapass'");
    if (!r.Ok) std::fprintf(stderr, "lab_bench: %s\n", qPrintable(r.Error));
    return {r.Value(0, 0).toDouble(), r.Value(0, 1).toDouble(), r.Value(0, 2).toDouble(), r.Value(0, 3).toDouble(),
            r.Value(0, 4).toDouble()};
}

// The results of one run, one line in each table. Apply, Answer and the edit vectors hold
// milliseconds; names ending in S are seconds, in Kb kilobytes. EditEach gets a value for each
// computer reached, EditAll one for each edit that reached them all.
struct Figures {
    int N = 0;
    bool Limits = false;
    double ConnectS = 0, WindowS = 0;
    std::vector<double> Apply, Answer, EditEach, EditAll;
    int Sent = 0, Done = 0, Refused = 0, NotDone = 0, EditsMissed = 0, Edits = 0;
    double CpuS = 0, OwnCpuS = 0;
    qint64 PeakPssKb = 0, PeakRssKb = 0;
    int Connections = 0;
    Counts Delta;
    double OthersFetches = 0, OthersRows = 0;
};

// A command on its way. Applied is set when the computer reports it, which is how an answer
// without any application is told apart.
struct Pending {
    QString Computer, Command;
    Clock::time_point Sent;
    bool Applied = false;
};

// Counts the CPU time of all threads in the process, so the links' threads are included, not just
// this one.
double OwnCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Goes through emptying the tables, connecting, starting the cycles, hooking up the handlers,
// measuring for windowS seconds and waiting for stragglers. The handlers refer to this function's
// locals, so the order at the end matters too.
Figures Run(PostgresServer& pg, int n, int windowS, bool limits)
{
    Figures f;
    f.N = n;
    f.Limits = limits;
    // Rows of an earlier size go, so that each run starts alike. The closing SELECT gives a result
    // by which success can be told.
    const QString clean = pg.Sql("DELETE FROM rotapass.commands; DELETE FROM rotapass.turns; DELETE FROM rotapass.cycles; "
                                 "DELETE FROM rotapass.computers WHERE name <> 'owner'; SELECT 'ok'");
    if (clean != "ok") std::fprintf(stderr, "lab_bench: %s\n", qPrintable(clean));
    // t runs from 0 to 47, so each computer gets 48 turns an hour apart, Anna's and Ben's by
    // turns; 100 computers make 4800 rows. generate_series includes both ends, hence n - 1.
    if (limits) {
        // Two days of turns as a lab of this size keeps them: 24 half-hour turns a computer a day.
        pg.Sql(QString("INSERT INTO rotapass.computers (name, login) SELECT 'lab-' || i, 'lab_' || i FROM generate_series(0, %1) i "
                       "ON CONFLICT DO NOTHING; "
                       "INSERT INTO rotapass.turns (id, computer, started, ended, schedule, user_name, planned, used, added, ended_how) "
                       "SELECT encode(sha256(('old' || i || '-' || t)::bytea), 'hex'), 'lab-' || i, "
                       "now() - (t + 1) * interval '1 hour', now() - (t + 1) * interval '1 hour' + interval '30 minutes', "
                       "'Lab', CASE WHEN t % 2 = 0 THEN 'Anna' ELSE 'Ben' END, 30, 30, 0, 'time-up' "
                       "FROM generate_series(0, %1) i, generate_series(0, 47) t; SELECT 'ok'")
                   .arg(n - 1));
    }

    Computer owner("owner");
    WriteSchedules(owner.setup, {LabSchedule()});
    std::vector<std::unique_ptr<Computer>> lab;
    for (int i = 0; i < n; ++i) lab.push_back(std::make_unique<Computer>(QString("lab-%1").arg(i)));

    const ServerProcesses server(pg.Pid());
    // Optional, so that the measuring can be begun anew when the window opens and ended before the
    // computers go.
    std::optional<MemoryPeak> memory(std::in_place, server);
    const Clock::time_point connect = Clock::now();
    owner.Connect(pg.Conninfo("owner1"));
    for (int i = 0; i < n; ++i) lab[i]->Connect(pg.Conninfo(QString("lab_%1").arg(i)));
    const auto allOnline = [&] {
        if (!owner.link->Online()) return false;
        for (const auto& c : lab)
            if (!c->link->Online()) return false;
        return true;
    };
    // Ends as soon as all are online; after 180 s the run goes on with those that are.
    Spin(180000, allOnline);
    f.ConnectS = MsSince(connect) / 1000;
    if (!allOnline()) std::fprintf(stderr, "lab_bench: not every computer came online in 180 s\n");
    if (limits) {
        // A day's limit for Anna, saved on the owner's computer: every computer then counts the others' turns.
        LimitsFile::Write(owner.setup.LimitsFile(), {{"Anna", 1440, std::nullopt, std::nullopt}});
        owner.link->LocalChanged(SharedKind::Limits);
    }
    Spin(2000);

    // Turns of two ticks; the ticks differ a little between computers, so that their turns do not end together.
    const int tickMs = std::max(250, n * 50);
    std::mt19937 random(97);
    for (int i = 0; i < n; ++i) {
        // The factor goes from 0.75 to 1.25. With n = 100 the tick is 5000 ms, so the first
        // computer gets 3750 and the last 6250. max keeps a single computer from dividing by zero.
        lab[i]->cycle.SetTickInterval(int(tickMs * (0.75 + 0.5 * i / std::max(1, n - 1))));
        // The starts are spread over two seconds: of 100 computers, number 50 starts after 1000
        // ms. The wait below outlasts the last of them.
        QTimer::singleShot(int(2000.0 * i / n), &lab[i]->cycle, [c = lab[i].get()] { c->cycle.Activate(LabSchedule()); });
    }
    Spin(2500);

    // What the owner's Computers window shows, and the commands it sends.
    std::map<QString, ComputerRow> rows;
    // Connected before the watching is turned on, so that the first list is not missed.
    QObject::connect(owner.link.get(), &ServerLink::ComputersChanged, owner.link.get(), [&](const std::vector<ComputerRow>& all) {
        for (const ComputerRow& r : all) rows[r.Name] = r;
    });
    owner.link->WatchComputers(true);

    std::map<qint64, Pending> pending;        // by request
    std::map<QString, qint64> outstanding;    // computer -> request
    bool measuring = true;
    // Answers come with a request number, applications with a computer, so each command is entered
    // under both. This allows one command at a time for a computer. The clock is read after Send
    // has returned, so the call itself is not in the times.
    const auto send = [&](const QString& computer, const QString& command, qint64 serial) {
        const qint64 request = owner.link->Send(computer, command, 0, serial);
        pending[request] = {computer, command, Clock::now()};
        outstanding[computer] = request;
        ++f.Sent;
    };
    QObject::connect(owner.link.get(), &ServerLink::CommandAnswered, owner.link.get(), [&](qint64 request, bool done, const QString&) {
        const auto it = pending.find(request);
        if (it == pending.end()) return;
        f.Answer.push_back(MsSince(it->second.Sent));
        // Answered, yet no computer has reported applying it.
        if (!it->second.Applied) ++f.NotDone;
        // Goes before the erase below, which would leave the iterator invalid.
        outstanding.erase(it->second.Computer);
        pending.erase(it);
        (void)done;
    });
    for (const auto& c : lab) {
        QObject::connect(c->tie, &ServerCycle::Applied, c->tie, [&, comp = c.get()](const ServerCommand& cmd, bool done, const QString&) {
            const auto o = outstanding.find(comp->name);
            if (o == outstanding.end()) return;
            Pending& p = pending[o->second];
            p.Applied = true;
            f.Apply.push_back(MsSince(p.Sent));
            // Either way it was applied in time terms: Apply holds refused commands too.
            done ? ++f.Done : ++f.Refused;
            if (done && cmd.Command == QLatin1String("pause") && measuring) {
                // Half a second paused, then on: sent once the owner has the answer of the pause.
                QTimer::singleShot(500, comp->tie, [&, name = comp->name, serial = cmd.Serial] {
                    // Looked at once, when the half second is over. With the pause still
                    // unanswered no continue is sent, as it would overwrite the entry of the
                    // pause.
                    if (measuring && !outstanding.count(name)) send(name, "continue", serial);
                });
            }
        });
    }

    // The schedule edits, from the owner's computer.
    int edit = 0;
    Clock::time_point editSent;
    // All marked as reached means that no edit is under way, so schedule changes seen before the
    // first edit are not timed.
    std::vector<char> reached(size_t(n), 1);
    int reachedCount = n;
    for (int i = 0; i < n; ++i) {
        QObject::connect(lab[i]->link.get(), &ServerLink::SharedChanged, lab[i]->link.get(), [&, i](SharedKind kind, const QString&) {
            // Only a computer's first notice of schedules since the last edit counts; repeats are
            // dropped.
            if (kind != SharedKind::Schedules || reached[size_t(i)]) return;
            reached[size_t(i)] = 1;
            f.EditEach.push_back(MsSince(editSent));
            if (++reachedCount == n) f.EditAll.push_back(MsSince(editSent));
        });
        QObject::connect(lab[i]->link.get(), &ServerLink::OtherTurns, lab[i]->link.get(), [&](const std::vector<TurnRecord>& turns) {
            if (!measuring) return;
            ++f.OthersFetches;
            f.OthersRows += double(turns.size());
        });
    }

    ServerConnection db(30000);
    db.Open(pg.Conninfo(), "lab_bench");
    Spin(1000);
    const Counts before = Snapshot(db);
    const double cpuBefore = server.CpuSeconds(), ownBefore = OwnCpu();
    // Replaces the measuring begun before the connections, so that the peak is taken for the
    // window.
    memory.emplace(server);
    const Clock::time_point window = Clock::now();

    QTimer commands;
    size_t next = 0;
    QObject::connect(&commands, &QTimer::timeout, [&] {
        // Goes round the computers from where the last tick left off and takes the first that is
        // running and has no command out. If none of the n fits, this tick sends nothing.
        for (int tries = 0; tries < n; ++tries) {
            const QString name = lab[next++ % size_t(n)]->name;
            const auto row = rows.find(name);
            if (row == rows.end() || row->second.Cycle.State != QLatin1String("running") || outstanding.count(name)) continue;
            send(name, "pause", row->second.Cycle.Serial);
            return;
        }
    });
    commands.start(200);
    QTimer edits;
    QObject::connect(&edits, &QTimer::timeout, [&] {
        // The edit before this one has not reached every computer in its three seconds; the marks
        // are about to be cleared for the new one.
        if (reachedCount < n) ++f.EditsMissed;
        ++edit;
        ++f.Edits;
        // The name carries the edit's number, so each edit differs from the last. The number
        // beside Anna stays within 1 to 60: edit 59 gives 60, edit 60 gives 1.
        WriteSchedules(owner.setup, {LabSchedule(), Schedule({{"Anna", uint16_t(edit % 60 + 1)}}, 1, "Edit " + std::to_string(edit))});
        std::fill(reached.begin(), reached.end(), 0);
        reachedCount = 0;
        // Read after the file is written and just before the link is told, so the writing is not
        // in the time.
        editSent = Clock::now();
        owner.link->LocalChanged(SharedKind::Schedules);
    });
    edits.start(3000);

    // Half of the window, since windowS is in seconds; the connections are counted in the middle,
    // under load.
    Spin(windowS * 500);
    // Background processes are left out by the type, and the 1 taken off is this connection
    // itself.
    f.Connections = db.Exec("SELECT count(*) FROM pg_stat_activity WHERE datname = 'rotapass' AND backend_type = 'client backend'")
                        .Value(0, 0).toInt() - 1;
    Spin(windowS * 500);
    commands.stop();
    edits.stop();
    // Stops further continues and the count of others' turns, while answers and edits already out
    // may still come in for up to 3 s.
    measuring = false;
    Spin(3000, [&] { return pending.empty() && reachedCount == n; });
    // Taken after that wait, as are the counts and CPU times below, so the rates are divided by
    // the time they really cover.
    f.WindowS = MsSince(window) / 1000;
    const Counts after = Snapshot(db);
    f.CpuS = server.CpuSeconds() - cpuBefore;
    f.OwnCpuS = OwnCpu() - ownBefore;
    std::tie(f.PeakPssKb, f.PeakRssKb) = memory->Peak();
    memory.reset();
    // No further tick of the edit timer will look at the last edit, so it is checked here.
    if (reachedCount < n) ++f.EditsMissed;
    f.Delta = {after.Turns - before.Turns, after.CycleWrites - before.CycleWrites, after.Commands - before.Commands,
               after.Transactions - before.Transactions, after.RowsRead - before.RowsRead};
    for (const auto& c : lab) c->cycle.Stop(c->cycle.Token());
    // The computers' handlers refer to locals declared after lab, which would be destroyed before
    // it on return. Clearing it here makes the computers go first.
    lab.clear();
    return f;
}

// Gives the median and the 95th percentile in whole milliseconds, padded to seven places; a dash
// stands for no samples.
QString Ms(const std::vector<double>& v)
{
    if (v.empty()) return "      -";
    return QString("%1/%2").arg(Percentile(v, 0.5), 0, 'f', 0).arg(Percentile(v, 0.95), 0, 'f', 0).rightJustified(7);
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<int> sizes{10, 100, 500};
    int limitsN = 100; // at 500 the lab holds ~19 GB: each computer keeps two days of every turn
    const QStringList args = app.arguments();
    // An option counts only with a value after it, so one standing last is ignored.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--computers") {
            sizes.clear();
            // Text that is no number reads as 0 and becomes 1.
            for (const QString& s : args[i + 1].split(',')) sizes.push_back(std::clamp(s.toInt(), 1, 600));
        }
        if (args[i] == "--limits") limitsN = std::clamp(args[i + 1].toInt(), 0, 600); // 0: none
    }

    PostgresServer pg;
    QString failure;
    if (!pg.Start(&failure)) {
        std::fprintf(stderr, "lab_bench: %s\n", qPrintable(failure));
        return 77;
    }
    {
        // Its names and schedules are what InitServer is given to set up the database. It lives
        // only in this block and is gone before Run makes an owner of its own.
        Computer first("owner");
        UserFile::SaveNames(first.setup.UserNamesFile(), {"Anna", "Ben"});
        WriteSchedules(first.setup, {LabSchedule()});
        QString told;
        if (InitServer(pg.Conninfo(), first.setup, first.name, &told) != 0) {
            std::fprintf(stderr, "lab_bench: %s\n", qPrintable(told));
            return 1;
        }
        pg.Sql("DELETE FROM rotapass.computers");
    }
    // Roles are made once for all runs, enough for the largest: with 500 computers, lab_0 to
    // lab_499, the names Run connects under.
    int most = limitsN;
    for (const int n : sizes) most = std::max(most, n);
    pg.Sql(QString("CREATE ROLE owner1 LOGIN IN ROLE rotapass_owner; "
                   "DO $$ BEGIN FOR i IN 0..%1 LOOP EXECUTE format('CREATE ROLE lab_%s LOGIN IN ROLE rotapass_computer', i); "
                   "END LOOP; END $$; SELECT 'ok'").arg(most - 1));
    std::printf("PostgreSQL %s in %s: Unix socket only, max_connections=700, shared_buffers=32MB, fsync=off, other settings default.\n",
                qPrintable(pg.Sql("SHOW server_version")), qPrintable(pg.Folder()));
    std::printf("One process: N computers (each its own folders, TurnCycle, CycleFiles, ServerLink thread and connection,\n"
                "ServerCycle) and one owner's link watching the computers (as the Computers window) that sends a pause\n"
                "every 200 ms to a running computer and a continue half a second after each pause, and saves a schedule\n"
                "edit every 3 s. ServerTiming at its defaults (heartbeat 5 s). Turns of two ticks, %s\n"
                "(tick max(250 ms, N x 50 ms), +-25%% between computers): about 10 turns end a second.\n\n",
                "the whole lab");
    std::fflush(stdout);

    std::vector<Figures> all;
    for (const int n : sizes) {
        // Larger labs tick more slowly and so are watched longer: 30 s for 10 computers, 40 s for
        // 100, 60 s for 500.
        all.push_back(Run(pg, n, n >= 500 ? 60 : n >= 100 ? 40 : 30, false));
        // Progress goes to stderr, which keeps the report on stdout whole.
        std::fprintf(stderr, "lab_bench: N=%d done\n", n);
    }
    if (limitsN > 0) {
        all.push_back(Run(pg, limitsN, 40, true));
        std::fprintf(stderr, "lab_bench: N=%d with limits done\n", limitsN);
    }

    std::printf("ms p50/p95   command: applied  answered | edit: each  all  | missed | server CPU  peak Pss/Rss MB | conns | bench CPU\n");
    for (const Figures& f : all) {
        // The CPU percentage is of one core: 12 s in a window of 40 s is 30%, and several busy
        // cores can pass 100%.
        std::printf("N=%3d%s %s  %s  (%d sent, %d done, %d refused, %d not done) | %s %s | %d/%d | %5.1f s (%3.0f%%) %5lld/%5lld | %4d | %5.1f s  (connect %.1f s)\n",
                    f.N, f.Limits ? "+lim" : "    ", qPrintable(Ms(f.Apply)), qPrintable(Ms(f.Answer)), f.Sent, f.Done, f.Refused, f.NotDone,
                    qPrintable(Ms(f.EditEach)), qPrintable(Ms(f.EditAll)), f.EditsMissed, f.Edits, f.CpuS, 100 * f.CpuS / f.WindowS,
                    static_cast<long long>(f.PeakPssKb / 1024), static_cast<long long>(f.PeakRssKb / 1024), f.Connections, f.OwnCpuS, f.ConnectS);
    }
    std::printf("\nRates in the run (per second of the %s window) and rows a day extrapolated: 12 hours of use a day, 30-minute\n"
                "turns (24 a computer a day), 10 owner's commands a computer a day, heartbeat 5 s (8640 a computer a day):\n",
                "measuring");
    std::printf("         turns/s  cycle writes/s  commands/s  transactions/s  rows read/s | per day: turns rows  commands rows  cycle writes\n");
    for (const Figures& f : all) {
        const double w = f.WindowS;
        // Cycle writes beyond the heartbeats come from the turns and commands: counted per event and scaled.
        const double beats = f.N * w / 5.0;
        const double events = f.Delta.Turns + f.Delta.Commands;
        // With 100 computers and 40 s, 800 writes are heartbeats; 1600 writes and 400 events leave
        // 2 an event. max keeps the figure from going below zero when fewer heartbeats were
        // written than reckoned.
        const double perEvent = events > 0 ? std::max(0.0, f.Delta.CycleWrites - beats) / events : 0;
        const double dayTurns = 24.0 * f.N, dayCommands = 10.0 * f.N;
        // The same example gives 864000 heartbeats and 2 x (2400 + 1000) = 6800 other writes,
        // 870800 a day.
        const double dayWrites = 8640.0 * f.N + perEvent * (dayTurns + dayCommands);
        std::printf("N=%3d%s %7.1f  %14.1f  %10.1f  %14.1f  %11.0f | %17.0f  %13.0f  %12.0f  (%.1f writes a turn or command)\n", f.N,
                    f.Limits ? "+lim" : "    ", f.Delta.Turns / w, f.Delta.CycleWrites / w, f.Delta.Commands / w, f.Delta.Transactions / w,
                    f.Delta.RowsRead / w, dayTurns, dayCommands, dayWrites, perEvent);
        if (f.Limits)
            std::printf("         others' turns fetched: %.1f fetches/s, %.0f turns shipped/s (%.0f a turn ended)\n", f.OthersFetches / w,
                        f.OthersRows / w, f.Delta.Turns > 0 ? f.OthersRows / f.Delta.Turns : 0.0);
    }
    std::printf("\nPeak memory of the bench process (all computers): %lld MB\n", static_cast<long long>(OwnPeakKb() / 1024));
    return 0;
}
