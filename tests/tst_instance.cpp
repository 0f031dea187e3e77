#include "app/Program.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Real processes: the program holding the marker, and a second start.
class TestInstance : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    QTemporaryDir session; // this test's own session: no instance elsewhere on the machine counts

    // Starts exe with this test's environment as it stands, and its own config folder.
    void Start(QProcess& p, const QString& exe, const QString& configFolder = {},
               const QList<std::pair<QString, QString>>& more = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", configFolder.isEmpty() ? config.path() : configFolder);
        env.insert("XDG_STATE_HOME", config.path() + "/state");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        for (const auto& [name, value] : more) env.insert(name, value);
        p.setProcessEnvironment(env);
        p.start(exe, {});
        QVERIFY(p.waitForStarted());
    }

    static void Stop(QProcess& p)
    {
        p.terminate();
        if (!p.waitForFinished(10000)) p.kill();
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_RUNTIME_DIR", session.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QVERIFY2(!AlreadyRunning(), "another instance holds the marker");
    }

    void secondStartIsRefused()
    {
        QProcess first;
        Start(first, ROTAPASS_EXE);
        QTRY_VERIFY_WITH_TIMEOUT(AlreadyRunning(), 10000);
        // The build folder's program keeps its data in the data folder, as an installed one.
        QTRY_VERIFY(QFileInfo(qEnvironmentVariable("XDG_DATA_HOME") + "/rotapass").isDir());

        QProcess second;
        Start(second, ENTRY_PROBE_EXE);
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardOutput(), "|Rotapass 97 is already running.\n");
        QVERIFY(QDir(config.path()).isEmpty());

        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(AlreadyRunning());

        // Killed outright, the holder leaves no marker behind.
        ::kill(pid_t(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(10000));
        QTRY_VERIFY(!AlreadyRunning());

        QProcess again;
        Start(again, ROTAPASS_EXE);
        QTRY_VERIFY_WITH_TIMEOUT(AlreadyRunning(), 10000);
        again.terminate();
        QVERIFY(again.waitForFinished(10000));
        QTRY_VERIFY(!AlreadyRunning());
    }

    // Two copies started together: the one that takes the marker runs, the
    // other says so and ends, even when each is held up right after each look
    // at the marker.
    void copiesStartedTogether()
    {
        QTemporaryDir pause;
        const QList<std::pair<QString, QString>> held{{"LD_PRELOAD", PAUSE_AT_LOOK_LIB},
                                                      {"ROTAPASS_PAUSE_AT_LOOK", pause.path()},
                                                      {"ASAN_OPTIONS", "verify_asan_link_order=0"}};
        const auto paused = [&](const QProcess& p) { return QFile::exists(pause.path() + "/" + QString::number(p.processId())); };
        QProcess first, second;
        const auto end = qScopeGuard([&] {
            QFile go(pause.path() + "/go");
            go.open(QIODevice::WriteOnly);
            Stop(first);
            Stop(second);
        });
        Start(first, ROTAPASS_EXE, {}, held);
        QTRY_VERIFY_WITH_TIMEOUT(paused(first) || AlreadyRunning(), 10000);
        Start(second, ENTRY_PROBE_EXE, {}, held);
        QTRY_VERIFY_WITH_TIMEOUT(paused(second) || second.state() == QProcess::NotRunning, 10000);
        QFile go(pause.path() + "/go");
        QVERIFY(go.open(QIODevice::WriteOnly));
        QVERIFY(second.state() == QProcess::NotRunning || second.waitForFinished(10000));
        QCOMPARE(second.readAllStandardOutput(), "|Rotapass 97 is already running.\n");
        QCOMPARE(first.state(), QProcess::Running);
    }

    // With no session folder, and the temporary folder where one used to be
    // made taken first by another account, the marker lies in this account's
    // configuration folder and a second start is still refused.
    void guardedWithoutSessionFolder()
    {
        QTemporaryDir temp, ownConfig;
        const QString fallback = temp.path() + "/runtime-" + QString::number(geteuid());
        if (geteuid() == 0) {
            QCOMPARE(::chmod(QFile::encodeName(temp.path()).constData(), 0777), 0);
            QCOMPARE(QProcess::execute("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "mkdir", "-m", "700", fallback}), 0);
        } else {
            QVERIFY(QDir().mkdir(fallback));
            QVERIFY(QFile::setPermissions(fallback, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        }
        const QByteArray session = qgetenv("XDG_RUNTIME_DIR"), tmp = qgetenv("TMPDIR"), configHome = qgetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", session);
            tmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmp);
            configHome.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", configHome);
        });
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", temp.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", ownConfig.path().toLocal8Bit());

        QProcess first;
        const auto end = qScopeGuard([&] { Stop(first); });
        Start(first, ROTAPASS_EXE, ownConfig.path());
        QTRY_VERIFY_WITH_TIMEOUT(AlreadyRunning(), 10000);
        QProcess second;
        Start(second, ENTRY_PROBE_EXE, ownConfig.path());
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.readAllStandardOutput(), "|Rotapass 97 is already running.\n");
        QCOMPARE(first.state(), QProcess::Running);
    }

    // Another account's running instance does not keep this session's program from starting.
    void markerBelongsToOneSession()
    {
        if (geteuid() != 0) QSKIP("needs root to run an instance as another account");
        QTemporaryDir otherSession;
        QCOMPARE(::chown(QFile::encodeName(otherSession.path()).constData(), 65534, 65534), 0);
        int ready[2], done[2];
        QVERIFY(::pipe(ready) == 0 && ::pipe(done) == 0);
        const pid_t other = fork();
        if (other == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(98);
            qputenv("XDG_RUNTIME_DIR", otherSession.path().toLocal8Bit());
            const char held = CreateInstanceMap() == NamedMarker::Result::Taken ? 1 : 0;
            (void)!::write(ready[1], &held, 1);
            char c;
            (void)!::read(done[0], &c, 1); // holds the marker until told
            _exit(0);
        }
        char held = 0;
        QCOMPARE(::read(ready[0], &held, 1), 1);
        const bool running = AlreadyRunning();
        (void)!::write(done[1], "x", 1);
        waitpid(other, nullptr, 0);
        for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
        QCOMPARE(held, char(1));
        QVERIFY(!running);
    }

    void markerIsHeldByCreateAndReleasedByClose()
    {
        QCOMPARE(CreateInstanceMap(), NamedMarker::Result::Taken);
        QVERIFY(AlreadyRunning());
        CloseInstanceMap();
        QVERIFY(!AlreadyRunning());
    }
};

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
