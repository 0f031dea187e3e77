// The files of the state folder that copies of the program share: the
// running cycle, the lock on it, and the owner password's lock-out.
#include "TestSupport.h"
#include "app/OwnerLock.h"
#include "store/CycleState.h"
#include "store/Setup.h"
#include "store/StateFolderLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace {
CycleState Running(int64_t startedAt = 0)
{
    CycleState s;
    s.Schedule = CycleSchedule(AnnaThenBen("Evening", 10, 20));
    s.Entry = 1;
    s.Round = 1;
    s.MsLeft = 300000;
    s.StartedAt = startedAt;
    return s;
}

QByteArray Text(const CycleState& s)
{
    return QByteArray::fromStdString(FormatCycleState(s));
}

void WriteFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(text), text.size());
}

// The lowest free descriptor number, as the next open would take it.
int NextDescriptor()
{
    const int fd = ::dup(0);
    ::close(fd);
    return fd;
}
}

class TestState : public QObject {
    Q_OBJECT
    QTemporaryDir state;
    // The state folder is made anew for each test; the settings file stays beside it.
    const Setup Files = [this] {
        Setup files = Setup::InFolder(state.path() + "/rotapass");
        files.ConfigFolder = state.path();
        return files;
    }();
    CycleStateFile StateFile{Files.CycleStateFile()};

private slots:
    void init()
    {
        QDir(Files.StateFolder).removeRecursively();
        StateFile = CycleStateFile(Files.CycleStateFile());
    }

    // Only a file that was read and holds no state goes; one that could not be opened stays.
    void loadRemovesOnlyWhatIsNoState_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("stays");
        QTest::newRow("valid") << "valid" << true << true;
        QTest::newRow("damaged") << "damaged" << false << false;
        QTest::newRow("too large") << "too large" << false << false;
        QTest::newRow("no descriptor left") << "no descriptor" << false << true;
        QTest::newRow("another account's file") << "foreign" << false << false;
    }
    void loadRemovesOnlyWhatIsNoState()
    {
        QFETCH(QString, kind);
        const QByteArray valid = Text(Running());
        WriteFile(StateFile.Path(), kind == "damaged" ? valid.left(40) : kind == "too large" ? valid + QByteArray(20000, 'x') : valid);
        const QByteArray path = QFile::encodeName(StateFile.Path());
        if (kind == "foreign" && (::geteuid() != 0 || ::chown(path.constData(), 65534, 65534) != 0))
            QSKIP("needs root to give a file to another account");
        std::optional<CycleState> loaded;
        if (kind == "no descriptor") {
            rlimit old {};
            ::getrlimit(RLIMIT_NOFILE, &old);
            rlimit low = old;
            low.rlim_cur = rlim_t(NextDescriptor());
            QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
            loaded = StateFile.Load();
            ::setrlimit(RLIMIT_NOFILE, &old);
        } else {
            loaded = StateFile.Load();
        }
        QTEST(bool(loaded), "loaded");
        QTEST(QFile::exists(StateFile.Path()), "stays");
        if (kind == "no descriptor") QVERIFY(StateFile.Load());
    }

    // A start the program cannot have written, past the year 9999 or after now, is not known; the cycle stays.
    void startNotKnown_data()
    {
        QTest::addColumn<QByteArray>("started");
        QTest::addColumn<bool>("known");
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QTest::newRow("an hour ago") << QByteArray::number(now - 3600) << true;
        QTest::newRow("the last second of 9999") << QByteArray::number(kLastStart - 1) << false; // after now, too
        QTest::newRow("a second after 9999") << QByteArray::number(kLastStart + 1) << false;
        QTest::newRow("more digits than any number") << QByteArray(40, '9') << false;
        QTest::newRow("a minute from now") << QByteArray::number(now + 60) << false;
    }
    void startNotKnown()
    {
        QFETCH(QByteArray, started);
        QFETCH(bool, known);
        WriteFile(StateFile.Path(), Text(Running()) + "started=" + started + "\n");
        const std::optional<CycleState> loaded = StateFile.Load();
        QVERIFY(loaded);
        QCOMPARE(loaded->StartedAt, known ? started.toLongLong() : 0);
        QCOMPARE(loaded->MsLeft, qint64(300000));
    }

    // Saves that cannot be made are said once on stderr, naming the file, not at every save.
    void failedSavesSaidOnce()
    {
        QVERIFY(QDir().mkpath(StateFile.Path())); // a folder where the file belongs
        CapturedStderr err;
        for (int i = 0; i < 3; ++i) QVERIFY(!StateFile.Save(Running()));
        const QByteArray said = err.Text();
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.contains(QFile::encodeName(StateFile.Path())), said.constData());
        QVERIFY(QDir(StateFile.Path()).removeRecursively());
        QVERIFY(StateFile.Save(Running()));
    }

    // One copy at a time holds the state folder: another open description, or another process.
    void stateFolderLock()
    {
        StateFolderLock first(Files.CycleLockFile()), second(Files.CycleLockFile());
        QVERIFY(first.TryTake() && first.Held());
        QVERIFY(first.TryTake());
        QVERIFY(!second.TryTake() && !second.Held());
        QCOMPARE(QFileInfo(first.Path()).permissions() & 0x0077, QFile::Permissions());
        first.Release();
        QVERIFY(second.TryTake());
        second.Release();

        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            StateFolderLock held(Files.CycleLockFile());
            const char took = held.TryTake() ? 'y' : 'n';
            if (::write(ready[1], &took, 1) != 1) _exit(1);
            ::pause();
            _exit(0);
        }
        char took = 0;
        QCOMPARE(::read(ready[0], &took, 1), ssize_t(1));
        QCOMPARE(took, 'y');
        QVERIFY(!first.TryTake());
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        QVERIFY(first.TryTake());
        ::close(ready[0]);
        ::close(ready[1]);
    }

    // Two copies share the wrong tries in a row and the lock-out.
    void lockOutShared()
    {
        QByteArray password = "right";
        const std::string hash = OwnerLock::HashOf(password);
        OwnerLock a(Files), b(Files);
        QVERIFY(a.ChangeHash(hash));
        b.Load();
        QVERIFY(a.IsSet() && b.IsSet());
        const auto wrong = [](OwnerLock& lock) { return lock.StartCheck() && lock.FinishCheck(false) == OwnerLock::Result::Wrong; };
        QVERIFY(wrong(a));
        QVERIFY(wrong(b));
        QVERIFY(!b.LockedOut() && !a.LockedOut());
        QVERIFY(wrong(a));
        QVERIFY(a.LockedOut());
        QVERIFY(b.LockedOut());
        QVERIFY(!b.StartCheck());
        QVERIFY(b.SecondsLocked() > 25 && b.SecondsLocked() <= 30);
        OwnerLock c(Files);
        c.Load();
        QVERIFY(c.LockedOut());
    }

    // Copies that count a wrong password at the same moment lose neither try.
    void wrongTriesCountedByCopiesAtOnce()
    {
        QByteArray password = "right";
        OwnerLock owner(Files);
        QVERIFY(owner.ChangeHash(OwnerLock::HashOf(password)));
        for (int round = 0; round < 100; ++round) {
            QFile::remove(owner.LockOutFile());
            int go[2];
            QCOMPARE(::pipe(go), 0);
            pid_t children[2];
            for (pid_t& child : children) {
                child = fork();
                if (child == 0) {
                    ::close(go[1]);
                    OwnerLock lock(Files);
                    lock.Load();
                    char c;
                    // Both wait for the end of the pipe, then count at once.
                    const bool counted = lock.StartCheck() && ::read(go[0], &c, 1) == 0
                                      && lock.FinishCheck(false) == OwnerLock::Result::Wrong;
                    _exit(counted ? 0 : 1);
                }
            }
            ::close(go[0]);
            ::close(go[1]);
            for (const pid_t child : children) {
                int status = -1;
                QCOMPARE(::waitpid(child, &status, 0), child);
                QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            QFile file(owner.LockOutFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            QVERIFY2(text == "until=0\nwrong=2\n", qPrintable(QString("round %1: %2").arg(round).arg(QString(text))));
        }
    }

    // The lock-out file holds numbers of its own: anything else is no lock-out, and no end lies beyond 30 s.
    void lockOutFileRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("seconds"); // locked for
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QTest::newRow("ten seconds") << "until=" + QByteArray::number(now + 10000) + "\nwrong=0\n" << 10;
        QTest::newRow("an hour") << "until=" + QByteArray::number(now + 3600000) + "\nwrong=0\n" << 30;
        QTest::newRow("past any date") << "until=" + QByteArray(30, '9') + "\nwrong=0\n" << 30;
        QTest::newRow("over") << "until=" + QByteArray::number(now - 1000) + "\nwrong=2\n" << 0;
        QTest::newRow("a sign") << "until=+" + QByteArray::number(now + 10000) + "\nwrong=0\n" << 0;
        QTest::newRow("more wrong tries than any count") << "until=" + QByteArray::number(now + 10000) + "\nwrong=9\n" << 0;
        QTest::newRow("a line missing") << "until=" + QByteArray::number(now + 10000) + "\n" << 0;
        QTest::newRow("binary") << QByteArray("\0\xff\n\n", 4) << 0;
    }
    void lockOutFileRead()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, seconds);
        OwnerLock lock(Files);
        WriteFile(lock.LockOutFile(), text);
        lock.Load();
        QVERIFY(qAbs(lock.SecondsLocked() - seconds) <= 1);
        QCOMPARE(lock.LockedOut(), seconds > 0);
    }
};

QTEST_MAIN(TestState)
#include "tst_state.moc"
