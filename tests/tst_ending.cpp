// The program ended from outside (a logout, a shutdown, Ctrl+C) ends as its window's close does:
// the running turn is recorded, its rest kept to resume at the next start, the settings written.
#include "TestSupport.h"
#include "store/CycleState.h"
#include "store/TurnLog.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

class TestEnding : public QObject {
    Q_OBJECT
private slots:
    void endedBySignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void endedBySignal()
    {
        QFETCH(int, signal);
        QTemporaryDir run;
        for (const char* dir : {"config", "state", "runtime"}) QVERIFY(QDir(run.path()).mkdir(dir));
        QVERIFY(QFile::setPermissions(run.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Anna's turn is long enough (a tick of 100 ms stands for 30 s) that a busy machine cannot see it end first.
        QVERIFY(SchedFile::SaveList(run.path() + "/ROTASCHD.DAT", AnnaThenBen("Evening", 300, 5), -1));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", run.path() + "/config");
        env.insert("XDG_STATE_HOME", run.path() + "/state");
        env.insert("XDG_RUNTIME_DIR", run.path() + "/runtime");
        env.insert("PROBE_DATA", run.path());
        env.insert("PROBE_TICK_MS", "100");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(CYCLE_PROBE_EXE);
        QVERIFY(program.waitForStarted());
        const QString state = run.path() + "/state/rotapass/cycle.state";
        const auto stateText = [&] {
            QFile f(state);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        // Anna's turn runs, and some of it has gone.
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            const std::optional<CycleState> now = ParseCycleState(stateText().toStdString());
            return now && now->Entry == 1 && !now->Waiting && now->Ticks >= 3;
        }(), 20000);
        QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        const std::vector<TurnRecord> turns = ReadTurnLog(run.path() + "/state/rotapass/turns.csv");
        QCOMPARE(turns.size(), size_t(1));
        QCOMPARE(turns[0].User, "Anna");
        QCOMPARE(turns[0].Ended, kEndedClosed);
        const std::optional<CycleState> kept = ParseCycleState(stateText().toStdString());
        QVERIFY2(kept, stateText().constData());
        QVERIFY(kept->Waiting);
        QCOMPARE(kept->Entry, 1);
        QVERIFY(kept->MsLeft < 300 * 60000 && kept->MsLeft > 0);
        QFile ini(run.path() + "/config/ROTAPASS.INI");
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("Last Schedule=0"));
    }
};

QTEST_MAIN(TestEnding)
#include "tst_ending.moc"
