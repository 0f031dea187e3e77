// Two copies of the program, each with folders and a session bus of its own, act as
// two computers on one PostgreSQL server that the test starts, kills and starts again.
#include "PostgresServer.h"
#include "Schedules.h"
#include "app/ServerInit.h"
#include "app/ServerLink.h"
#include "store/SchedFile.h"
#include "store/Setup.h"
#include "store/UserFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

namespace {

constexpr int kWait = 20000;

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// One computer: the program, its folders, and a private session bus that starts no service.
struct Copy {
    QTemporaryDir home;
    QProcess bus, program;
    QString address;

    QString Path(const char* folder) const { return home.path() + "/" + folder; }
    QString Data() const { return Path("XDG_DATA_HOME") + "/rotapass"; }
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) env.insert(name, Path(name));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("DBUS_SESSION_BUS_ADDRESS", address);
        return env;
    }
    bool Prepare(const QString& conninfo, const QString& computer)
    {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            if (!QDir().mkpath(Path(name))) return false;
        QDir(Path("XDG_RUNTIME_DIR")).mkpath(".");
        QFile::setPermissions(Path("XDG_RUNTIME_DIR"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile config(home.path() + "/bus.conf");
        if (!config.open(QIODevice::WriteOnly)) return false;
        config.write(QString("<busconfig><type>session</type><listen>unix:dir=%1</listen><servicedir>%1/none</servicedir>"
                             "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                             "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                         .arg(home.path())
                         .toUtf8());
        config.close();
        bus.start("dbus-daemon", {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
        if (!bus.waitForStarted() || !bus.waitForReadyRead(10000)) return false;
        address = QString::fromUtf8(bus.readLine()).trimmed();
        QFile ini(Path("XDG_CONFIG_HOME") + "/ROTAPASS.INI");
        if (!ini.open(QIODevice::WriteOnly)) return false;
        ini.write(("[Misc]\r\nServer=" + conninfo + "\r\nComputer Name=" + computer + "\r\n").toUtf8());
        return QDir().mkpath(Data());
    }
    void Start()
    {
        program.setProcessEnvironment(Environment());
        program.start(ROTAPASS_EXE, {});
        QVERIFY(program.waitForStarted());
    }
    // The command line against this copy: its exit code and what it printed.
    QString Run(const QStringList& args)
    {
        QProcess p;
        p.setProcessEnvironment(Environment());
        p.start(ROTAPASS_EXE, args);
        if (!p.waitForFinished(20000)) return "(hangs)";
        return (QString::number(p.exitCode()) + " " + QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())).trimmed();
    }
    ~Copy()
    {
        for (QProcess* p : {&program, &bus}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(10000)) p->kill();
            p->waitForFinished();
        }
    }
};

}

class TestTwoComputers : public QObject {
    Q_OBJECT
    PostgresServer pg;

private slots:
    void initTestCase()
    {
        QString failure;
        QVERIFY2(pg.Start(&failure), qPrintable(failure));
    }

    void twoCopiesShareOneServer()
    {
        Copy alpha, beta;
        QVERIFY(alpha.Prepare(pg.Conninfo("owner1"), "alpha"));
        QVERIFY(beta.Prepare(pg.Conninfo("owner2"), "beta"));
        QCOMPARE(UserFile::SaveNames(alpha.Data() + "/ROTAUSER.DAT", {"Anna", "Ben"}), 0);
        QVERIFY(SchedFile::SaveList(alpha.Data() + "/ROTASCHD.DAT", Schedule({{"Anna", 30}, {"Ben", 20}}, 1, "Evening"), -1));
        Setup alphas = Setup::InFolder(alpha.Data());
        QString told;
        QCOMPARE(InitServer(pg.Conninfo(), alphas, "alpha", &told), 0);
        QCOMPARE(pg.Sql("CREATE ROLE owner1 LOGIN IN ROLE rotapass_owner; CREATE ROLE owner2 LOGIN IN ROLE rotapass_owner; SELECT 'ok'"), "ok");

        alpha.Start();
        beta.Start();
        // Beta starts with no names or schedules of its own and takes the server's.
        QTRY_COMPARE_WITH_TIMEOUT(FileBytes(beta.Data() + "/ROTASCHD.DAT"), FileBytes(alpha.Data() + "/ROTASCHD.DAT"), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(pg.Sql("SELECT string_agg(computer || ' ' || state, ',' ORDER BY computer) FROM rotapass.cycles"),
                                  "alpha idle,beta idle", kWait);
        QCOMPARE(beta.Run({"--activate", "Evening"}), QString("0"));
        QTRY_COMPARE_WITH_TIMEOUT(pg.Sql("SELECT state || ' ' || user_name FROM rotapass.cycles WHERE computer = 'beta'"), "running Anna", kWait);

        // The server is killed in the middle of beta's turn; the turn that ends meanwhile goes once it is back.
        pg.Kill();
        QCOMPARE(beta.Run({"--stop"}), QString("0"));
        QCOMPARE(beta.Run({"--status"}), QString("0 No schedule is running."));
        QVERIFY(pg.Restart());
        QTRY_COMPARE_WITH_TIMEOUT(pg.Sql("SELECT state FROM rotapass.cycles WHERE computer = 'beta'"), "idle", kWait);
        QTRY_COMPARE_WITH_TIMEOUT(pg.Sql("SELECT string_agg(user_name || ' ' || ended_how, ',') FROM rotapass.turns WHERE computer = 'beta'"),
                                  "Anna stopped", kWait);

        // The owner at alpha's place steers beta through the server.
        QCOMPARE(beta.Run({"--activate", "Evening"}), QString("0"));
        QVERIFY(QDir().mkpath(alpha.home.path() + "/owner"));
        ServerLink owner(Setup::InFolder(alpha.home.path() + "/owner"), pg.Conninfo("owner1"), "alpha-owner");
        std::map<QString, ComputerRow> rows;
        std::map<qint64, QString> answers;
        connect(&owner, &ServerLink::ComputersChanged, this, [&](const std::vector<ComputerRow>& all) {
            for (const ComputerRow& r : all) rows[r.Name] = r;
        });
        connect(&owner, &ServerLink::CommandAnswered, this,
                [&](qint64 request, bool done, const QString& answer) { answers[request] = (done ? "done: " : "not done: ") + answer; });
        owner.WatchComputers(true);
        owner.Start();
        QTRY_VERIFY_WITH_TIMEOUT(rows.count("beta") && rows["beta"].Cycle.State == "running" && !rows["beta"].Offline, kWait);
        QCOMPARE(rows["beta"].Cycle.User, QString("Anna"));
        const qint64 next = owner.Send("beta", "next-turn", 0, rows["beta"].Cycle.Serial);
        QTRY_COMPARE_WITH_TIMEOUT(answers[next], QString("done: The next turn has begun."), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(beta.Run({"--status"}), QString("0 Ben: 20 min left (turn 2 of 2, round 1 of 1)"), kWait);

        // Each turn once, with what ended it.
        QTRY_COMPARE_WITH_TIMEOUT(pg.Sql("SELECT count(*) || ' ' || count(DISTINCT id) || ' ' || string_agg(user_name || ' ' || ended_how, ',' ORDER BY ended) "
                                         "FROM rotapass.turns WHERE computer = 'beta'"),
                                  "2 2 Anna stopped,Anna next turn", kWait);
        QCOMPARE(pg.Sql("SELECT count(*) FROM rotapass.turns WHERE computer = 'alpha'"), "0");
    }
};

QTEST_GUILESS_MAIN(TestTwoComputers)
#include "tst_twocomputers.moc"
