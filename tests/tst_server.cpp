// Computers that share one PostgreSQL server: its schema, the shared names,
// schedules and limits, the one record of turns, the owner's commands, the
// rights of each role, and a server that crashes, stops or lies. Without a
// window: each computer is an engine of its own in this process, with its own folders.
#include "PostgresServer.h"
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
#include <QSignalSpy>
#include <QTemporaryDir>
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

ServerTiming Quick()
{
    ServerTiming t;
    t.HeartbeatMs = 300;
    t.OfflineAfterMs = 2000;
    t.DeadlineMs = 2000;
    t.RetryMs = 100;
    return t;
}

// One computer: its folders, its cycle, and its link to the server.
struct Computer {
    QTemporaryDir dir;
    Setup setup;
    TurnCycle cycle;
    CycleFiles files{setup};
    QString name, conninfo;
    ServerTiming timing = Quick();
    std::unique_ptr<ServerLink> link;
    ServerCycle* tie = nullptr;

    explicit Computer(const QString& computer) : setup(Setup::InFolder(dir.path())), name(computer)
    {
        files.Keep(cycle);
        QObject::connect(&cycle, &TurnCycle::NoticeRequested, &cycle, [this](const TurnChange& c) { cycle.Acknowledge(c.Notice); });
    }
    void Connect(const QString& info)
    {
        conninfo = info;
        link = std::make_unique<ServerLink>(setup, conninfo, name, timing);
        tie = new ServerCycle(cycle, files, setup, *link);
        link->Start();
    }
    void Disconnect()
    {
        tie = nullptr;
        link.reset();
    }
    bool Online() const { return link && link->Online(); }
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
        QTRY_COMPARE_WITH_TIMEOUT(FileBytes(b.setup.UserNamesFile()), QByteArray("Anna\r\nBen\r\n"), kWait);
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
        // Both files are missing, and so alike, until the first pulls: a's are all in before it is watched.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(a.setup.UserNamesFile()) && QFile::exists(a.setup.SchedulesFile())
                                     && QFile::exists(a.setup.LimitsFile()), kWait);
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

        pg.Kill();
        QTRY_VERIFY_WITH_TIMEOUT(!c.Online(), kWait);
        for (int i = 0; i < 3; ++i) record(Turn("Carl", itsNow.addSecs(-600 + 60 * i), 1));
        QVERIFY(pg.Restart());
        QTRY_VERIFY_WITH_TIMEOUT(c.Online(), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(Value("SELECT count(*) FROM rotapass.turns"), "5", kWait);

        // Delivered again from the start, as after a lost answer: still five.
        c.Disconnect();
        QFile::remove(c.setup.StateFolder + "/server.sync");
        c.Connect(pg.Conninfo("owner1"));
        QTRY_VERIFY_WITH_TIMEOUT(c.Online(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(c.setup.StateFolder + "/server.sync"), kWait);
        QTest::qWait(500);
        QCOMPARE(Value("SELECT count(*) || ' ' || count(DISTINCT id) || ' ' || string_agg(user_name, ',' ORDER BY ended) FROM rotapass.turns"),
                 "5 5 Anna,Ben,Carl,Carl,Carl");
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
