// The turn cycle and its state file, without a window: the views are
// recording stand-ins.
#include "Schedules.h"
#include "app/CycleFiles.h"
#include "app/TurnCycle.h"
#include "store/UserFile.h"
#include "store/CycleState.h"
#include "store/Setup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace {
CycleState State(const TSchedRec& schedule, int entry, int round, int ticks, int extra, qint64 msLeft)
{
    CycleState s;
    s.Schedule = schedule;
    s.Entry = entry;
    s.Round = round;
    s.Ticks = ticks;
    s.ExtraMinutes = extra;
    s.MsLeft = msLeft;
    return s;
}

// The state file of the test running now, in a folder made anew for each.
CycleStateFile StateFile{QString()};

QString StateFolder()
{
    return QFileInfo(StateFile.Path()).path();
}

// The state file, without the line that holds when the turn began.
QByteArray FileText()
{
    QFile f(StateFile.Path());
    QByteArray text = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const qsizetype started = text.indexOf("\nstarted=");
    if (started >= 0) text.remove(started, text.indexOf('\n', started + 1) - started);
    return text;
}

void WriteFile(const QByteArray& text)
{
    QDir().mkpath(StateFolder());
    QFile f(StateFile.Path());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

bool Same(const CycleState& a, const CycleState& b)
{
    return std::memcmp(&a.Schedule, &b.Schedule, sizeof(TSchedRec)) == 0 && a.Entry == b.Entry && a.Round == b.Round
        && a.Ticks == b.Ticks && a.ExtraMinutes == b.ExtraMinutes && a.MsLeft == b.MsLeft && a.Paused == b.Paused
        && a.StartedAt == b.StartedAt;
}

const QByteArray kValid = "Rotapass 97 cycle state 1\nname=Evening\nrepeat=2\nturn=10 Anna\nturn=5 Ben\n"
                          "entry=2\nround=1\nticks=3\nextra=5\nmsleft=500000\n";
}

Q_DECLARE_METATYPE(TSchedRec)

class TestTurnCycle : public QObject {
    Q_OBJECT
    QTemporaryDir state;
    std::unique_ptr<TurnCycle> cycle;
    QStringList views;        // what the cycle asked of its views, in order
    QString failing;          // the view that throws, if any
    std::function<void()> inNotice; // runs while a notice is up
    bool holdNotices = false; // notices stay up until answered by the test
    quint64 heldNotice = 0;
    TurnClock::Clock::time_point now = TurnClock::Clock::now();
    std::vector<TurnRecord> records; // the record of turns
    // The wall clock goes with now, from this moment.
    const QDateTime wallStart{QDate(2026, 12, 14), QTime(17, 0), Qt::OffsetFromUTC, 3600};

    void View(const QString& what)
    {
        views << what;
        if (failing == "bad_alloc " + what) throw std::bad_alloc();
        if (failing == what) throw std::runtime_error(what.toStdString());
    }

    // Ticks until a notice comes; the tick that brought it, or 0.
    int TicksToNotice(int limit)
    {
        const qsizetype before = views.filter("notice").size();
        for (int tick = 1; tick <= limit; ++tick) {
            cycle->MyTimerTimer();
            if (views.filter("notice").size() != before) return tick;
        }
        return 0;
    }

    QString LastNotice() const
    {
        const QStringList notices = views.filter("notice");
        return notices.isEmpty() ? QString() : notices.last();
    }

    // The owner's commands, for the turn running now.
    void Next() { cycle->NextTurn(cycle->Token()); }
    void AddFive() { cycle->AddMinutes(cycle->Token(), 5); }
    void Pause() { cycle->Pause(cycle->Token()); }
    void Continue() { cycle->Continue(cycle->Token()); }

    // A run ended as a crash or a kill ends it: the files stay as they were.
    std::optional<CycleState> Crash()
    {
        cycle.reset();
        return StateFile.Load();
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    }
    void init()
    {
        StateFile = CycleStateFile(state.path() + "/rotapass/cycle.state");
        QDir(StateFolder()).removeRecursively();
        views.clear();
        failing.clear();
        inNotice = nullptr;
        holdNotices = false;
        heldNotice = 0;
        cycle = std::make_unique<TurnCycle>();
        cycle->Now = [this] { return now; };
        records.clear();
        const auto nowAtStart = now;
        cycle->WallNow = [this, nowAtStart] {
            return wallStart.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(now - nowAtStart).count());
        };
        TurnCycle::Store& keep = cycle->Keep;
        keep.Save = [this](const CycleState& s) {
            if (failing == "disk") return false;
            return StateFile.Save(s);
        };
        keep.Clear = [] { StateFile.Clear(); };
        keep.Record = [this](const TurnRecord& r) {
            records.push_back(r);
            return true;
        };
        keep.RecordOnce = [this](const TurnRecord& r) {
            if (!records.empty() && FormatTurnRecord(records.back()) == FormatTurnRecord(r)) return true;
            records.push_back(r);
            return true;
        };
        TurnCycle* c = cycle.get();
        // The words are the views' own; these are the program's.
        connect(c, &TurnCycle::NoticeRequested, c, [this, c](const TurnChange& change) {
            const QString line1 = change.Ended.isEmpty() ? "It is now the turn for " + change.Next + "." : "Time is up for " + change.Ended + ".";
            const QString line2 = change.Ended.isEmpty() ? QString()
                                  : change.Complete      ? QString("Rotapass has completed its cycle.")
                                                         : "It is now the turn for " + change.Next + ".";
            View("notice " + line1 + "|" + line2);
            if (inNotice) std::exchange(inNotice, nullptr)();
            if (holdNotices) heldNotice = change.Notice;
            else c->Acknowledge(change.Notice);
        });
        connect(c, &TurnCycle::PutAwayRequested, c, [this] { View("away"); });
        connect(c, &TurnCycle::Completed, c, [this] { View("close"); });
        connect(c, &TurnCycle::WarnTurnEnding, c, [this] { View("warn"); });
        connect(c, &TurnCycle::Changed, c, [this] {
            if (failing == "changed") throw std::runtime_error("changed");
        });
    }
    void cleanup()
    {
        cycle.reset();
    }

    // The road of one turn, as the views see it.
    void turnOverAsksTheViewsInOrder()
    {
        QVERIFY(cycle->Activate(Schedule({{"Anna", 1}, {"Ben", 1}}, 1)));
        QCOMPARE(views, (QStringList{"notice It is now the turn for Anna.|", "away"}));
        QVERIFY(cycle->Timing());
        QCOMPARE(cycle->Timer().interval(), 30000);
        QCOMPARE(cycle->Timer().timerType(), Qt::PreciseTimer);
        views.clear();
        QCOMPARE(TicksToNotice(5), 2);
        QCOMPARE(views, (QStringList{"notice Time is up for Anna.|It is now the turn for Ben.", "away"}));
        QCOMPARE(cycle->Entry(), 2);
        QCOMPARE(cycle->Ticks(), 0);
        QVERIFY(cycle->Timing());
        views.clear();
        QCOMPARE(TicksToNotice(5), 2);
        QCOMPARE(views, (QStringList{"notice Time is up for Ben.|Rotapass has completed its cycle.", "away", "close"}));
        QVERIFY(!cycle->Running());
        QVERIFY(!cycle->Timer().isActive());
        QVERIFY(!QFile::exists(StateFile.Path()));
    }

    // The timer is stopped while a turn-over notice is up, so no tick is counted meanwhile.
    void noTickWhileTheNoticeIsUp()
    {
        cycle->Activate(Schedule({{"Anna", 1}, {"Ben", 1}}, 1));
        bool timing = true;
        inNotice = [&] { timing = cycle->Timer().isActive() || cycle->Timing(); };
        Next();
        QVERIFY(!timing);
    }

    // Whatever a view or the disk does at a turn's end, the notice shows and the timer goes on.
    void turnOverSurvivesFailures_data()
    {
        QTest::addColumn<QString>("fails");
        QTest::addColumn<bool>("throws");
        QTest::newRow("notice: out of memory") << "bad_alloc notice Time is up for Anna.|It is now the turn for Ben." << true;
        QTest::newRow("the status views") << "changed" << true;
        QTest::newRow("putting away") << "away" << true;
        QTest::newRow("the state file cannot be written") << "disk" << false;
    }
    void turnOverSurvivesFailures()
    {
        QFETCH(QString, fails);
        QFETCH(bool, throws);
        cycle->Activate(Schedule({{"Anna", 1}, {"Ben", 3}}, 1));
        cycle->MyTimerTimer();
        failing = fails;
        if (throws) QVERIFY_THROWS_EXCEPTION(std::exception, cycle->MyTimerTimer());
        else cycle->MyTimerTimer();
        QCOMPARE(LastNotice(), "notice Time is up for Anna.|It is now the turn for Ben.");
        QCOMPARE(records.size(), size_t(1));
        // Answered (by hand where the notice failed), it starts the next turn, which runs its full length.
        failing.clear();
        if (cycle->AwaitingNotice()) cycle->Acknowledge(2);
        QVERIFY(cycle->Timing());
        QCOMPARE(cycle->Entry(), 2);
        QCOMPARE(cycle->Ticks(), 0);
        QCOMPARE(TicksToNotice(10), 6);
        QCOMPARE(LastNotice(), "notice Time is up for Ben.|Rotapass has completed its cycle.");
    }

    // A failing timer tick is reported by the view, and the timer keeps running.
    void failedTickIsReported()
    {
        int reported = 0;
        connect(cycle.get(), &TurnCycle::Failed, this, [&] {
            try {
                throw;
            } catch (const std::bad_alloc&) {
                ++reported;
            }
        });
        cycle->SetTickInterval(1);
        cycle->Activate(Schedule({{"Anna", 0}, {"Ben", 65535}}, 1));
        failing = "bad_alloc changed";
        connect(cycle.get(), &TurnCycle::Changed, this, [this] { View("changed"); });
        QTRY_COMPARE(reported, 1);
        QVERIFY(cycle->Timing());
        QCOMPARE(cycle->Entry(), 2);
    }

    // Stopped, the cycle takes no tick: neither from its timer nor one already on its way.
    void stopEndsEverything()
    {
        cycle->Activate(Schedule({{"Anna", 1}, {"Ben", 1}}, 1));
        cycle->MyTimerTimer();
        QVERIFY(QFile::exists(StateFile.Path()));
        const TurnToken turn = cycle->Token();
        cycle->Stop(turn);
        QVERIFY(!cycle->Timer().isActive());
        QVERIFY(!QFile::exists(StateFile.Path()));
        views.clear();
        for (int i = 0; i < 3; ++i) cycle->MyTimerTimer();
        cycle->NextTurn(turn);
        cycle->AddMinutes(turn, 5);
        QCOMPARE(views, QStringList());
        QVERIFY(!QFile::exists(StateFile.Path()));
    }

    // Closed while a notice is up: nothing of the cycle comes into force after it.
    void stoppedDuringNotice_data()
    {
        QTest::addColumn<bool>("activation");
        QTest::newRow("activation notice") << true;
        QTest::newRow("turn-over notice") << false;
    }
    void stoppedDuringNotice()
    {
        QFETCH(bool, activation);
        if (!activation) cycle->Activate(Schedule({{"Anna", 1}, {"Ben", 1}}, 1));
        views.clear();
        inNotice = [this] { cycle->Close(); };
        if (activation) cycle->Activate(Schedule({{"Anna", 1}, {"Ben", 1}}, 1));
        else Next();
        QVERIFY(!views.contains("away"));
        QVERIFY(!cycle->Timer().isActive());
        QVERIFY(!QFile::exists(StateFile.Path()));
    }

    // Kept on every change: activation, tick, extension, turn over; gone at the end.
    void stateFollowsEveryChange()
    {
        cycle->Activate(Schedule({{"Anna", 2}, {"Ben", 1}}, 1, "Evening club"));
        QCOMPARE(FileText(), "Rotapass 97 cycle state 1\nname=Evening%20club\nrepeat=1\nturn=2 Anna\nturn=1 Ben\n"
                             "entry=1\nround=1\nticks=0\nextra=0\nmsleft=120000\n");
        now += std::chrono::seconds(30);
        cycle->MyTimerTimer();
        QVERIFY(FileText().endsWith("entry=1\nround=1\nticks=1\nextra=0\nmsleft=90000\n"));
        AddFive();
        QVERIFY(FileText().endsWith("entry=1\nround=1\nticks=1\nextra=5\nmsleft=390000\n"));
        // While its notice is up, the next turn waits, saved before the notice came.
        QByteArray duringNotice;
        inNotice = [&] { duringNotice = FileText(); };
        Next();
        QVERIFY2(duringNotice.endsWith("entry=2\nround=1\nticks=0\nextra=0\nmsleft=60000\nwaiting=1\n"), duringNotice);
        QVERIFY(FileText().endsWith("entry=2\nround=1\nticks=0\nextra=0\nmsleft=60000\n"));
        // Killed during the last notice: nothing is left to resume.
        bool keptDuringLastNotice = true;
        inNotice = [&] { keptDuringLastNotice = QFile::exists(StateFile.Path()); };
        Next();
        QVERIFY(!keptDuringLastNotice);
        QVERIFY(!QFile::exists(StateFile.Path()));
    }

    // Saved and read back, a cycle goes on where it stood, whatever became of the schedule file.
    void restoreGoesOnWhereItStood()
    {
        cycle->Activate(Schedule({{"Anna", 10}, {"Ben", 5}, {"Carl", 1}}, 2));
        Next();
        for (int i = 0; i < 3; ++i) cycle->MyTimerTimer();
        now += std::chrono::seconds(100);
        AddFive();
        const CycleState before = cycle->Snapshot();
        cycle.reset(); // as a crash would end it: the file stays
        const std::optional<CycleState> saved = StateFile.Load();
        QVERIFY(saved);
        QVERIFY(Same(*saved, before));
        QCOMPARE(saved->MsLeft, qint64(10 * 60000 - 100000));

        init();
        QVERIFY(cycle->Restore(*saved));
        QCOMPARE(views, QStringList{"away"});
        QVERIFY(cycle->Timing());
        QCOMPARE(cycle->Entry(), 2);
        QCOMPARE(cycle->Round(), 1);
        QCOMPARE(cycle->Ticks(), 3);
        QCOMPARE(cycle->Extension(), 5);
        QCOMPARE(cycle->TimeLeft(), std::chrono::milliseconds(500000));
        const TurnStatus s = cycle->Status();
        QCOMPARE(s.User, "Ben");
        QCOMPARE(s.MinutesLeft, 9);
        QCOMPARE(s.Turns, 3);
        QCOMPARE(s.Rounds, 2);
        QCOMPARE(TicksToNotice(100), 20 - 3);
        QCOMPARE(LastNotice(), "notice Time is up for Ben.|It is now the turn for Carl.");
    }

    // Every turn that ends goes into the record once: when it began and ended
    // by the wall clock, its minutes as planned, as used (pauses not counted)
    // and as added, and how it ended.
    void turnsAreRecorded_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("used");
        QTest::addColumn<qint64>("added");
        QTest::addColumn<QString>("ended");
        QTest::addColumn<int>("startSecs"); // after 17:00
        QTest::addColumn<int>("endSecs");
        QTest::newRow("time up") << "time up" << qint64(10) << qint64(0) << kEndedTimeUp << 0 << 600;
        QTest::newRow("next turn") << "next turn" << qint64(4) << qint64(0) << kEndedNextTurn << 0 << 210;
        QTest::newRow("paused for two hours") << "paused" << qint64(3) << qint64(0) << kEndedNextTurn << 0 << 7380;
        QTest::newRow("extended") << "extended" << qint64(15) << qint64(5) << kEndedTimeUp << 0 << 900;
        QTest::newRow("program closed") << "closed" << qint64(1) << qint64(0) << kEndedClosed << 0 << 60;
        QTest::newRow("closed during its notice") << "closed in notice" << qint64(10) << qint64(0) << kEndedTimeUp << 0 << 600;
        QTest::newRow("cycle stopped") << "stopped" << qint64(1) << qint64(0) << kEndedStopped << 0 << 60;
        QTest::newRow("another schedule") << "replaced" << qint64(1) << qint64(0) << kEndedReplaced << 0 << 60;
        QTest::newRow("resumed after a crash") << "resumed" << qint64(3) << qint64(0) << kEndedNextTurn << 0 << 3660;
    }
    void turnsAreRecorded()
    {
        QFETCH(QString, action);
        QFETCH(qint64, used);
        QFETCH(qint64, added);
        QFETCH(QString, ended);
        QFETCH(int, startSecs);
        QFETCH(int, endSecs);
        using std::chrono::seconds;
        const TSchedRec schedule = Schedule({{"Anna", 10}, {"Ben", 5}}, 1, "Evening, late");
        cycle->Activate(schedule);
        const auto ticks = [this](int n) {
            for (int i = 0; i < n; ++i) {
                now += seconds(30);
                cycle->MyTimerTimer();
            }
        };
        if (action == "time up") ticks(20);
        if (action == "next turn") {
            now += seconds(210);
            Next();
        }
        if (action == "paused") {
            now += seconds(120);
            Pause();
            now += std::chrono::hours(2);
            Continue();
            now += seconds(60);
            Next();
        }
        if (action == "extended") {
            AddFive();
            ticks(30);
        }
        now += seconds(action == "closed" || action == "stopped" || action == "replaced" ? 60 : 0);
        if (action == "closed") cycle->Close();
        if (action == "stopped") cycle->Stop(cycle->Token());
        if (action == "replaced") cycle->Activate(Schedule({{"Carl", 5}}, 1));
        if (action == "closed in notice") {
            inNotice = [this] { cycle->Close(); };
            ticks(20);
        }
        if (action == "resumed") {
            ticks(4);
            cycle.reset(); // as a crash ends it
            const std::optional<CycleState> saved = StateFile.Load();
            QVERIFY(saved);
            init(); // the wall clock starts at 17:00 again; an hour goes by before the resume
            now += std::chrono::hours(1);
            QVERIFY(cycle->Restore(*saved));
            now += seconds(60);
            Next();
        }
        QCOMPARE(records.size(), size_t(1));
        const TurnRecord& r = records[0];
        QCOMPARE(r.User, "Anna");
        QCOMPARE(r.Schedule, "Evening, late");
        QCOMPARE(r.Planned, qint64(10));
        QCOMPARE(r.Used, used);
        QCOMPARE(r.Added, added);
        QCOMPARE(r.Ended, ended);
        QCOMPARE(r.Start, wallStart.addSecs(startSecs));
        QCOMPARE(r.End, wallStart.addSecs(endSecs));
        QVERIFY(!FormatTurnRecord(r).isEmpty());
    }

    // A turn cut off by a crash and not taken up again ended where its state last stood.
    void notResumedTurn()
    {
        CycleState s = State(Schedule({{"Anna", 10}, {"Ben", 5}}, 1), 1, 1, 6, 5, 720000);
        const QDateTime now(QDate(2026, 12, 15), QTime(9, 0), Qt::OffsetFromUTC, 3600);
        s.StartedAt = wallStart.toSecsSinceEpoch();
        TurnRecord r = *TurnCycle::NotResumed(s, now);
        QCOMPARE(r.Start, wallStart);
        QCOMPARE(r.End, wallStart.addSecs(180));
        QCOMPARE(r.Used, qint64(3));
        QCOMPARE(r.Added, qint64(5));
        QCOMPARE(r.Ended, kEndedNotResumed);
        // Not known (saved before the start was kept), or ahead of now: the turn ended now.
        for (const QDateTime& start : {QDateTime(), now.addSecs(1), QDateTime(QDate(9999, 12, 31), QTime(23, 0), Qt::UTC)}) {
            s.StartedAt = start.isValid() ? start.toSecsSinceEpoch() : 0;
            r = *TurnCycle::NotResumed(s, now);
            QCOMPARE(r.Start, now.addSecs(-180));
            QCOMPARE(r.End, now);
        }
        // A turn that had not begun is owed no record.
        s.Waiting = true;
        QVERIFY(!TurnCycle::NotResumed(s, now));
    }

    // The clock never shows more than the remaining ticks take.
    void timeLeftOfSavedState_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<qint64>("msLeft");
        QTest::addColumn<qint64>("shown");
        QTest::newRow("as saved") << 4 << qint64(450000) << qint64(450000);
        QTest::newRow("more than the ticks hold") << 18 << qint64(300000) << qint64(60000);
        QTest::newRow("none left by the clock") << 19 << qint64(0) << qint64(0);
    }
    void timeLeftOfSavedState()
    {
        QFETCH(int, ticks);
        QFETCH(qint64, msLeft);
        const CycleState s = State(Schedule({{"Anna", 10}}, 1), 1, 1, ticks, 0, msLeft);
        QVERIFY(CycleStateValid(s));
        QTEST(TurnCycle::TimeLeftOf(s), "shown");
    }

    // Names of any bytes, at their longest, round-trip exactly and never break a line.
    void namesRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("user");
        QTest::newRow("settings lines") << QByteArray("Evening\n[Misc]\nHide It=Yes") << QByteArray("Anna\r\nB=1");
        QTest::newRow("NUL") << QByteArray("Eve\0ning", 8) << QByteArray("\0", 1);
        QTest::newRow("blanks and tabs at the ends") << QByteArray(" \tEvening \t") << QByteArray(" Anna ");
        QTest::newRow("percent signs") << QByteArray("100% %41 %%") << QByteArray("%1");
        QTest::newRow("8-bit and control bytes") << QByteArray("\xe9t\xe9\x7f\x01\xff") << QByteArray("J\xfcrgen");
        QTest::newRow("longest") << QByteArray(100, '\n') << QByteArray(25, ' ');
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void namesRoundTrip()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, user);
        const CycleState s = State(Schedule({{user.toStdString(), 3}, {"Ben", 1}}, 1, name.toStdString()), 1, 1, 0, 0, 180000);
        const std::string text = FormatCycleState(s);
        QVERIFY(!text.empty());
        QCOMPARE(std::count(text.begin(), text.end(), '\n'), 10);
        QVERIFY(text.find('\0') == std::string::npos && text.find('\r') == std::string::npos);
        const std::optional<CycleState> read = ParseCycleState(text);
        QVERIFY(read);
        QVERIFY(Same(*read, s));
        QVERIFY(StateFile.Save(s));
        const std::optional<CycleState> loaded = StateFile.Load();
        QVERIFY(loaded && Same(*loaded, s));
    }

    // Every value read back lies where a running cycle can put it; anything else is refused and removed.
    void damagedStateRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        const auto with = [](const char* from, const char* to) { return QByteArray(kValid).replace(from, to); };
        QTest::newRow("time left past 32 bits") << with("msleft=500000", "msleft=2147483647000");
        QTest::newRow("time left past 64 bits") << with("msleft=500000", "msleft=99999999999999999999");
        QTest::newRow("time left beyond the turn") << with("msleft=500000", "msleft=600001");
        QTest::newRow("negative time left") << with("msleft=500000", "msleft=-1");
        QTest::newRow("ticks past the turn") << with("ticks=3", "ticks=20");
        QTest::newRow("ticks past 32 bits") << with("ticks=3", "ticks=4294967299");
        QTest::newRow("extension past the bound") << with("extra=5", "extra=65536");
        QTest::newRow("round past the repeats") << with("round=1", "round=3");
        QTest::newRow("round 0") << with("round=1", "round=0");
        QTest::newRow("turn 0") << with("entry=2", "entry=0");
        QTest::newRow("turn past the turns") << with("entry=2", "entry=3");
        QTest::newRow("no turns") << with("turn=10 Anna\nturn=5 Ben\n", "").replace("entry=2", "entry=1");
        QByteArray many = kValid;
        many.replace("turn=5 Ben\n", QByteArray("turn=5 Ben\n").repeated(100));
        QTest::newRow("101 turns") << many;
        QTest::newRow("minutes past 16 bits") << with("turn=10 Anna", "turn=65536 Anna");
        QTest::newRow("repeat count past 16 bits") << with("repeat=2", "repeat=65536");
        QTest::newRow("user name of 26") << with("Anna", "AnnaAnnaAnnaAnnaAnnaAnnaAn");
        QTest::newRow("schedule name of 101") << with("name=Evening", "name=" + QByteArray(101, 'E'));
        QTest::newRow("raw blank in a name") << with("name=Evening", "name=Evening club");
        QTest::newRow("raw 8-bit byte") << with("name=Evening", "name=\xe9");
        QTest::newRow("lower-case escape") << with("name=Evening", "name=%0a");
        QTest::newRow("escape of a plain character") << with("name=Evening", "name=%41");
        QTest::newRow("cut escape") << with("name=Evening", "name=Eve%2");
        QTest::newRow("leading zero") << with("entry=2", "entry=02");
        QTest::newRow("plus sign") << with("entry=2", "entry=+2");
        QTest::newRow("turn without name") << with("turn=5 Ben", "turn=5");
        QTest::newRow("CR LF line ends") << QByteArray(kValid).replace("\n", "\r\n");
        QTest::newRow("last line cut") << kValid.chopped(1);
        QTest::newRow("another version") << with("state 1", "state 2");
        QTest::newRow("keys in another order") << with("ticks=3\nextra=5", "extra=5\nticks=3");
        QTest::newRow("a line more") << kValid + "\n";
        QTest::newRow("key missing") << with("round=1\n", "");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("too large") << kValid + QByteArray(20000, '\n');
        QTest::newRow("paused=0") << kValid + "paused=0\n";
        QTest::newRow("paused twice") << kValid + "paused=1\npaused=1\n";
        QTest::newRow("paused before the time left") << with("msleft=500000\n", "paused=1\nmsleft=500000\n");
    }
    void damagedStateRefused()
    {
        QFETCH(QByteArray, text);
        QVERIFY(ParseCycleState(kValid.toStdString()));
        QVERIFY(!ParseCycleState(text.toStdString()));
        WriteFile(text);
        QVERIFY(!StateFile.Load());
        QVERIFY(!QFile::exists(StateFile.Path()));
    }

    // Only a plain file of this account is read; a link is removed, never followed.
    void onlyPlainFilesRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a valid state") << "link";
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
    }
    void onlyPlainFilesRead()
    {
        QFETCH(QString, kind);
        QDir().mkpath(StateFolder());
        const QString elsewhere = state.path() + "/elsewhere";
        QFile f(elsewhere);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kValid);
        f.close();
        const QByteArray path = QFile::encodeName(StateFile.Path());
        if (kind == "link") QVERIFY(QFile::link(elsewhere, StateFile.Path()));
        if (kind == "folder") QVERIFY(QDir().mkdir(StateFile.Path()));
        if (kind == "pipe") QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        QVERIFY(!StateFile.Load());
        if (kind != "folder") QVERIFY(!QFileInfo(StateFile.Path()).exists() && !QFileInfo(StateFile.Path()).isSymLink());
        QCOMPARE(FileText().isEmpty(), true);
        QVERIFY(QFile::exists(elsewhere));
    }

    // A save replaces a link with a file of its own, and writes into no folder of another account.
    void saveFollowsNoLink()
    {
        const TSchedRec r = Schedule({{"Anna", 10}}, 1);
        QDir().mkpath(StateFolder());
        const QString elsewhere = state.path() + "/elsewhere";
        QFile f(elsewhere);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("theirs");
        f.close();
        QVERIFY(QFile::link(elsewhere, StateFile.Path()));
        QVERIFY(StateFile.Save(State(r, 1, 1, 0, 0, 600000)));
        QVERIFY(!QFileInfo(StateFile.Path()).isSymLink());
        QVERIFY(StateFile.Load());
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), "theirs");

        const QByteArray dir = QFile::encodeName(StateFolder());
        if (::chown(dir.constData(), 65534, 65534) != 0) QSKIP("needs root to hand the folder to another account");
        const auto giveBack = qScopeGuard([&] { QVERIFY(::chown(dir.constData(), ::geteuid(), ::getegid()) == 0); });
        QVERIFY(!StateFile.Save(State(r, 1, 1, 0, 0, 300000)));
        QCOMPARE(StateFile.Load()->MsLeft, qint64(600000));
    }

    // The writer refuses a state no cycle can be in, instead of writing what cannot be read.
    void writerRefusesInvalidState()
    {
        const TSchedRec r = Schedule({{"Anna", 10}}, 1);
        QVERIFY(!FormatCycleState(State(r, 1, 1, 0, 0, 600000)).empty());
        QVERIFY(FormatCycleState(State(r, 2, 1, 0, 0, 0)).empty());
        QVERIFY(FormatCycleState(State(r, 1, 2, 0, 0, 0)).empty());
        QVERIFY(FormatCycleState(State(r, 1, 1, 20, 0, 0)).empty());
        QVERIFY(FormatCycleState(State(r, 1, 1, 0, 0, 600001)).empty());
        QVERIFY(!StateFile.Save(State(r, 1, 1, 0, 0, 600001)));
        QVERIFY(!QFile::exists(StateFile.Path()));
        QVERIFY(!cycle->Restore(State(r, 1, 1, 0, -5, 0)));
        QVERIFY(!cycle->Running());
    }

    // The state file is the account's own: its folder and the file are closed to others.
    void stateFileIsPrivate()
    {
        cycle->Activate(Schedule({{"Anna", 10}}, 1));
        QCOMPARE(QFileInfo(StateFolder()).permissions() & 0x0077, QFile::Permissions());
        QCOMPARE(QFileInfo(StateFile.Path()).permissions() & 0x0077, QFile::Permissions());
    }

    void stateDirFollowsTheRules_data()
    {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("dir");
        QTest::newRow("set") << QByteArray("/var/tmp/st/") << "/var/tmp/st/rotapass";
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.local/state/rotapass";
        QTest::newRow("relative, ignored") << QByteArray("state") << QDir::homePath() + "/.local/state/rotapass";
    }
    void stateDirFollowsTheRules()
    {
        QFETCH(QByteArray, xdg);
        const auto restore = qScopeGuard([this] { qputenv("XDG_STATE_HOME", state.path().toLocal8Bit()); });
        qputenv("XDG_STATE_HOME", xdg);
        QTEST(Setup::ForProgram("/usr/bin/rotapass").StateFolder, "dir");
    }

    // A turn of the longest stored length, extended, keeps a positive time left and resumes.
    void longestTurnKept()
    {
        cycle->Activate(Schedule({{"Anna", 65535}, {"Ben", 1}}, 1));
        for (int i = 0; i < 3; ++i) AddFive();
        cycle->MyTimerTimer();
        const std::optional<CycleState> saved = StateFile.Load();
        QVERIFY(saved);
        QCOMPARE(saved->MsLeft, qint64(65550) * 60000);
        init();
        QVERIFY(cycle->Restore(*saved));
        QCOMPARE(cycle->Status().MinutesLeft, 65550);
    }

    // Extensions stop at their bound; the turn stays one the file can hold.
    void extensionsBounded()
    {
        QVERIFY(cycle->Restore(State(Schedule({{"Anna", 65535}}, 1), 1, 1, 0, kMaxExtraMinutes - 10, 0)));
        for (int i = 0; i < 4; ++i) AddFive();
        QCOMPARE(cycle->Extension(), kMaxExtraMinutes);
        QVERIFY(CycleStateValid(cycle->Snapshot()));
        QVERIFY(StateFile.Load());
    }

    // In a schedule repeated without end, the round count stops at its top instead of overflowing.
    void endlessRoundsStayInRange()
    {
        QVERIFY(cycle->Restore(State(Schedule({{"Anna", 1}, {"Ben", 1}}, 0), 2, INT_MAX, 1, 0, 30000)));
        QCOMPARE(TicksToNotice(5), 1);
        QCOMPARE(LastNotice(), "notice Time is up for Ben.|It is now the turn for Anna.");
        QCOMPARE(cycle->Round(), INT_MAX);
        QCOMPARE(cycle->Entry(), 1);
        const std::optional<CycleState> saved = StateFile.Load();
        QVERIFY(saved && saved->Round == INT_MAX);
    }

    // A schedule without turns is refused; a running cycle stays as it was.
    void scheduleWithoutTurnsRefused()
    {
        QVERIFY(!cycle->Activate(Schedule({}, 1)));
        QVERIFY(!cycle->Running());
        QVERIFY(!QFile::exists(StateFile.Path()));
        cycle->Activate(Schedule({{"Anna", 1}}, 1));
        QVERIFY(!cycle->Activate(Schedule({}, 1)));
        QCOMPARE(cycle->UserName(1), "Anna");
        QVERIFY(cycle->Timing());
    }

    // Paused at any point of a turn, the clock stands to the millisecond and no
    // tick counts; Continue goes on with exactly the time left, and the turn
    // ends when that time has run out.
    void pauseStopsTheClock_data()
    {
        QTest::addColumn<int>("at"); // ms into a turn of 10 minutes
        QTest::addColumn<int>("firstPeriod");
        QTest::newRow("at its start") << 0 << 30000;
        QTest::newRow("mid-period") << 45000 << 15000;
        QTest::newRow("right on a tick") << 30000 << 30000;
        QTest::newRow("a millisecond before a tick") << 59999 << 1;
        QTest::newRow("in its last second") << 599500 << 500;
    }
    void pauseStopsTheClock()
    {
        QFETCH(int, at);
        QFETCH(int, firstPeriod);
        const auto start = now;
        cycle->Activate(Schedule({{"Anna", 10}, {"Ben", 1}}, 1));
        for (int tick = 1; tick <= at / 30000; ++tick) {
            now = start + std::chrono::milliseconds(tick * 30000);
            cycle->MyTimerTimer();
        }
        now = start + std::chrono::milliseconds(at);
        const int ticks = cycle->Ticks();
        const std::chrono::milliseconds left(600000 - at);
        Pause();
        QVERIFY(cycle->Paused());
        QVERIFY(cycle->Timing());
        QVERIFY(!cycle->Timer().isActive());
        QVERIFY(FileText().endsWith("msleft=" + QByteArray::number(600000 - at) + "\npaused=1\n"));
        now += std::chrono::hours(5);
        for (int i = 0; i < 30; ++i) cycle->MyTimerTimer();
        QCOMPARE(cycle->Ticks(), ticks);
        QCOMPARE(cycle->TimeLeft(), left);
        QVERIFY(cycle->Status().Paused);
        QCOMPARE(cycle->Status().MsLeft, left.count());
        QCOMPARE(LastNotice(), "notice It is now the turn for Anna.|");

        now += std::chrono::minutes(1);
        Continue();
        QVERIFY(!cycle->Paused());
        QVERIFY(!FileText().contains("paused"));
        QCOMPARE(cycle->TimeLeft(), left);
        QVERIFY(cycle->Timer().isActive());
        QCOMPARE(cycle->Timer().interval(), firstPeriod);
        now += std::chrono::milliseconds(100);
        QCOMPARE(cycle->TimeLeft(), left - std::chrono::milliseconds(100));
        QCOMPARE(TicksToNotice(40), 20 - ticks);
        QCOMPARE(LastNotice(), "notice Time is up for Anna.|It is now the turn for Ben.");
    }

    // The short first period after Continue is followed by full ones.
    void fullPeriodsAfterTheFirst()
    {
        cycle->SetTickInterval(200);
        const auto start = now;
        cycle->Activate(Schedule({{"Anna", 10}}, 1));
        now = start + std::chrono::milliseconds(30000);
        cycle->MyTimerTimer();
        now = start + std::chrono::milliseconds(59950);
        Pause();
        Continue();
        QCOMPARE(cycle->Timer().interval(), 50);
        QTRY_VERIFY(cycle->Ticks() >= 2);
        QCOMPARE(cycle->Timer().interval(), 200);
        QVERIFY(cycle->Timer().isActive());
    }

    // Next Turn and Add 5 Minutes work on a paused turn; the next turn runs.
    void commandsWhilePaused()
    {
        cycle->Activate(Schedule({{"Anna", 10}, {"Ben", 1}}, 1));
        now += std::chrono::seconds(45);
        cycle->MyTimerTimer();
        Pause();
        AddFive();
        QVERIFY(cycle->Paused());
        QCOMPARE(cycle->TimeLeft(), std::chrono::milliseconds(855000));
        QVERIFY(FileText().endsWith("extra=5\nmsleft=855000\npaused=1\n"));
        now += std::chrono::minutes(3);
        Continue();
        QCOMPARE(cycle->Timer().interval(), 15000);
        QCOMPARE(cycle->TimeLeft(), std::chrono::milliseconds(855000));
        Pause();
        Next();
        QCOMPARE(LastNotice(), "notice Time is up for Anna.|It is now the turn for Ben.");
        QCOMPARE(cycle->Entry(), 2);
        QVERIFY(!cycle->Paused());
        QVERIFY(cycle->Timer().isActive());
        QCOMPARE(cycle->TimeLeft(), std::chrono::milliseconds(60000));
        // Neither while a turn-over notice is up nor after the cycle is there anything to pause.
        inNotice = [this] { Pause(); };
        Next();
        QVERIFY(!cycle->Paused());
        Pause();
        QVERIFY(!cycle->Paused());
    }

    // Killed while paused, the cycle resumes paused, with the time that was left.
    void resumeAfterCrashWhilePaused()
    {
        cycle->Activate(Schedule({{"Anna", 10}, {"Ben", 5}}, 1));
        now += std::chrono::seconds(30);
        cycle->MyTimerTimer();
        now += std::chrono::seconds(20);
        Pause();
        cycle.reset();
        const std::optional<CycleState> saved = StateFile.Load();
        QVERIFY(saved && saved->Paused);
        QCOMPARE(saved->MsLeft, qint64(550000));
        init();
        now += std::chrono::hours(2);
        QVERIFY(cycle->Restore(*saved));
        QCOMPARE(views, QStringList{"away"});
        QVERIFY(cycle->Paused());
        QVERIFY(!cycle->Timer().isActive());
        now += std::chrono::hours(2);
        QCOMPARE(cycle->TimeLeft(), std::chrono::milliseconds(550000));
        QVERIFY(FileText().endsWith("ticks=1\nextra=0\nmsleft=550000\npaused=1\n"));
        Continue();
        QCOMPARE(cycle->Timer().interval(), 10000);
        QCOMPARE(TicksToNotice(40), 19);
    }

    // The warning comes with the tick one minute before the end, and only then.
    // The warning comes on the tick one minute before the turn's end; turns of
    // two minutes or less have none.
    void warningOneMinuteBefore_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("tick"); // 0: none
        QTest::newRow("1 minute: none") << 1 << 0;
        QTest::newRow("2 minutes: none") << 2 << 0;
        QTest::newRow("3 minutes: at 2 minutes") << 3 << 4;
        QTest::newRow("480 minutes") << 480 << 958;
    }
    void warningOneMinuteBefore()
    {
        QFETCH(int, minutes);
        QFETCH(int, tick);
        QCOMPARE(TurnCycle::WarningTick(minutes), qint64(tick));
        cycle->Activate(Schedule({{"Anna", uint16_t(minutes)}, {"Ben", 1}}, 1));
        views.clear();
        int warnedAt = 0;
        for (int t = 1; t <= 2 * minutes && !views.contains("warn"); ++t) {
            cycle->MyTimerTimer();
            if (views.contains("warn")) warnedAt = t;
        }
        QCOMPARE(warnedAt, tick);
        QCOMPARE(views.count("warn"), tick ? 1 : 0);
    }

    // Which notices a schedule brings, after how many ticks each, and whether
    // the cycle is complete then: turn lengths, repeats, an extension and the
    // bounds of a stored schedule.
    void ticksToEachNotice_data()
    {
        QTest::addColumn<TSchedRec>("schedule");
        QTest::addColumn<int>("extraMinutes"); // added in the first turn
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<bool>("complete");
        const QString again = "Time is up for Anna.|It is now the turn for Anna.";
        const QString done = "Time is up for Anna.|Rotapass has completed its cycle.";
        const QString toBen = "Time is up for Anna.|It is now the turn for Ben.";
        const QString benDone = "Time is up for Ben.|Rotapass has completed its cycle.";
        const auto row = [](const char* tag, const TSchedRec& r, int extra, const QList<int>& ticks, const QStringList& notices,
                            bool complete) { QTest::newRow(tag) << r << extra << ticks << notices << complete; };
        row("two turns", Schedule({{"Anna", 1}, {"Ben", 2}}, 1), 0, {2, 4}, {toBen, benDone}, true);
        row("three passes", Schedule({{"Anna", 1}}, 3), 0, {2, 2, 2}, {again, again, done}, true);
        row("zero repeats: without end", Schedule({{"Anna", 1}}, 0), 0, {2, 2, 2, 2}, {again, again, again, again}, false);
        row("0 minutes: first tick", Schedule({{"Anna", 0}, {"Ben", 1}}, 1), 0, {1}, {toBen}, false);
        row("480 minutes", Schedule({{"Anna", 480}, {"Ben", 1}}, 1), 0, {960}, {toBen}, false);
        row("65535 minutes, unsigned", Schedule({{"Anna", 65535}, {"Ben", 1}}, 1), 0, {131070}, {toBen}, false);
        row("5 minutes added", Schedule({{"Anna", 1}, {"Ben", 1}}, 1), 5, {12, 2}, {toBen, benDone}, true);
        TSchedRec longName = Schedule({{std::string(25, 'N'), 1}, {"Ben", 1}}, 1);
        longName.Entries[0].UserName.Length = 40; // longer than a stored name can be
        row("a stored name past 25 characters", longName, 0, {2},
            {"Time is up for " + QString(25, 'N') + ".|It is now the turn for Ben."}, false);
        TSchedRec many = Schedule({}, 1);
        for (auto& e : many.Entries) e.UserName.Assign("U"), e.TurnMinutes = 0;
        many.Entries[99].UserName.Assign("Last");
        many.EntryCount = 150; // more than a schedule holds: the first 100 run
        QStringList manyNotices;
        for (int i = 1; i < 99; ++i) manyNotices << "Time is up for U.|It is now the turn for U.";
        manyNotices << "Time is up for U.|It is now the turn for Last." << "Time is up for Last.|Rotapass has completed its cycle.";
        row("150 entries run as 100", many, 0, QList<int>(100, 1), manyNotices, true);
    }
    void ticksToEachNotice()
    {
        QFETCH(TSchedRec, schedule);
        QFETCH(int, extraMinutes);
        QFETCH(QList<int>, ticks);
        QFETCH(bool, complete);
        QVERIFY(cycle->Activate(schedule));
        if (extraMinutes) cycle->AddMinutes(cycle->Token(), extraMinutes);
        views.clear();
        QList<int> seen;
        for (int i = 0; i < ticks.size(); ++i) seen << TicksToNotice(200000);
        QCOMPARE(seen, ticks);
        QStringList notices = views.filter("notice");
        notices.replaceInStrings("notice ", "");
        QTEST(notices, "notices");
        QCOMPARE(views.contains("close"), complete);
        QCOMPARE(cycle->Running(), !complete);
        if (schedule.RepeatCount == 0) QCOMPARE(cycle->Round(), 5);
    }

    // A command carries the turn it was given for: when that turn is over by the
    // time it comes (the owner was asked for the password meanwhile), nothing changes.
    void staleCommandsDropped_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("next turn") << "next";
        QTest::newRow("add minutes") << "add";
        QTest::newRow("pause") << "pause";
        QTest::newRow("stop") << "stop";
    }
    void staleCommandsDropped()
    {
        QFETCH(QString, command);
        const auto give = [&](TurnToken turn) {
            if (command == "next") cycle->NextTurn(turn);
            if (command == "add") cycle->AddMinutes(turn, 5);
            if (command == "pause") cycle->Pause(turn);
            if (command == "stop") cycle->Stop(turn);
        };
        cycle->Activate(Schedule({{"Anna", 1}, {"Ben", 2}}, 1));
        const TurnToken anna = cycle->Token();
        QVERIFY(anna != 0);
        holdNotices = true;
        TicksToNotice(2); // Anna's time runs out while the command waits
        QCOMPARE(cycle->Token(), TurnToken(0));
        give(anna);
        QVERIFY(cycle->AwaitingNotice());
        cycle->Acknowledge(heldNotice);
        give(anna);
        QVERIFY(cycle->Timing());
        QCOMPARE(cycle->Entry(), 2);
        QCOMPARE(cycle->Extension(), 0);
        QVERIFY(!cycle->Paused());
        QCOMPARE(records.size(), size_t(1));
        // Given for Ben's turn, it acts as it should.
        holdNotices = false;
        give(cycle->Token());
        if (command == "next") QCOMPARE(LastNotice(), "notice Time is up for Ben.|Rotapass has completed its cycle.");
        if (command == "add") QCOMPARE(cycle->Extension(), 5);
        if (command == "pause") QVERIFY(cycle->Paused());
        if (command == "stop") QVERIFY(!cycle->Running());
        QCOMPARE(records.size(), command == "next" || command == "stop" ? size_t(2) : size_t(1));
    }

    // Killed at any point, the next start neither runs a finished turn again nor
    // records one twice, whether the saved cycle is resumed or declined.
    void killedAnywhere_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("resume");
        QTest::addColumn<QString>("resumedUser"); // empty: nothing to resume
        QTest::addColumn<QStringList>("recorded"); // user and ending of every record, once all is done
        const QString ben = "Ben", none;
        const QStringList annaUp{"Anna time up"}, annaNext{"Anna next turn"};
        for (const bool resume : {true, false}) {
            const char* how = resume ? "resumed" : "declined";
            const auto row = [&](const char* when, const QString& user, QStringList recorded) {
                QTest::addRow("%s, %s", when, how) << QString(when) << resume << (resume ? user : none) << recorded;
            };
            row("in a turn", "Anna", resume ? QStringList{} : QStringList{"Anna not resumed"});
            row("in the notice of a turn's end", ben, annaUp);
            row("in the notice of Next Turn", ben, annaNext);
            row("before the owed record was written", ben, annaUp);
            row("after the owed record, before the state moved on", ben, annaUp);
            row("in the last notice", none, QStringList{"Anna time up", "Ben time up"});
        }
    }
    void killedAnywhere()
    {
        QFETCH(QString, when);
        QFETCH(bool, resume);
        QFETCH(QString, resumedUser);
        QFETCH(QStringList, recorded);
        holdNotices = true;
        const TSchedRec schedule = Schedule({{"Anna", 2}, {"Ben", uint16_t(when == "in the last notice" ? 1 : 3)}}, 1);
        cycle->Activate(schedule);
        cycle->Acknowledge(heldNotice);
        if (when == "in a turn") {
            cycle->MyTimerTimer();
        } else if (when == "in the notice of Next Turn") {
            Next();
        } else if (when == "in the last notice") {
            TicksToNotice(4);
            cycle->Acknowledge(heldNotice);
            TicksToNotice(2);
        } else {
            TicksToNotice(4);
        }
        std::optional<CycleState> saved = Crash();
        QCOMPARE(bool(saved), when != "in the last notice");
        if (saved && when.startsWith("before the owed")) {
            saved->Pending = FormatTurnRecord(records.back()).toStdString();
            records.pop_back();
        }
        if (saved && when.startsWith("after the owed")) saved->Pending = FormatTurnRecord(records.back()).toStdString();
        const std::vector<TurnRecord> before = records;
        init();
        records = before;
        if (saved) {
            if (resume) QVERIFY(cycle->Restore(*saved));
            else cycle->Decline(*saved);
        }
        if (resume && saved) {
            QCOMPARE(cycle->Status().User, resumedUser);
            // The turn runs from its start or where it stood, and is recorded once when it ends.
            QVERIFY(cycle->Timing());
            Next();
            recorded << resumedUser + " next turn";
        }
        QStringList got;
        for (const TurnRecord& r : records) got << r.User + " " + r.Ended;
        QCOMPARE(got, recorded);
        if (!resume) QVERIFY(!QFile::exists(StateFile.Path()));
    }

    // Ended from outside (a logout), the running turn is recorded as far as it
    // went, and its rest waits for the next start: resumed, it runs what was
    // left and records only that; declined, it owes nothing more.
    void suspendKeepsTheRest()
    {
        cycle->Activate(Schedule({{"Anna", 10}, {"Ben", 5}}, 1));
        for (int i = 0; i < 8; ++i) {
            now += std::chrono::seconds(30);
            cycle->MyTimerTimer();
        }
        cycle->Suspend();
        QVERIFY(!cycle->Running());
        QCOMPARE(records.size(), size_t(1));
        QCOMPARE(records[0].Ended, kEndedClosed);
        QCOMPARE(records[0].Used, qint64(4));
        std::optional<CycleState> saved = Crash();
        QVERIFY(saved && saved->Waiting);
        const std::vector<TurnRecord> before = records;
        init();
        records = before;
        now += std::chrono::hours(1);
        QVERIFY(cycle->Restore(*saved));
        QCOMPARE(cycle->Status().User, "Anna");
        QCOMPARE(cycle->TimeLeft(), std::chrono::minutes(6));
        QCOMPARE(TicksToNotice(20), 12);
        QCOMPARE(records.size(), size_t(2));
        QCOMPARE(records[1].Used, qint64(6));
        QCOMPARE(records[1].Start, wallStart.addSecs(3600));

        init();
        QVERIFY(!TurnCycle::NotResumed(*saved, QDateTime::currentDateTime()));
        QVERIFY(StateFile.Save(*saved));
        cycle->Decline(*StateFile.Load());
        QVERIFY(records.empty());
        QVERIFY(!QFile::exists(StateFile.Path()));
    }

    // Two copies of the program in one process, each handed its own files, keep to them; no
    // folder the environment names is touched.
    void copiesInOneProcessKeepToTheirFiles()
    {
        QTemporaryDir xdg, first, second;
        const QByteArray kept[] = {qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_DATA_HOME"), qgetenv("XDG_STATE_HOME")};
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_CONFIG_HOME", kept[0]);
            qputenv("XDG_DATA_HOME", kept[1]);
            qputenv("XDG_STATE_HOME", kept[2]);
        });
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            qputenv(name, QFile::encodeName(xdg.path() + "/" + name));

        Setup a = Setup::InFolder(first.path()), b = Setup::InFolder(second.path());
        QCOMPARE(UserFile::SaveNames(a.UserNamesFile(), {"Anna", "Carl"}), 0);
        QCOMPARE(UserFile::SaveNames(b.UserNamesFile(), {"Ben"}), 0);
        QVERIFY(SchedFile::SaveList(a.SchedulesFile(), Schedule({{"Anna", 1}, {"Carl", 1}}, 1, "Day"), -1));
        QVERIFY(SchedFile::SaveList(b.SchedulesFile(), Schedule({{"Ben", 1}}, 2, "Night"), -1));
        a.Values.HideIt = true;
        a.WriteSettings();
        b.WriteSettings();

        TurnCycle cycleA, cycleB;
        CycleFiles filesA(a), filesB(b);
        filesA.Keep(cycleA);
        filesB.Keep(cycleB);
        for (TurnCycle* c : {&cycleA, &cycleB})
            connect(c, &TurnCycle::NoticeRequested, c, [c](const TurnChange& change) { c->Acknowledge(change.Notice); });
        TSchedRec day{}, night{};
        SchedFile::LoadARec(a.SchedulesFile(), 0, day);
        SchedFile::LoadARec(b.SchedulesFile(), 0, night);
        QVERIFY(cycleA.Activate(day) && cycleB.Activate(night));
        for (int tick = 0; tick < 2; ++tick) {
            cycleA.MyTimerTimer();
            cycleB.MyTimerTimer();
        }

        const std::vector<TurnRecord> turnsA = ReadTurnLog(a.TurnLogFile()), turnsB = ReadTurnLog(b.TurnLogFile());
        QCOMPARE(turnsA.size(), size_t(1));
        QCOMPARE(turnsB.size(), size_t(1));
        QCOMPARE(turnsA[0].User + "/" + turnsA[0].Schedule, "Anna/Day");
        QCOMPARE(turnsB[0].User + "/" + turnsB[0].Schedule, "Ben/Night");
        const std::optional<CycleState> stateA = filesA.State.Load(), stateB = filesB.State.Load();
        QVERIFY(stateA && stateB);
        QCOMPARE(stateA->Entry, 2);
        QCOMPARE(stateB->Round, 2);
        Setup readA = Setup::InFolder(first.path()), readB = Setup::InFolder(second.path());
        readA.ReadSettings();
        readB.ReadSettings();
        QVERIFY(readA.Values.HideIt && !readB.Values.HideIt);
        std::vector<std::string> names;
        QVERIFY(UserFile::LoadNames(b.UserNamesFile(), names));
        QCOMPARE(names, std::vector<std::string>{"Ben"});

        cycleA.Close();
        cycleB.Close();
        QVERIFY(!QFile::exists(a.CycleStateFile()) && !QFile::exists(b.CycleStateFile()));
        QDirIterator left(xdg.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        QVERIFY2(!left.hasNext(), qPrintable(left.hasNext() ? left.next() : QString()));
    }
};

QTEST_GUILESS_MAIN(TestTurnCycle)
#include "tst_turncycle.moc"
