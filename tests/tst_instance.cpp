#include "app/Program.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <grp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Real processes: the program holding the marker, and a second start.
class TestInstance : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    QTemporaryDir session; // this test's own session: no instance elsewhere on the machine counts

    void Start(QProcess& p, const QString& exe)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("XDG_STATE_HOME", config.path() + "/state");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(exe, {});
        QVERIFY(p.waitForStarted());
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_RUNTIME_DIR", session.path().toLocal8Bit());
        QVERIFY2(!AlreadyRunning(), "another instance holds the marker");
    }

    void secondStartIsRefused()
    {
        QProcess first;
        Start(first, ROTAPASS_EXE);
        QTRY_VERIFY_WITH_TIMEOUT(AlreadyRunning(), 10000);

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

    // Neither a process that takes the old machine-wide name nor another
    // account's running instance keeps this session's program from starting.
    void markerBelongsToOneSession()
    {
        const int squatter = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path + 1, "ROTAP321Z", 9);
        const bool bound = ::bind(squatter, reinterpret_cast<sockaddr*>(&addr), socklen_t(offsetof(sockaddr_un, sun_path) + 10)) == 0;
        QVERIFY(!AlreadyRunning());
        ::close(squatter);
        QVERIFY(bound || errno == EADDRINUSE);

        if (geteuid() != 0) QSKIP("needs root to run an instance as another account");
        QTemporaryDir otherSession;
        QCOMPARE(::chown(QFile::encodeName(otherSession.path()).constData(), 65534, 65534), 0);
        int ready[2], done[2];
        QVERIFY(::pipe(ready) == 0 && ::pipe(done) == 0);
        const pid_t other = fork();
        if (other == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(98);
            qputenv("XDG_RUNTIME_DIR", otherSession.path().toLocal8Bit());
            const char held = CreateInstanceMap() ? 1 : 0;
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
        QVERIFY(CreateInstanceMap());
        QVERIFY(AlreadyRunning());
        CloseInstanceMap();
        QVERIFY(!AlreadyRunning());
    }
};

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
