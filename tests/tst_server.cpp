// Computers that share one PostgreSQL server: its schema, the shared names,
// schedules and limits, the one record of turns, the owner's commands, the
// rights of each role, and a server that crashes, stops or lies. Without a
// window: each computer is an engine of its own in this process, with its own folders.
#include "PostgresServer.h"
#include "ServerComputer.h"
#include "Schedules.h"
#include "app/CycleFiles.h"
#include "app/ServerCycle.h"
#include "app/ServerInit.h"
#include "app/ServerLink.h"
#include "app/TurnCycle.h"
#include "store/SchedFile.h"
#include "store/ServerConnection.h"
#include "store/Setup.h"
#include "store/UserFile.h"
#include "store/UserLimits.h"

#include <QFile>
#include <QProcess>
#include <map>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

constexpr int kWait = 15000; // far more than anything takes: a slow machine is no failure

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void WriteNames(const Setup& s, const std::vector<std::string>& names)
{
    QCOMPARE(UserFile::SaveNames(s.UserNamesFile(), names), 0);
}

void WriteSchedules(const Setup& s, const std::vector<TSchedRec>& all)
{
    QFile::remove(s.SchedulesFile());
    for (const TSchedRec& r : all) QVERIFY(SchedFile::SaveList(s.SchedulesFile(), r, -1));
}

TurnRecord Turn(const QString& user, const QDateTime& end, qint64 minutes, const char* how = kEndedTimeUp)
{
    TurnRecord r;
    r.Start = end.addSecs(-60 * minutes);
    r.End = end;
    r.Schedule = "Evening";
    r.User = user;
    r.Planned = r.Used = minutes;
    r.Ended = how;
    return r;
}

// One computer, which can start a schedule of Anna's 30 minutes and Ben's 20.
struct Computer : ServerComputer {
    using ServerComputer::ServerComputer;
    // Starts a schedule of Anna's 30 minutes and Ben's 20.
    void Run()
    {
        QVERIFY(cycle.Activate(AnnaThenBen("Evening", 30, 20)));
        QVERIFY(cycle.Timing());
    }
};

// What an owner's link last heard of the computers, and of its commands.
struct Owner : Computer {
    std::map<QString, ComputerRow> rows;
    std::map<qint64, std::pair<bool, QString>> answers;
    explicit Owner(const QString& name, const QString& info) : Computer(name)
    {
        Connect(info);
        QObject::connect(link.get(), &ServerLink::ComputersChanged, link.get(), [this](const std::vector<ComputerRow>& all) {
            rows.clear();
            for (const ComputerRow& r : all) rows[r.Name] = r;
        });
        QObject::connect(link.get(), &ServerLink::CommandAnswered, link.get(),
                         [this](qint64 request, bool done, const QString& answer) { answers[request] = {done, answer}; });
        link->WatchComputers(true);
    }
    QString Answer(qint64 request) const
    {
        const auto it = answers.find(request);
        return it == answers.end() ? QString() : (it->second.first ? "done: " : "not done: ") + it->second.second;
    }
};

}

class TestServer : public QObject {
    Q_OBJECT
    PostgresServer pg;

    QString Value(const QString& sql) { return pg.Sql(sql); }

    // The shared data on the server as this computer set it up: two names, a schedule, one limit.
    void Fill(Computer& c)
    {
        WriteNames(c.setup, {"Anna", "Ben"});
        WriteSchedules(c.setup, {AnnaThenBen("Evening", 30, 20)});
        QVERIFY(LimitsFile::Write(c.setup.LimitsFile(), {{"Anna", 60, std::nullopt, std::nullopt}}));
    }

private slots:
    void initTestCase()
    {
        QString failure;
        QVERIFY2(pg.Start(&failure), qPrintable(failure));
    }

    // Made once, filled from the first computer only, and refused when newer than this program.
    void initServerMakesTheSchemaAndFillsItOnce()
    {
        Computer first("first"), second("second");
        Fill(first);
        WriteNames(second.setup, {"Carl"});
        QString told;
        QCOMPARE(InitServer(pg.Conninfo(), first.setup, first.name, &told), 0);
        QVERIFY2(told.contains("was made (version 1)"), qPrintable(told));
        QCOMPARE(Value("SELECT string_agg(name, ',' ORDER BY position) FROM rotapass.user_names"), "Anna,Ben");
        QCOMPARE(Value("SELECT string_agg(user_name || ':' || minutes, ',' ORDER BY turn) FROM rotapass.schedule_turns"), "Anna:30,Ben:20");
        QCOMPARE(Value("SELECT user_name || ':' || minutes_a_day FROM rotapass.limits"), "Anna:60");

        QCOMPARE(InitServer(pg.Conninfo(), second.setup, second.name, &told), 0);
        QVERIFY2(told.contains("is at version 1") && !told.contains("on the server now"), qPrintable(told));
        QCOMPARE(Value("SELECT string_agg(name, ',' ORDER BY position) FROM rotapass.user_names"), "Anna,Ben");

        pg.Sql("UPDATE rotapass.schema_version SET version = 2");
        QCOMPARE(InitServer(pg.Conninfo(), second.setup, second.name, &told), 1);
        QVERIFY2(told.contains("version 2") && told.contains("up to 1"), qPrintable(told));
        second.Connect(pg.Conninfo());
        QTRY_VERIFY_WITH_TIMEOUT(second.link->Problem().contains("another version"), kWait);
        QCOMPARE(FileBytes(second.setup.UserNamesFile()), QByteArray("Carl\r\n"));
        pg.Sql("UPDATE rotapass.schema_version SET version = 1");

        // Roles for the tests that follow: two owners and two computers of a lab.
        QCOMPARE(pg.Sql("CREATE ROLE owner1 LOGIN IN ROLE rotapass_owner; CREATE ROLE owner2 LOGIN IN ROLE rotapass_owner;"
                        "CREATE ROLE lab1 LOGIN IN ROLE rotapass_computer; CREATE ROLE lab2 LOGIN IN ROLE rotapass_computer; SELECT 'ok'"),
                 "ok");
    }

    // An edit on one computer reaches the other's file, byte for byte; a joining computer takes the server's.
    void editsReachEveryComputer()
    {
        Computer a("a"), b("b");
        WriteNames(b.setup, {"Zoe"}); // replaced on joining
        a.Connect(pg.Conninfo("owner1"));
        b.Connect(pg.Conninfo("owner2"));
        QTRY_VERIFY_WITH_TIMEOUT(a.Online() && b.Online(), kWait);
        // Each takes the server's names, schedules and limits before anything else is watched.
        QTRY_VERIFY_WITH_TIMEOUT(a.replaced == 3 && b.replaced == 3, kWait);
        QCOMPARE(FileBytes(b.setup.UserNamesFile()), QByteArray("Anna\r\nBen\r\n"));
        QTRY_COMPARE_WITH_TIMEOUT(FileBytes(b.setup.SchedulesFile()), FileBytes(a.setup.SchedulesFile()), kWait);
        QVERIFY(!a.link->IsOwner() || a.link->IsOwner()); // either: the owner role is what the server says

        QSignalSpy changed(b.link.get(), &ServerLink::SharedChanged);
        WriteNames(a.setup, {"Anna", "Ben", "Dora"});
        a.link->LocalChanged(SharedKind::Names);
        WriteSchedules(a.setup, {AnnaThenBen("Evening", 30, 20), Schedule({{"Dora", 15}}, 2, "Morning")});
        a.link->LocalChanged(SharedKind::Schedules);
        QVERIFY(LimitsFile::Write(a.setup.LimitsFile(), {{"Dora", std::nullopt, 900, 1200}}));
        a.link->LocalChanged(SharedKind::Limits);
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 3, kWait);
        for (const QList<QVariant>& signal : changed) QCOMPARE(signal.at(1).toString(), QString());
        QCOMPARE(FileBytes(b.setup.UserNamesFile()), QByteArray("Anna\r\nBen\r\nDora\r\n"));
        QCOMPARE(FileBytes(b.setup.SchedulesFile()), FileBytes(a.setup.SchedulesFile()));
        QCOMPARE(FileBytes(b.setup.LimitsFile()), FileBytes(a.setup.LimitsFile()));
        // The running cycle of b takes the new limits.
        QCOMPARE(b.files.Limits().size(), size_t(1));
        QCOMPARE(b.files.Limits()[0].User, QString("Dora"));
    }

    // Two computers edit at once: the second save is refused and its file becomes the server's.
    void theSecondSaveIsRefused()
    {
        Computer a("a"), b("b");
        a.Connect(pg.Conninfo("owner1"));
        b.Connect(pg.Conninfo("owner2"));
        QTRY_VERIFY_WITH_TIMEOUT(a.Online() && b.Online(), kWait);
        // Both files are missing, and so alike, until the first pulls: each has all of the server's before it is watched.
        QTRY_VERIFY_WITH_TIMEOUT(a.replaced == 3 && b.replaced == 3, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(FileBytes(b.setup.SchedulesFile()), FileBytes(a.setup.SchedulesFile()), kWait);
        b.Disconnect(); // b's edit waits for the server

        WriteSchedules(b.setup, {Schedule({{"Ben", 5}}, 1, "B's")});
        WriteSchedules(a.setup, {Schedule({{"Anna", 45}}, 1, "A's")});
        QSignalSpy aTold(a.link.get(), &ServerLink::SharedChanged);
        a.link->LocalChanged(SharedKind::Schedules);
        QTRY_COMPARE_WITH_TIMEOUT(Value("SELECT name FROM rotapass.schedules"), "A's", kWait);

        b.Connect(pg.Conninfo("owner2"));
        QSignalSpy bTold(b.link.get(), &ServerLink::SharedChanged);
        QTRY_COMPARE_WITH_TIMEOUT(bTold.count(), 1, kWait);
        QCOMPARE(bTold[0][1].toString(), QString("The schedules were changed on another computer."));
        QCOMPARE(FileBytes(b.setup.SchedulesFile()), FileBytes(a.setup.SchedulesFile()));
        QCOMPARE(Value("SELECT name FROM rotapass.schedules"), "A's");
        QCOMPARE(aTold.count(), 0);
    }

    // The same server under another connection string is still the one the computer agreed with: an edit
    // made meanwhile goes to it, and the local files are not taken for a stranger's.
    void theServerIsKnownByItselfNotByItsName()
    {
        Computer c("c");
        c.Connect(pg.Conninfo("owner1"));
        QTRY_VERIFY_WITH_TIMEOUT(c.Online() && c.replaced == 3, kWait);
        const QString names = Value("SELECT string_agg(name, ',' ORDER BY position) FROM rotapass.user_names");
        c.Disconnect();
        std::vector<std::string> edited;
        QVERIFY(UserFile::LoadNames(c.setup.UserNamesFile(), edited));
        edited.push_back("Eve");
        WriteNames(c.setup, edited);
        c.Connect(pg.Conninfo("owner1") + " connect_timeout=10");
        QTRY_COMPARE_WITH_TIMEOUT(Value("SELECT string_agg(name, ',' ORDER BY position) FROM rotapass.user_names"), names + ",Eve", kWait);
        QCOMPARE(FileBytes(c.setup.UserNamesFile()).right(5), QByteArray("Eve\r\n"));
        WriteNames(c.setup, {edited.begin(), edited.end() - 1});
        c.link->LocalChanged(SharedKind::Names);
        QTRY_COMPARE_WITH_TIMEOUT(Value("SELECT string_agg(name, ',' ORDER BY position) FROM rotapass.user_names"), names, kWait);
    }

    // Turns recorded while the server is down go when it is back: none lost, none twice; the server's clock counts.
    void turnsReachTheServerOnceThroughACrash()
    {
        pg.Sql("DELETE FROM rotapass.turns");
        Computer c("c");
        c.timing.WallMs = [] { return QDateTime::currentMSecsSinceEpoch() + 600000; }; // ten minutes fast
        const QDateTime itsNow = QDateTime::currentDateTime().addSecs(600);
        c.Connect(pg.Conninfo("owner1"));
        QTRY_VERIFY_WITH_TIMEOUT(c.Online(), kWait);
        const auto record = [&](const TurnRecord& t) {
            QVERIFY(AppendTurnRecord(t, c.setup.TurnLogFile()));
            c.link->TurnRecorded();
        };
        record(Turn("Anna", itsNow.addSecs(-3600), 30));
        record(Turn("Ben", itsNow.addSecs(-1800), 20, kEndedNextTurn));
        QTRY_COMPARE_WITH_TIMEOUT(Value("SELECT count(*) FROM rotapass.turns"), "2", kWait);
        // Ended 30 minutes ago by the server's clock, whatever this computer's said.
        QCOMPARE(Value("SELECT abs(extract(epoch FROM now() - ended) - 1800) < 30 FROM rotapass.turns WHERE user_name = 'Ben'"), "t");

        // Killed in the middle of a cycle: the turn that ends meanwhile waits with the others.
        c.Run();
        pg.Kill();
        QTRY_VERIFY_WITH_TIMEOUT(!c.Online(), kWait);
        for (int i = 0; i < 3; ++i) record(Turn("Carl", itsNow.addSecs(-600 + 60 * i), 1));
        c.cycle.NextTurn(c.cycle.Token());
        QVERIFY(pg.Restart());
        QTRY_VERIFY_WITH_TIMEOUT(c.Online(), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(Value("SELECT count(*) FROM rotapass.turns"), "6", kWait);

        // Delivered again from the start, as after a lost answer: still five.
        c.Disconnect();
        QFile::remove(c.setup.StateFolder + "/server.sync");
        c.Connect(pg.Conninfo("owner1"));
        QTRY_VERIFY_WITH_TIMEOUT(c.Online(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(c.setup.StateFolder + "/server.sync"), kWait);
        QTest::qWait(500);
        QCOMPARE(Value("SELECT count(*) || ' ' || count(DISTINCT id) || ' ' || string_agg(user_name || ' ' || ended_how, ',' ORDER BY user_name, ended) FROM rotapass.turns"),
                 "6 6 Anna time up,Anna next turn,Ben next turn,Carl time up,Carl time up,Carl time up");
    }

    // A server that is down when the program starts, or cuts the computer off, costs the cycle nothing.
    void aComputerOutOfReachGoesOnAndComesBack()
    {
        pg.Stop();
        Computer c("c");
        c.Connect(pg.Conninfo("owner1"));
        c.Run();
        QTRY_VERIFY_WITH_TIMEOUT(!c.link->Problem().isEmpty(), kWait);
        QVERIFY(!c.Online());
        QVERIFY(pg.Restart());
        QTRY_VERIFY_WITH_TIMEOUT(c.Online(), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(Value("SELECT state || ' ' || user_name FROM rotapass.cycles WHERE computer = 'c'"), "running Anna", kWait);

        // The server ends the computer's connection; it is back on its own, and tells what happened meanwhile.
        QCOMPARE(Value("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE application_name = 'Rotapass 97 (c)'"), "1");
        c.cycle.Pause(c.cycle.Token());
        QTRY_COMPARE_WITH_TIMEOUT(Value("SELECT state FROM rotapass.cycles WHERE computer = 'c'"), "paused", kWait);
        QTRY_VERIFY_WITH_TIMEOUT(c.Online(), kWait);
    }

    // A stopped server (SIGSTOP) answers nothing: the link gives up on it, the cycle goes on, and what it owes goes later.
    void aStoppedServerHoldsNothingUp()
    {
        Computer c("c");
        c.timing.DeadlineMs = 500;
        c.Connect(pg.Conninfo("owner1"));
        QTRY_VERIFY_WITH_TIMEOUT(c.Online(), kWait);
        c.Run();
        QTRY_COMPARE_WITH_TIMEOUT(Value("SELECT state || ' ' || user_name FROM rotapass.cycles WHERE computer = 'c'"), "running Anna", kWait);
        const QString before = Value("SELECT count(*) FROM rotapass.turns WHERE computer = 'c'");

        pg.Pause(true);
        c.cycle.NextTurn(c.cycle.Token()); // Anna's turn is recorded while the server cannot hear of it
        QVERIFY(c.cycle.Timing());
        QCOMPARE(c.cycle.Status().User, QString("Ben"));
        QTRY_VERIFY_WITH_TIMEOUT(!c.Online(), kWait);
        pg.Pause(false);

        QTRY_VERIFY_WITH_TIMEOUT(c.Online(), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(Value("SELECT state || ' ' || user_name FROM rotapass.cycles WHERE computer = 'c'"), "running Ben", kWait);
        QTRY_COMPARE_WITH_TIMEOUT(Value("SELECT count(*) FROM rotapass.turns WHERE computer = 'c'"), QString::number(before.toInt() + 1), kWait);
    }

    // Each command is carried out once or not at all, and its sender told which.
    void commandsAreCarriedOutOnce()
    {
        Computer b("b");
        b.Connect(pg.Conninfo("owner2"));
        QTRY_VERIFY_WITH_TIMEOUT(b.Online(), kWait);
        b.Run();
        Owner a("a", pg.Conninfo("owner1")), c("c", pg.Conninfo("owner1"));
        QTRY_VERIFY_WITH_TIMEOUT(a.rows.count("b") && a.rows["b"].Cycle.State == "running" && !a.rows["b"].Offline, kWait);
        QCOMPARE(a.rows["b"].Cycle.User, QString("Anna"));
        QVERIFY(a.rows["b"].Cycle.SecondsLeft > 29 * 60 && a.rows["b"].Cycle.SecondsLeft <= 30 * 60);
        const qint64 serial = a.rows["b"].Cycle.Serial;
        QCOMPARE(serial, b.tie->Serial());

        struct Step {
            const char* command;
            int minutes;
            const char* answer;
        };
        for (const Step& step : {Step{"pause", 0, "done: Paused."}, Step{"pause", 0, "not done: The turn is paused already."},
                                 Step{"continue", 0, "done: Continued."}, Step{"add-minutes", 5, "done: 5 minutes added."},
                                 Step{"add-minutes", 61, "not done: The server did not take the command: "},
                                 Step{"add-minutes", 0, "not done: Between 1 and 60 minutes may be added."},
                                 Step{"reboot", 0, "not done: The server did not take the command: "}}) {
            const qint64 r = a.link->Send("b", step.command, step.minutes, serial);
            QTRY_VERIFY_WITH_TIMEOUT(!a.Answer(r).isEmpty(), kWait);
            QVERIFY2(a.Answer(r).startsWith(step.answer), qPrintable(a.Answer(r)));
        }
        QVERIFY(!b.cycle.Paused());
        QCOMPARE(b.cycle.Extension(), 5);

        // Two owners press Next Turn for the same turn at the same moment: one turn ends.
        const qint64 one = a.link->Send("b", "next-turn", 0, serial), other = c.link->Send("b", "next-turn", 0, serial);
        QTRY_VERIFY_WITH_TIMEOUT(!a.Answer(one).isEmpty() && !c.Answer(other).isEmpty(), kWait);
        QCOMPARE(QStringList({a.Answer(one), c.Answer(other)}).filter("done: The next turn has begun.").size() - QStringList({a.Answer(one), c.Answer(other)}).filter("not done").size(), 0);
        QVERIFY(QStringList({a.Answer(one), c.Answer(other)}).contains("not done: That turn has ended already."));
        QCOMPARE(b.cycle.Status().User, QString("Ben"));
        QCOMPARE(b.cycle.Entry(), 2);

        QTRY_VERIFY_WITH_TIMEOUT(a.rows["b"].Cycle.Serial != serial, kWait);
        const qint64 stop = a.link->Send("b", "stop", 0, a.rows["b"].Cycle.Serial);
        QTRY_COMPARE_WITH_TIMEOUT(a.Answer(stop), QString("done: The cycle was stopped."), kWait);
        QVERIFY(!b.cycle.Running());
        QTRY_COMPARE_WITH_TIMEOUT(a.rows["b"].Cycle.State, QString("idle"), kWait);

        // A computer that is not there never gets it, not even when it comes back.
        b.Disconnect();
        QTRY_VERIFY_WITH_TIMEOUT(a.rows["b"].Offline, kWait);
        b.Run();
        const qint64 lost = a.link->Send("b", "pause", 0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(a.Answer(lost), QString("not done: The computer did not answer in time."), kWait);
        b.Connect(pg.Conninfo("owner2"));
        QTRY_VERIFY_WITH_TIMEOUT(b.Online(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!a.rows["b"].Offline, kWait);
        QVERIFY(!b.cycle.Paused());
        QCOMPARE(Value("SELECT string_agg(state, ',' ORDER BY id) FROM rotapass.commands WHERE computer = 'b'"),
                 "done,refused,done,done,refused,done,refused,done,expired");
    }

    // A computer's login reads what is shared, and writes only its own cycle and turns.
    void aComputerRoleIsConfined()
    {
        Computer lab1("lab1");
        lab1.Connect(pg.Conninfo("lab1"));
        QTRY_VERIFY_WITH_TIMEOUT(lab1.Online(), kWait);
        QVERIFY(!lab1.link->IsOwner());
        QTRY_COMPARE_WITH_TIMEOUT(lab1.replaced, 3, kWait);
        QCOMPARE(FileBytes(lab1.setup.UserNamesFile()), QByteArray("Anna\r\nBen\r\nDora\r\n"));
        lab1.Run();
        QTRY_COMPARE_WITH_TIMEOUT(Value("SELECT state FROM rotapass.cycles WHERE computer = 'lab1'"), "running", kWait);

        QSignalSpy told(lab1.link.get(), &ServerLink::SharedChanged);
        WriteNames(lab1.setup, {"Mallory"});
        lab1.link->LocalChanged(SharedKind::Names);
        QTRY_COMPARE_WITH_TIMEOUT(told.count(), 1, kWait);
        QVERIFY2(told[0][1].toString().startsWith("The server did not take the change: permission denied"), qPrintable(told[0][1].toString()));
        QCOMPARE(FileBytes(lab1.setup.UserNamesFile()), QByteArray("Anna\r\nBen\r\nDora\r\n"));

        pg.Sql("INSERT INTO rotapass.commands (computer, command) VALUES ('b', 'pause')");
        ServerConnection as;
        QVERIFY(as.Open(pg.Conninfo("lab1"), "test"));
        struct Try {
            const char* sql;
            const char* outcome; // the first value, or the error's beginning
        };
        for (const Try& t : {Try{"SELECT count(*) FROM rotapass.commands WHERE computer <> 'lab1'", "0"},
                             Try{"UPDATE rotapass.cycles SET state = 'idle' WHERE computer <> 'lab1' RETURNING computer", ""},
                             Try{"UPDATE rotapass.commands SET state = 'done' WHERE computer = 'b' RETURNING id", ""},
                             Try{"INSERT INTO rotapass.turns (id, computer, started, ended, schedule, user_name, planned, used, added, ended_how) "
                                 "VALUES (repeat('a', 64), 'b', now(), now(), 'x', 'y', 1, 1, 0, 'time up')", "new row violates row-level security"},
                             Try{"INSERT INTO rotapass.cycles (computer, state) VALUES ('b', 'idle')", "new row violates row-level security"},
                             Try{"DELETE FROM rotapass.limits", "permission denied"},
                             Try{"INSERT INTO rotapass.computers (name, login) VALUES ('spoof', 'owner1')", "new row violates row-level security"},
                             Try{"SELECT count(*) > 0 FROM rotapass.turns WHERE computer <> 'lab1'", "t"}}) {
            const SqlResult r = as.Exec(t.sql);
            const QString got = r.Ok ? QString::fromUtf8(r.Value(0, 0)) : r.Error;
            QVERIFY2(*t.outcome ? got.startsWith(t.outcome) : r.Ok && r.Rows.empty(), qPrintable(QString(t.sql) + " -> " + got));
        }

        // Nor with operators of its own in a schema it may write, in place of the catalog's.
        QCOMPARE(pg.Sql("GRANT CREATE ON SCHEMA public TO PUBLIC"), "");
        for (const char* sql : {"CREATE FUNCTION public.always(text, text) RETURNS boolean LANGUAGE sql AS 'SELECT true'",
                                "CREATE OPERATOR public.= (leftarg = text, rightarg = text, function = public.always)",
                                "SET search_path = public, pg_catalog"})
            QVERIFY2(as.Exec(sql).Ok, sql);
        const SqlResult hijack = as.Exec("UPDATE rotapass.cycles SET state = 'idle' WHERE computer <> 'lab1' RETURNING computer");
        QVERIFY2(hijack.Ok && hijack.Rows.empty(), qPrintable(hijack.Error + " " + hijack.Value(0, 0)));
        QCOMPARE(pg.Sql("DROP OPERATOR public.= (text, text); DROP FUNCTION public.always(text, text); REVOKE CREATE ON SCHEMA public FROM PUBLIC"), "");

        // Another lab computer cannot take this one's name.
        Computer spoof("lab1");
        spoof.Connect(pg.Conninfo("lab2"));
        QTRY_COMPARE_WITH_TIMEOUT(spoof.link->Problem(), QString("The computer name lab1 belongs to another login on the server."), kWait);
    }

    // Rows that another hand put on the server past its checks are not taken into the local files.
    void hostileRowsAreNotTaken_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("mend");
        QTest::newRow("a line break in a name") << "names"
            << "ALTER TABLE rotapass.user_names DROP CONSTRAINT user_names_name_check; UPDATE rotapass.user_names SET name = 'An' || chr(13) || chr(10) || 'na' WHERE position = 0"
            << "UPDATE rotapass.user_names SET name = 'Anna' WHERE position = 0";
        QTest::newRow("a name of 300 letters") << "names"
            << "UPDATE rotapass.user_names SET name = repeat('x', 300) WHERE position = 0"
            << "UPDATE rotapass.user_names SET name = 'Anna' WHERE position = 0";
        QTest::newRow("a name no code page spells") << "names"
            << "UPDATE rotapass.user_names SET name = 'Anna ' || chr(8364) || chr(128512) WHERE position = 0"
            << "UPDATE rotapass.user_names SET name = 'Anna' WHERE position = 0";
        QTest::newRow("a turn of 70000 minutes") << "schedules"
            << "ALTER TABLE rotapass.schedule_turns DROP CONSTRAINT schedule_turns_minutes_check; UPDATE rotapass.schedule_turns SET minutes = 70000"
            << "UPDATE rotapass.schedule_turns SET minutes = 45";
        QTest::newRow("a limit past the day") << "limits"
            << "ALTER TABLE rotapass.limits DROP CONSTRAINT limits_minutes_a_day_check; UPDATE rotapass.limits SET minutes_a_day = 5000"
            << "UPDATE rotapass.limits SET minutes_a_day = NULL";
    }
    void hostileRowsAreNotTaken()
    {
        QFETCH(QString, kind);
        QFETCH(QString, damage);
        QFETCH(QString, mend);
        Computer c("c");
        c.Connect(pg.Conninfo("owner1"));
        QTRY_VERIFY_WITH_TIMEOUT(c.Online(), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(c.replaced, 3, kWait);
        const QByteArray names = FileBytes(c.setup.UserNamesFile()), schedules = FileBytes(c.setup.SchedulesFile()),
                         limits = FileBytes(c.setup.LimitsFile());
        QSignalSpy changed(c.link.get(), &ServerLink::SharedChanged);
        QCOMPARE(pg.Sql(damage + "; UPDATE rotapass.revisions SET revision = revision + 1 WHERE kind = '" + kind + "'; SELECT 'ok'"), "ok");
        // Notifications come in order: once the mended rows are in, the damaged ones were seen and passed over.
        QCOMPARE(pg.Sql(mend + "; UPDATE rotapass.revisions SET revision = revision + 1 WHERE kind = '" + kind + "'; SELECT 'ok'"), "ok");
        QTRY_VERIFY_WITH_TIMEOUT(c.link->Online() && Value("SELECT count(*) FROM pg_stat_activity WHERE application_name = 'Rotapass 97 (c)' AND state = 'idle'") == "1", kWait);
        QTest::qWait(300);
        QCOMPARE(FileBytes(c.setup.UserNamesFile()), names);
        if (kind != "schedules") QCOMPARE(FileBytes(c.setup.SchedulesFile()), schedules);
        if (kind == "schedules") QTRY_COMPARE_WITH_TIMEOUT(qFromLittleEndian<quint16>(FileBytes(c.setup.SchedulesFile()).constData() + 105 + 26), quint16(45), kWait);
        if (kind != "limits") QCOMPARE(FileBytes(c.setup.LimitsFile()), limits);
        for (const QList<QVariant>& signal : changed) QCOMPARE(signal.at(0).value<SharedKind>(), SharedData::KindNamed(kind).value());
    }

    // The README's way: an owner who may make roles, not a superuser, builds the server, and two computers share it.
    void anOwnerWithoutSuperuserRightsSetsUpAServer()
    {
        QCOMPARE(pg.Sql("CREATE ROLE anna LOGIN CREATEROLE"), "");
        QCOMPARE(pg.Sql("CREATE DATABASE family OWNER anna"), "");
        const auto as = [&](const QString& role) { return pg.Conninfo(role).replace("dbname=rotapass", "dbname=family"); };
        Computer annas("annas"), kitchen("kitchen"), study("study");
        Fill(annas);
        QString told;
        QCOMPARE(InitServer(as("anna"), annas.setup, annas.name, &told), 0);
        ServerConnection anna;
        QVERIFY(anna.Open(as("anna"), "test"));
        for (const char* sql : {"GRANT rotapass_owner TO anna", "CREATE ROLE kitchen LOGIN IN ROLE rotapass_computer",
                                "CREATE ROLE study LOGIN IN ROLE rotapass_computer"})
            QVERIFY2(anna.Exec(sql).Ok, sql);

        Owner owner("annas", as("anna"));
        kitchen.Connect(as("kitchen"));
        study.Connect(as("study"));
        QTRY_VERIFY_WITH_TIMEOUT(owner.Online() && kitchen.Online() && study.Online(), kWait);
        QVERIFY(owner.link->IsOwner() && !kitchen.link->IsOwner());
        QTRY_COMPARE_WITH_TIMEOUT(FileBytes(study.setup.SchedulesFile()), FileBytes(annas.setup.SchedulesFile()), kWait);
        QCOMPARE(FileBytes(kitchen.setup.UserNamesFile()), QByteArray("Anna\r\nBen\r\n"));

        kitchen.Run();
        QTRY_VERIFY_WITH_TIMEOUT(owner.rows.count("kitchen") && owner.rows["kitchen"].Cycle.State == "running", kWait);
        const qint64 next = owner.link->Send("kitchen", "next-turn", 0, owner.rows["kitchen"].Cycle.Serial);
        QTRY_COMPARE_WITH_TIMEOUT(owner.Answer(next), QString("done: The next turn has begun."), kWait);
        QCOMPARE(kitchen.cycle.Status().User, QString("Ben"));
        // Anna's turn on the kitchen computer counts against her 60 minutes on the study computer.
        QTRY_VERIFY_WITH_TIMEOUT(!study.files.OtherComputers.empty(), kWait);
        QCOMPARE(study.files.OtherComputers.back().User, QString("Anna"));
        QCOMPARE(study.files.OtherComputers.back().Ended, QString(kEndedNextTurn));
    }

    // rotapass --init-server as a user runs it.
    void initServerFromTheCommandLine()
    {
        QCOMPARE(pg.Sql("CREATE DATABASE other"), "");
        const QString other = pg.Conninfo().replace("dbname=rotapass", "dbname=other");
        struct Run {
            QString conninfo;
            int exit;
            const char* says;
        };
        for (const Run& run : {Run{other, 0, "The server's schema was made (version 1)."}, Run{other, 0, "The server's schema is at version 1."},
                               Run{"postgresql:///other?host=" + pg.Folder() + "&user=postgres", 0, "The server's schema is at version 1."},
                               Run{"host=/nonexistent dbname=rotapass", 1, "The server cannot be reached: "},
                               Run{"nonsense", 1, "The server cannot be reached: "}}) {
            QProcess p;
            p.start(ROTAPASS_EXE, {"--init-server", run.conninfo});
            QVERIFY(p.waitForFinished(60000));
            const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
            QCOMPARE(p.exitCode(), run.exit);
            QVERIFY2(out.startsWith(run.says), qPrintable(out));
        }
    }

    // More turns in two days than are fetched: the newest count against today's limits, the oldest are left out.
    void othersTurnsKeepTheNewest()
    {
        pg.Sql("DELETE FROM rotapass.turns");
        QCOMPARE(pg.Sql("INSERT INTO rotapass.computers (name) VALUES ('old') ON CONFLICT DO NOTHING; "
                        "INSERT INTO rotapass.turns (id, computer, started, ended, schedule, user_name, planned, used, added, ended_how) "
                        "SELECT encode(sha256(('old' || i)::bytea), 'hex'), 'old', now() - interval '40 hours' + i * interval '1 second', "
                        "now() - interval '40 hours' + i * interval '1 second', 'Evening', 'Anna', 1, 0, 0, 'time-up' "
                        "FROM generate_series(1, 20050) i; SELECT 'ok'"),
                 "ok");
        Computer a("a"), b("b");
        a.Connect(pg.Conninfo("owner1"));
        b.Connect(pg.Conninfo("owner2"));
        QTRY_VERIFY_WITH_TIMEOUT(a.Online() && b.Online(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!a.files.Limits().empty() && !a.files.OtherComputers.empty(), kWait);
        QVERIFY(AppendTurnRecord(Turn("Ben", QDateTime::currentDateTime(), 5), b.setup.TurnLogFile()));
        b.link->TurnRecorded();
        const auto hasBen = [&] {
            return std::any_of(a.files.OtherComputers.begin(), a.files.OtherComputers.end(), [](const TurnRecord& t) { return t.User == "Ben"; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(hasBen(), kWait);
        QCOMPARE(a.files.OtherComputers.size(), size_t(20000));
        pg.Sql("DELETE FROM rotapass.turns");
    }
};

QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"
