#include "app/Program.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

// Real processes: the program holding the marker, and a second start.
class TestInstance : public QObject {
    Q_OBJECT
    QTemporaryDir config;

    void Start(QProcess& p, const QString& exe)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(exe, {});
        QVERIFY(p.waitForStarted());
    }

private slots:
    void initTestCase() { QVERIFY2(!AlreadyRunning(), "another instance holds the marker"); }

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
