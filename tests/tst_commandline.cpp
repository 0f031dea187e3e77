// The command line against a real running copy, over this test's private session bus.
#include "Schedules.h"
#include "app/CycleBus.h"
#include "app/OwnerLock.h"
#include "platform/Profile.h"
#include "store/SchedFile.h"
#include "store/Setup.h"
#include "store/UserFile.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The members of the interface as an introspection lists them, one "kind name type" each.
QStringList Members(const QString& xml)
{
    // The closing quote is part of the search text, so an interface whose name merely begins the
    // same way is not taken. If the interface is absent, the block is empty and so is the list.
    const qsizetype from = xml.indexOf(QString("<interface name=\"%1\"").arg(CycleBus::kInterface));
    const QString block = from < 0 ? QString() : xml.mid(from, xml.indexOf("</interface>", from) - from);
    // Expects the name before the type, as neighbours. An arg "minutes" of type "i" gives "arg
    // minutes i"; a method has no type, so its entry ends in a blank. The direction of an arg is
    // not captured and so not compared.
    static const QRegularExpression member(R"re(<(property|method|arg) name="([^"]+)"(?: type="([^"]+)")?)re");
    QStringList members;
    for (const QRegularExpressionMatch& m : member.globalMatch(block)) members << m.captured(1) + " " + m.captured(2) + " " + m.captured(3);
    return members;
}

// Code stays -1 for a run that hung or crashed. No test expects -1, so such a run fails at the
// comparison of its exit code.
struct Ran {
    int Code = -1;
    QString Out, Err;
};
}

// One object serves all the tests, so init and cleanup must reset what they share: the home
// folder, the running copy and the list of changes.
class TestCommandLine : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;
    // The long-lived copy that the commands talk to. Only StartProgram starts it; tests that leave
    // it out check what a command does alone.
    QProcess program;
    QList<QVariantMap> changes; // what PropertiesChanged told

    QProcessEnvironment Environment() const
    {
        // Starting from the test's own environment hands on the session bus address, so that the
        // program and this test meet on the same bus.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable's name doubles as its folder's name under home; init makes the folders by
        // the same rule.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            env.insert(name, home->path() + "/" + name);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    // These two paths repeat where the program looks under the XDG folders, so that a test can put
    // files there before the program starts.
    QString DataFolder() const { return home->path() + "/XDG_DATA_HOME/rotapass"; }
    QString SettingsFile() const { return home->path() + "/XDG_CONFIG_HOME/ROTAPASS.INI"; }

    // Runs one command to its end and blocks meanwhile. This test's event loop stands still during
    // the wait, so bus signals are delivered to PropertiesChanged only later, when a QTRY macro or
    // the like runs the loop.
    Ran Run(const QStringList& args, const QProcessEnvironment& env)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(ROTAPASS_EXE, args);
        Ran r;
        if (!p.waitForFinished(20000)) {
            // The second wait lets the killed process end before its QProcess is destroyed.
            // Whatever it had printed is dropped.
            p.kill();
            p.waitForFinished();
            return r;
        }
        // After a crash the exit code means nothing, so it is replaced by -1.
        r.Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        // Trimming takes off the final line break, so the expected texts are written without one.
        r.Out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        r.Err = QString::fromUtf8(p.readAllStandardError()).trimmed();
        return r;
    }
    Ran Run(const QStringList& args) { return Run(args, Environment()); }

    void StartProgram()
    {
        program.setProcessEnvironment(Environment());
        program.start(ROTAPASS_EXE, {});
        QVERIFY(program.waitForStarted());
        // A started process does not own its bus name yet. A command sent before that would find
        // no running copy, so every test waits here first.
        QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(CycleBus::kService), 20000);
    }

private slots:
    void init()
    {
        // Replacing the pointer deletes the previous test's folder. By then cleanup has ended the
        // program that used it.
        home = std::make_unique<QTemporaryDir>();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            QVERIFY(QDir().mkpath(home->path() + "/" + name));
        QVERIFY(QDir().mkpath(DataFolder()));
        QCOMPARE(UserFile::SaveNames(DataFolder() + "/ROTAUSER.DAT", {"Anna", "Ben"}), 0);
        // Both lists are saved with -1 and both are found by name later, so the second does not
        // replace the first. Evening has two turns of 10 minutes and one round, hence "turn 1 of
        // 2, round 1 of 1" below.
        QVERIFY(SchedFile::SaveList(DataFolder() + "/ROTASCHD.DAT", Schedule({{"Anna", 10}, {"Ben", 10}}, 1, "Evening"), -1));
        QVERIFY(SchedFile::SaveList(DataFolder() + "/ROTASCHD.DAT", Schedule({}, 1, "Empty"), -1));
        changes.clear();
        // Subscribed before any copy is started, so that no early change is missed. The slot is
        // named by text, so its parameter types must stay in step with PropertiesChanged.
        QVERIFY(QDBusConnection::sessionBus().connect(CycleBus::kService, CycleBus::kPath, "org.freedesktop.DBus.Properties",
                                                      "PropertiesChanged", this,
                                                      SLOT(PropertiesChanged(QString, QVariantMap, QStringList))));
    }
    void cleanup()
    {
        // Takes the same arguments as the connection in init; otherwise the old subscription would
        // stay and the next test would record each change twice.
        QDBusConnection::sessionBus().disconnect(CycleBus::kService, CycleBus::kPath, "org.freedesktop.DBus.Properties",
                                                 "PropertiesChanged", this,
                                                 SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
        // Runs after a failed test too. The program gets 10 seconds to end by itself before it is
        // killed, and the last wait makes sure it is gone, and its bus name with it, before the
        // next test.
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            if (!program.waitForFinished(10000)) program.kill();
            program.waitForFinished();
        }
    }

    // Has parameters, so Qt Test does not run it as a test although it stands among the private
    // slots.
    void PropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList&)
    {
        // The signal belongs to the common Properties interface and names the interface it speaks
        // of; changes of others are passed over.
        if (interface == CycleBus::kInterface) changes << changed;
    }

    // Each command in turn, as a script gives them to the running copy.
    void drivesTheRunningCopy()
    {
        StartProgram();
        struct Step {
            QStringList args;
            int code;
            QString out, err;
        };
        // The order matters, since each step builds on the state the last one left: 10 minutes and
        // then 5 more give the 15 of the later status. The figures also count on the steps
        // following each other quickly.
        const QList<Step> steps{
            {{"--status"}, 0, "No schedule is running.", ""},
            {{"--pause"}, 1, "", "No schedule is running."},
            {{"--activate", "Nothing"}, 1, "", "There is no schedule Nothing."},
            {{"--activate", "Empty"}, 1, "", "This schedule has no turns. Open Schedules, edit the schedule and add at least "
                                             "one turn, then activate it again."},
            {{"--activate", "Evening"}, 0, "", ""},
            {{"--status"}, 0, "Anna: 10 min left (turn 1 of 2, round 1 of 1)", ""},
            {{"--pause"}, 0, "", ""},
            {{"--status"}, 0, "Paused: Anna: 10 min left (turn 1 of 2, round 1 of 1)", ""},
            {{"--continue"}, 0, "", ""},
            {{"--add-minutes", "5"}, 0, "", ""},
            {{"--status"}, 0, "Anna: 15 min left (turn 1 of 2, round 1 of 1)", ""},
            {{"--stop"}, 0, "", ""},
            {{"--status"}, 0, "No schedule is running.", ""},
        };
        for (const Step& s : steps) {
            const Ran r = Run(s.args);
            const QString what = s.args.join(' ') + ": " + r.Out + " / " + r.Err;
            QVERIFY2(r.Code == s.code, qPrintable(QString("%1 (exit %2)").arg(what).arg(r.Code)));
            QVERIFY2(r.Out == s.out, qPrintable(what));
            // Error output is compared only where a text is expected, so a stray message from a
            // library does not fail a successful step.
            if (!s.err.isEmpty()) QVERIFY2(r.Err == s.err, qPrintable(what));
        }
        // Every change was told: the pause, and the cycle's start and end.
        QTRY_VERIFY(std::any_of(changes.begin(), changes.end(), [](const QVariantMap& m) { return m.value("State") == "stopped"; }));
        // No waiting is needed here: the bus keeps one sender's signals in order, so once
        // "stopped" has arrived, the earlier changes are in the list.
        QVERIFY(std::any_of(changes.begin(), changes.end(), [](const QVariantMap& m) { return m.value("Paused") == true; }));
        QVERIFY(std::any_of(changes.begin(), changes.end(), [](const QVariantMap& m) { return m.value("Schedule") == "Evening"; }));
    }

    // The next turn, and the properties as another program reads them.
    void nextTurnAndProperties()
    {
        StartProgram();
        QCOMPARE(Run({"--activate", "Evening"}).Code, 0);
        QCOMPARE(Run({"--next-turn"}).Code, 0);
        QDBusMessage get = QDBusMessage::createMethodCall(CycleBus::kService, CycleBus::kPath, "org.freedesktop.DBus.Properties", "GetAll");
        get << QString(CycleBus::kInterface);
        const QDBusMessage reply = QDBusConnection::sessionBus().call(get);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // qdbus_cast takes the map whether QtDBus has unpacked it already or still holds it as a
        // QDBusArgument.
        const QVariantMap all = qdbus_cast<QVariantMap>(reply.arguments().first());
        // Ben's notice is up; his turn begins when it is answered.
        QCOMPARE(all.value("State").toString(), "notice");
        QCOMPARE(all.value("User").toString(), "Ben");
        QCOMPARE(all.value("Turn").toInt(), 2);
        QCOMPARE(all.value("Turns").toInt(), 2);
        QCOMPARE(all.value("Round").toInt(), 1);
        // Ben's full 10 minutes, 10 * 60 = 600, as nothing is counted off before his turn begins.
        QCOMPARE(all.value("SecondsLeft").toLongLong(), 600);
        QCOMPARE(all.value("Paused").toBool(), false);
        const Ran r = Run({"--pause"});
        QCOMPARE(r.Code, 1);
        QCOMPARE(r.Err, "No turn is running: its notice is up.");
    }

    // The interface file given to others is the one the program serves.
    void interfaceFileIsTheServedOne()
    {
        StartProgram();
        QDBusMessage call = QDBusMessage::createMethodCall(CycleBus::kService, CycleBus::kPath,
                                                           "org.freedesktop.DBus.Introspectable", "Introspect");
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QFile file(INTERFACE_XML);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList served = Members(reply.arguments().first().toString()), given = Members(QString::fromUtf8(file.readAll()));
        // Two empty lists would be equal, so this makes sure that the interface was found at all.
        // The comparison after it also covers the order of the members.
        QVERIFY(served.size() > 10);
        QCOMPARE(given, served);
    }

    // With an owner password, every command that changes something is refused; the state can be read.
    void refusedUnderOwnerPassword()
    {
        QByteArray password = "secret";
        const std::string hash = OwnerLock::HashOf(password);
        QVERIFY(!hash.empty());
        // Written before the program starts, so that the hash is in place when the settings are
        // first read.
        QVERIFY(WritePrivateProfileString("Misc", OwnerLock::kKey, hash, SettingsFile()));
        StartProgram();
        // No cycle is running, so a pause would otherwise exit with 1. Getting 77 shows that the
        // password is checked before the state.
        for (const QStringList& args : QList<QStringList>{{"--activate", "Evening"}, {"--pause"}, {"--continue"}, {"--next-turn"},
                                                         {"--add-minutes", "5"}, {"--stop"}}) {
            const Ran r = Run(args);
            QCOMPARE(r.Code, 77);
            QCOMPARE(r.Err, "The owner password is set; use the program's window.");
        }
        // Calls the running copy directly, past the command line, to show that the refusal is made
        // there and not just by the command.
        QDBusMessage call = QDBusMessage::createMethodCall(CycleBus::kService, CycleBus::kPath, CycleBus::kInterface, "Stop");
        QCOMPARE(QDBusConnection::sessionBus().call(call).errorName(), "org.freedesktop.DBus.Error.AccessDenied");
        const Ran status = Run({"--status"});
        QCOMPARE(status.Code, 0);
        QCOMPARE(status.Out, "No schedule is running.");
    }

    void withoutARunningCopy_data()
    {
        QTest::addColumn<bool>("bus");
        QTest::newRow("a bus") << true;
        QTest::newRow("no bus") << false;
    }
    void withoutARunningCopy()
    {
        QFETCH(bool, bus);
        QProcessEnvironment env = Environment();
        // The private XDG_RUNTIME_DIR holds no bus socket either, so a fallback to the usual place
        // finds none.
        if (!bus) env.remove("DBUS_SESSION_BUS_ADDRESS");
        const Ran r = Run({"--status"}, env);
        QCOMPARE(r.Code, 3);
        QCOMPARE(r.Err, "Rotapass 97 is not running.");
        // Asking for the status must not leave a new copy running.
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(CycleBus::kService));
    }

    // No copy is running in these rows, yet 2 is expected and not 3: the arguments are judged
    // before the bus is asked. The minutes next to the bounds, 0 and 61, are refused, and so is a
    // sign.
    void badUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown") << QStringList{"--bogus"};
        QTest::newRow("two commands") << QStringList{"--pause", "--stop"};
        QTest::newRow("a word besides") << QStringList{"--stop", "now"};
        QTest::newRow("no minutes") << QStringList{"--add-minutes"};
        QTest::newRow("0 minutes") << QStringList{"--add-minutes", "0"};
        QTest::newRow("61 minutes") << QStringList{"--add-minutes", "61"};
        QTest::newRow("minutes in words") << QStringList{"--add-minutes", "five"};
        QTest::newRow("minutes with a sign") << QStringList{"--add-minutes", "+5"};
    }
    void badUsage()
    {
        QFETCH(QStringList, args);
        const Ran r = Run(args);
        QCOMPARE(r.Code, 2);
        QVERIFY(!r.Err.isEmpty());
    }

    void helpAndVersion()
    {
        const Ran version = Run({"--version"});
        QCOMPARE(version.Code, 0);
        QCOMPARE(version.Out, "Rotapass 97 1.0");
        const Ran help = Run({"--help"});
        QCOMPARE(help.Code, 0);
        for (const char* option : {"--status", "--pause", "--continue", "--next-turn", "--add-minutes <N>", "--stop", "--activate <NAME>"})
            QVERIFY2(help.Out.contains(option), option);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
