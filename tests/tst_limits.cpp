// The users' limits: their file, the minutes of a day from the record of
// turns, and a cycle that keeps to them. Without a window.
#include "Schedules.h"
#include "app/CycleFiles.h"
#include "app/DailyLedger.h"
#include "app/TurnAllowance.h"
#include "app/TurnCycle.h"
#include "store/Setup.h"
#include "store/UserLimits.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A fixed zone, so that midnights and clock changes fall the same on a machine set to another
// zone. It goes to CycleFiles in Start and to the functions tested directly.
const QTimeZone kBerlin("Europe/Berlin");

// The year is fixed because the clock-change rows rest on it: in 2026 Berlin changes on 29 March
// and 25 October.
QDateTime Berlin(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), kBerlin);
}

// Times of day are minutes after midnight: 15 * 60 is 15:00, and 1440 is 24:00, the end of the
// day. An empty optional sets no limit, whereas 0 minutes allows no time at all.
UserLimits Limit(const QString& user, std::optional<int> minutes, std::optional<int> from = {}, std::optional<int> until = {})
{
    return UserLimits{user, minutes, from, until};
}

// The used minutes are given apart from start and end, so a row can describe a paused turn, whose
// time on the clock is longer than the time used.
TurnRecord Turn(const QString& user, const QDateTime& start, const QDateTime& end, qint64 used)
{
    TurnRecord r;
    // Keeps the moment and the clock reading but swaps the zone for a plain offset. Start and end
    // each take their own, so a turn over the spring change begins at +01:00 and ends at +02:00.
    r.Start = start.toOffsetFromUtc(start.offsetFromUtc());
    r.End = end.toOffsetFromUtc(end.offsetFromUtc());
    r.Schedule = "Day";
    r.User = user;
    r.Planned = r.Used = used;
    r.Ended = kEndedTimeUp;
    return r;
}

// Puts a change into one line that a test can compare: who ended, who is next, how the cycle
// ended, and who was passed over. "Ben>Anna [Carl@18:00]" means that Ben's turn ended, Anna
// follows, and Carl was skipped because his hours begin at 18:00. Nothing stands before the ">"
// when a cycle has just been activated.
QString Told(const TurnChange& c)
{
    QStringList skipped;
    // The time is added when the user's hours are still to come; a bare name is someone with no
    // time left today.
    for (const SkippedTurn& s : c.Skipped) skipped << s.User + (s.From ? "@" + LimitsFile::TimeText(*s.From) : QString());
    return QString("%1>%2%3%4 [%5]")
        .arg(c.Ended, c.Next, c.Complete ? " complete" : "", c.NoOne ? " no one" : "", skipped.join(' '));
}
}

// Lets addColumn and QFETCH carry these types. The macro has to stand at global scope, hence after
// the unnamed namespace is closed.
Q_DECLARE_METATYPE(std::vector<UserLimits>)
Q_DECLARE_METATYPE(std::vector<TurnRecord>)
Q_DECLARE_METATYPE(TSchedRec)

class TestLimits : public QObject {
    Q_OBJECT
    QTemporaryDir folder;
    // Declared before the cycle, so it is destroyed after it; Start resets the two in the same
    // order.
    std::unique_ptr<CycleFiles> files;
    std::unique_ptr<TurnCycle> cycle;
    Setup setup;
    // The tests' own clock, moved by Run alone. It runs on from one test to the next, since QtTest
    // uses one object for all of them, so Start notes where it stood.
    TurnClock::Clock::time_point now = TurnClock::Clock::now();
    // Together with nowAtStart this ties the two clocks: the wall time is wallAtStart plus what
    // now has gained since nowAtStart.
    QDateTime wallAtStart;
    TurnClock::Clock::time_point nowAtStart;
    QStringList notices;
    bool answer = true;
    quint64 held = 0;

    // A cycle on the files of a fresh folder, whose wall clock starts at wall.
    void Start(const QDateTime& wall, const std::vector<UserLimits>& limits, const std::vector<TurnRecord>& before = {})
    {
        cycle.reset();
        files.reset();
        // The log and cycle state of an earlier Start must go, or their turns would count against
        // today's limits. The path stays the same, so the folder is simply made again.
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        setup = Setup::InFolder(folder.path());
        QVERIFY(LimitsFile::Write(setup.LimitsFile(), limits));
        // Minutes already used are taken from this log, so 5 minutes recorded at 09:00 leave Anna
        // 15 of a limit of 20.
        for (const TurnRecord& r : before) QVERIFY(AppendTurnRecord(r, setup.TurnLogFile()));
        files = std::make_unique<CycleFiles>(setup);
        files->Zone = kBerlin;
        cycle = std::make_unique<TurnCycle>();
        wallAtStart = wall;
        nowAtStart = now;
        cycle->Now = [this] { return now; };
        // Derived from the same counter as Now, so the two cannot drift apart: started at 17:00,
        // the wall clock reads 17:15 after Run(15).
        cycle->WallNow = [this] {
            return wallAtStart.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(now - nowAtStart).count());
        };
        // Ties the cycle to the folder's limits and turn log. The zone and both clocks are set by
        // now, and no turn has begun.
        files->Keep(*cycle);
        notices.clear();
        // The cycle is also the context object of the connection, which therefore ends with it,
        // and the captured pointer is not used after a reset.
        TurnCycle* c = cycle.get();
        connect(c, &TurnCycle::NoticeRequested, c, [this, c](const TurnChange& change) {
            notices << Told(change);
            held = change.Notice;
            // Answered within the signal, so no clock time passes between turns and Run(10) covers
            // exactly one turn of ten minutes. The notice is noted first, which keeps the list in
            // order.
            if (answer) c->Acknowledge(change.Notice);
        });
    }

    // Minutes on the clock, a tick every 30 seconds.
    void Run(int minutes)
    {
        for (int i = 0; i < 2 * minutes; ++i) {
            // The clock moves before the tick, so the n-th tick sees n * 30 seconds gone. The
            // timer's handler is called directly; no real time passes.
            now += std::chrono::seconds(30);
            cycle->MyTimerTimer();
        }
    }

private slots:
    void limitsFileReadsWhatItWrites()
    {
        // Each entry tests one thing: all limits set, an end at 24:00, a name that needs quoting,
        // with 0 minutes, and a user without limits.
        const std::vector<UserLimits> limits{Limit("Anna", 60, 15 * 60, 20 * 60), Limit("Ben", {}, {}, 1440),
                                             Limit("Carl, \"the third\"", 0), Limit("Dora", {})};
        const std::optional<QByteArray> text = LimitsFile::Format(limits);
        QVERIFY(text);
        // A limit of 0 is written as 0 and a missing one as an empty field, which keeps them apart
        // on reading. Dora has nothing to keep and gets no line.
        QCOMPARE(*text, QByteArray("User,Minutes a day,Allowed from,Allowed until\r\nAnna,60,15:00,20:00\r\nBen,,,24:00\r\n"
                                   "\"Carl, \"\"the third\"\"\",0,,\r\n"));
        std::vector<QString> problems;
        QCOMPARE(LimitsFile::Parse(*text, &problems), std::vector<UserLimits>(limits.begin(), limits.begin() + 3));
        QVERIFY(problems.empty());
    }

    // Each line here is put third in a file whose other lines are good. It must be dropped with
    // one problem told, and its neighbours must survive.
    void damagedLinesSkipped_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("too many minutes") << QByteArray("Anna,1441,,");
        // Qt's own number parsing accepts a leading plus, so the reader has to be stricter than
        // that.
        QTest::newRow("minutes with a sign") << QByteArray("Anna,+5,,");
        QTest::newRow("three fields") << QByteArray("Anna,5,");
        QTest::newRow("five fields") << QByteArray("Anna,5,,,");
        QTest::newRow("from after until") << QByteArray("Anna,,20:00,15:00");
        // 24:00 is a valid end but not a valid start, as no time of the day would be left.
        QTest::newRow("from at 24:00") << QByteArray("Anna,,24:00,");
        QTest::newRow("no time of day") << QByteArray("Anna,,25:00,");
        QTest::newRow("minutes past 59") << QByteArray("Anna,,10:60,");
        QTest::newRow("a time in seconds") << QByteArray("Anna,,10:00:00,");
        QTest::newRow("no name") << QByteArray(",5,,");
        QTest::newRow("not UTF-8") << QByteArray("\xff\xfe,5,,");
        // The text already has a line for Ben with 30 minutes; the first one stands and the second
        // is the problem.
        QTest::newRow("a second line") << QByteArray("Ben,10,,");
        QTest::newRow("a stray quote") << QByteArray("An\"na,5,,");
    }
    void damagedLinesSkipped()
    {
        QFETCH(QByteArray, line);
        const QByteArray text = "User,Minutes a day,Allowed from,Allowed until\nBen,30,,\n" + line + "\nCarl,,9:30,\n";
        std::vector<QString> problems;
        const std::vector<UserLimits> read = LimitsFile::Parse(text, &problems);
        QCOMPARE(read, (std::vector<UserLimits>{Limit("Ben", 30), Limit("Carl", {}, 9 * 60 + 30)}));
        QCOMPARE(problems.size(), size_t(1));
        QVERIFY2(problems[0].startsWith("line 3: "), qPrintable(problems[0]));
    }

    void writerRefusesWhatWouldNotReadBack_data()
    {
        QTest::addColumn<UserLimits>("limits");
        QTest::newRow("minutes") << Limit("Anna", 1441);
        QTest::newRow("below zero") << Limit("Anna", -1);
        // An end at 00:00 would leave no minute of the day, so the earliest end is 1.
        QTest::newRow("until at midnight") << Limit("Anna", {}, {}, 0);
        QTest::newRow("from not before until") << Limit("Anna", {}, 600, 600);
        QTest::newRow("blank name") << Limit(" ", 5);
        QTest::newRow("line break in a name") << Limit("An\nna", 5);
        // A lone surrogate has no UTF-8 form, so the name could not come back as it was.
        QTest::newRow("half a surrogate pair") << Limit(QString(QChar(0xD800)), 5);
    }
    void writerRefusesWhatWouldNotReadBack()
    {
        QFETCH(UserLimits, limits);
        QVERIFY(!LimitsFile::Refusal(limits).isEmpty());
        QVERIFY(!LimitsFile::Format({limits}));
        const QString path = folder.path() + "/refused/limits.csv";
        QDir().mkpath(folder.path() + "/refused");
        QVERIFY(LimitsFile::Write(path, {Limit("Ben", 5)}));
        // One refused entry stops the whole write: Ben's valid 10 is not stored either, and the
        // file keeps his 5.
        QVERIFY(!LimitsFile::Write(path, {Limit("Ben", 10), limits}));
        QCOMPARE(LimitsFile::Read(path), std::vector<UserLimits>{Limit("Ben", 5)});
    }

    // A write that fails leaves the old file whole: here the file's place is taken by a folder.
    void failedWriteKeepsTheFile()
    {
        const QString path = folder.path() + "/blocked/limits.csv";
        QVERIFY(QDir().mkpath(path));
        QVERIFY(!LimitsFile::Write(path, {Limit("Ben", 5)}));
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(LimitsFile::Read(path).empty());
    }

    // The minutes a user had on a day, by Berlin's clock.
    void minutesOfADay_data()
    {
        QTest::addColumn<std::vector<TurnRecord>>("records");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<qint64>("minutes");
        const QDate dec14(2026, 12, 14);
        QTest::newRow("one turn") << std::vector<TurnRecord>{Turn("Anna", Berlin(12, 14, 17), Berlin(12, 14, 17, 45), 45)} << dec14 << qint64(45);
        QTest::newRow("another user's turn") << std::vector<TurnRecord>{Turn("Ben", Berlin(12, 14, 17), Berlin(12, 14, 17, 45), 45)} << dec14 << qint64(0);
        QTest::newRow("yesterday's") << std::vector<TurnRecord>{Turn("Anna", Berlin(12, 13, 17), Berlin(12, 13, 17, 45), 45)} << dec14 << qint64(0);
        // Forty minutes with midnight in the middle: 20 belong to each day.
        const std::vector<TurnRecord> midnight{Turn("Anna", Berlin(12, 13, 23, 40), Berlin(12, 14, 0, 20), 40)};
        QTest::newRow("across midnight, the day before") << midnight << QDate(2026, 12, 13) << qint64(20);
        QTest::newRow("across midnight, the day after") << midnight << dec14 << qint64(20);
        // Written with another offset (a clock in another zone): the moment counts.
        TurnRecord utc = Turn("Anna", Berlin(12, 14, 0, 30), Berlin(12, 14, 1, 0), 30);
        // In UTC this turn starts at 23:30 on 13 December, yet it belongs to the 14th in Berlin.
        utc.Start = utc.Start.toOffsetFromUtc(0);
        utc.End = utc.End.toOffsetFromUtc(0);
        QTest::newRow("written in UTC") << std::vector<TurnRecord>{utc} << dec14 << qint64(30);
        // A pause: the minutes used spread over the turn's time on the clock.
        QTest::newRow("paused across midnight") << std::vector<TurnRecord>{Turn("Anna", Berlin(12, 13, 23), Berlin(12, 14, 1), 60)} << dec14 << qint64(30);
        // The clock goes from 02:00 to 03:00 on 29 March: a day of 23 hours.
        const std::vector<TurnRecord> spring{Turn("Anna", Berlin(3, 28, 23), Berlin(3, 29, 23, 30), 1410),
                                             Turn("Anna", Berlin(3, 29, 1, 30), Berlin(3, 29, 3, 30), 60)};
        // From 23:00 to 23:30 the next evening is 23.5 real hours, 1410 minutes. Take off the hour
        // before midnight and 1350 remain.
        QTest::newRow("spring, 23 hours") << std::vector<TurnRecord>{spring[0]} << QDate(2026, 3, 29) << qint64(1350);
        // 01:30 to 03:30 looks like two hours, but the skipped hour leaves 60 minutes.
        QTest::newRow("spring, over the change") << std::vector<TurnRecord>{spring[1]} << QDate(2026, 3, 29) << qint64(60);
        // From 03:00 back to 02:00 on 25 October: a day of 25 hours.
        const TurnRecord autumn = Turn("Anna", Berlin(10, 24, 23), Berlin(10, 26, 1), 27 * 60);
        // The turn's 27 hours split into 1, 25 and 1: 60 + 1500 + 60 = 1620 minutes.
        QTest::newRow("autumn, the day before") << std::vector<TurnRecord>{autumn} << QDate(2026, 10, 24) << qint64(60);
        QTest::newRow("autumn, 25 hours") << std::vector<TurnRecord>{autumn} << QDate(2026, 10, 25) << qint64(1500);
        QTest::newRow("autumn, the day after") << std::vector<TurnRecord>{autumn} << QDate(2026, 10, 26) << qint64(60);
    }
    void minutesOfADay()
    {
        QFETCH(std::vector<TurnRecord>, records);
        QFETCH(QDate, day);
        QFETCH(qint64, minutes);
        QCOMPARE(MinutesOnDay(records, "Anna", day, kBerlin), minutes);
    }

    void allowance_data()
    {
        QTest::addColumn<UserLimits>("limits");
        QTest::addColumn<int>("used");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("no limits") << Limit("Anna", {}) << 500 << Berlin(12, 14, 17) << "may";
        QTest::newRow("minutes left") << Limit("Anna", 60) << 45 << Berlin(12, 14, 17) << "may 15";
        QTest::newRow("none left") << Limit("Anna", 60) << 60 << Berlin(12, 14, 17) << "no time";
        QTest::newRow("no minutes at all") << Limit("Anna", 0) << 0 << Berlin(12, 14, 17) << "no time";
        QTest::newRow("before the hours") << Limit("Anna", {}, 15 * 60) << 0 << Berlin(12, 14, 14, 59) << "from 15:00";
        // Used-up minutes outweigh hours still to come: naming 15:00 would promise a turn that she
        // cannot have.
        QTest::newRow("before the hours, no time") << Limit("Anna", 30, 15 * 60) << 30 << Berlin(12, 14, 9) << "no time";
        QTest::newRow("in the hours") << Limit("Anna", {}, 15 * 60, 20 * 60) << 0 << Berlin(12, 14, 19, 15) << "may 45";
        // The smaller of the two remainders counts: 60 minutes are left of the day's limit, but 20
        // until 20:00.
        QTest::newRow("hours end first") << Limit("Anna", 60, {}, 20 * 60) << 0 << Berlin(12, 14, 19, 40) << "may 20";
        QTest::newRow("minutes end first") << Limit("Anna", 60, {}, 20 * 60) << 50 << Berlin(12, 14, 19) << "may 10";
        // The end itself is outside the hours, so at 20:00 sharp there is no time left.
        QTest::newRow("after the hours") << Limit("Anna", {}, {}, 20 * 60) << 0 << Berlin(12, 14, 20) << "no time";
        QTest::newRow("less than a minute to the end") << Limit("Anna", {}, {}, 20 * 60) << 0 << Berlin(12, 14, 19, 59) << "may 1";
        QTest::newRow("until 24:00") << Limit("Anna", {}, {}, 1440) << 0 << Berlin(12, 14, 23) << "may 60";
        // 01:00 to 24:00 is 23 hours by the clock but 22 in fact: 1320 minutes. In the autumn row,
        // 01:00 to 04:00 lasts four hours.
        QTest::newRow("until 24:00, spring") << Limit("Anna", {}, {}, 1440) << 0 << Berlin(3, 29, 1) << "may 1320";
        QTest::newRow("until 04:00, autumn") << Limit("Anna", {}, {}, 4 * 60) << 0 << Berlin(10, 25, 1) << "may 240";
    }
    void allowance()
    {
        QFETCH(UserLimits, limits);
        QFETCH(int, used);
        QFETCH(QDateTime, now);
        QFETCH(QString, verdict);
        // The rows give minutes, the function takes milliseconds: 45 becomes 2,700,000.
        const TurnAllowance a = AllowanceAt(&limits, qint64(used) * 60000, now, kBerlin);
        // The cap matters just for a user who may go on; an empty one means that nothing cuts the
        // turn, shown as a plain "may".
        const QString got = a.Is == TurnAllowance::Verdict::NotYet      ? "from " + LimitsFile::TimeText(a.From)
                            : a.Is == TurnAllowance::Verdict::NoTimeLeft ? QString("no time")
                            : a.CapMinutes                               ? QString("may %1").arg(*a.CapMinutes)
                                                                         : QString("may");
        QCOMPARE(got, verdict);
    }

    // A turn runs no longer than its user's day allows; the warning says so.
    void turnCutAtTheUsersLimit()
    {
        Start(Berlin(12, 14, 17), {Limit("Anna", 20)}, {Turn("Anna", Berlin(12, 14, 9), Berlin(12, 14, 9, 5), 5)});
        QStringList warned;
        connect(cycle.get(), &TurnCycle::WarnTurnEnding, this, [&] { warned << QString::number(cycle->Ticks()); });
        QVERIFY(cycle->Activate(Schedule({{"Anna", 30}, {"Ben", 30}}, 1)));
        // 20 minutes a day less the 5 in the log leave 15, which is shorter than the 30 scheduled.
        QCOMPARE(cycle->Cap(), 15);
        QVERIFY(cycle->EndsByLimits());
        Run(15);
        // Tick 28 is minute 14, one minute before the cap and not before the scheduled end.
        QCOMPARE(warned, QStringList{"28"});
        QCOMPARE(notices.last(), "Anna>Ben []");
        const std::vector<TurnRecord> turns = ReadTurnLog(setup.TurnLogFile());
        QCOMPARE(turns.back().Used, qint64(15));
        // The record keeps the schedule's length as planned, so a cut turn shows as 15 of 30.
        QCOMPARE(turns.back().Planned, qint64(30));
        // Ben has no limits: all of his turn; Add 5 Minutes goes past a limit.
        QCOMPARE(cycle->Cap(), 0);
        // A cap of 0 stands for no cap, so the schedule alone ends this turn.
        QVERIFY(!cycle->EndsByLimits());
    }

    void extensionGoesPastTheLimit()
    {
        Start(Berlin(12, 14, 17), {Limit("Anna", 10)});
        QVERIFY(cycle->Activate(Schedule({{"Anna", 30}, {"Ben", 30}}, 1)));
        Run(9);
        // The five minutes are added to the capped length, 10 + 5 = 15, not to the scheduled 30.
        // The turn thus still runs at minute 14 and ends at 15.
        cycle->AddMinutes(cycle->Token(), 5);
        QVERIFY(!cycle->EndsByLimits());
        Run(5);
        QCOMPARE(cycle->Entry(), 1);
        Run(1);
        QCOMPARE(cycle->Entry(), 2);
        QCOMPARE(ReadTurnLog(setup.TurnLogFile()).back().Used, qint64(15));
    }

    // Who is passed over, in a schedule of Anna, Ben and Carl; Dora has no limits.
    void usersPassedOver_data()
    {
        QTest::addColumn<std::vector<UserLimits>>("limits");
        QTest::addColumn<TSchedRec>("schedule");
        QTest::addColumn<QStringList>("told");
        const TSchedRec abc = Schedule({{"Anna", 10}, {"Ben", 10}, {"Carl", 10}}, 2);
        QTest::newRow("first user") << std::vector<UserLimits>{Limit("Anna", 0)} << abc
                                    << QStringList{">Ben [Anna]", "Ben>Carl []", "Carl>Ben [Anna]", "Ben>Carl []",
                                                   "Carl> complete []"};
        // Carl is passed over at the end of each round, so his name also stands in the notice that
        // completes the cycle.
        QTest::newRow("last user") << std::vector<UserLimits>{Limit("Carl", 0)} << abc
                                   << QStringList{">Anna []", "Anna>Ben []", "Ben>Anna [Carl]", "Anna>Ben []",
                                                  "Ben> complete [Carl]"};
        QTest::newRow("all users") << std::vector<UserLimits>{Limit("Anna", 0), Limit("Ben", 0), Limit("Carl", {}, {}, 17 * 60)}
                                   << abc << QStringList{"> no one [Anna Ben Carl]"};
        // Four turns of ten minutes end at 17:40, before Carl's hours begin, so he is skipped in
        // both rounds.
        QTest::newRow("one in the hours, one not")
            << std::vector<UserLimits>{Limit("Anna", {}, 15 * 60), Limit("Carl", {}, 18 * 60)} << abc
            << QStringList{">Anna []", "Anna>Ben []", "Ben>Anna [Carl@18:00]", "Anna>Ben []", "Ben> complete [Carl@18:00]"};
        // Ben uses 10 of his 15 minutes, follows himself for the last 5, and then no one is left.
        // The search begins after the user who ended, hence the order Carl, Anna, Ben. The
        // schedule has 0 rounds and does not complete by itself.
        QTest::newRow("the only one left runs out")
            << std::vector<UserLimits>{Limit("Anna", 0), Limit("Ben", 15), Limit("Carl", 0)}
            << Schedule({{"Anna", 10}, {"Ben", 10}, {"Carl", 10}}, 0)
            << QStringList{">Ben [Anna]", "Ben>Ben [Carl Anna]", "Ben> no one [Carl Anna Ben]"};
    }
    void usersPassedOver()
    {
        QFETCH(std::vector<UserLimits>, limits);
        QFETCH(TSchedRec, schedule);
        QFETCH(QStringList, told);
        Start(Berlin(12, 14, 17), limits);
        // The result is not checked here, because the row in which all users are out of time is
        // refused.
        cycle->Activate(schedule);
        // The bound of 10 turns makes a cycle that does not end fail the test instead of hanging
        // it.
        for (int turn = 0; turn < 10 && cycle->Running(); ++turn) Run(10);
        QCOMPARE(notices, told);
        QVERIFY(!cycle->Running());
        // A state file left behind would offer a finished cycle for resuming.
        QVERIFY(!QFile::exists(setup.CycleStateFile()));
    }

    // No one may: an activation changes nothing, and a running cycle goes on.
    void activationRefusedWhenNoOneMay()
    {
        Start(Berlin(12, 14, 17), {Limit("Anna", 0), Limit("Ben", 0)});
        QVERIFY(cycle->Activate(Schedule({{"Carl", 10}}, 1, "Other")));
        Run(3);
        QVERIFY(!cycle->Activate(Schedule({{"Anna", 10}, {"Ben", 10}}, 1)));
        QCOMPARE(notices.last(), "> no one [Anna Ben]");
        QVERIFY(cycle->Timing());
        QCOMPARE(cycle->UserName(cycle->Entry()), "Carl");
        // A turn is recorded when it ends, so an empty log shows that the refused activation did
        // not cut Carl's turn short.
        QVERIFY(ReadTurnLog(setup.TurnLogFile()).empty());
    }

    // The cycle ends when no one may go on, and the program stays: no close is asked.
    void noOneLeftEndsTheCycleOnly()
    {
        Start(Berlin(12, 14, 17), {Limit("Anna", 10), Limit("Ben", 10)});
        QSignalSpy completed(cycle.get(), &TurnCycle::Completed), away(cycle.get(), &TurnCycle::PutAwayRequested);
        cycle->Activate(Schedule({{"Anna", 10}, {"Ben", 10}}, 0));
        Run(10);
        // Requests made up to the start of Ben's turn do not matter; the count is for the end of
        // the cycle.
        away.clear();
        Run(10);
        QCOMPARE(notices.last(), "Ben> no one [Anna Ben]");
        QVERIFY(!cycle->Running());
        QCOMPARE(completed.size(), 0);
        QCOMPARE(away.size(), 0);
    }

    // A crash in the middle of a cut turn: resumed, it ends where it would have.
    void cutTurnResumedAfterACrash()
    {
        Start(Berlin(12, 14, 17), {Limit("Anna", 25)}, {Turn("Anna", Berlin(12, 14, 9), Berlin(12, 14, 9, 5), 5)});
        cycle->Activate(Schedule({{"Anna", 30}, {"Ben", 30}}, 1));
        Run(12);
        cycle.reset(); // killed
        CycleStateFile file(setup.CycleStateFile());
        // Loaded before the second Start, which deletes the folder and this file with it.
        const std::optional<CycleState> saved = file.Load();
        QVERIFY(saved);
        QCOMPARE(saved->CapMinutes, 20);
        // The wall clock is a minute past the crash at 17:12. The interrupted turn is not in the
        // log, since it did not end.
        Start(Berlin(12, 14, 17, 13), {Limit("Anna", 25)}, {Turn("Anna", Berlin(12, 14, 9), Berlin(12, 14, 9, 5), 5)});
        QVERIFY(cycle->Restore(*saved));
        // 20 minutes less the 12 that ran; the minute in which the program was down is not
        // charged.
        QCOMPARE(cycle->TimeLeft().count(), 8 * 60000);
        Run(7);
        QCOMPARE(cycle->Entry(), 1);
        Run(1);
        QCOMPARE(cycle->Entry(), 2);
        QCOMPARE(notices.last(), "Anna>Ben []");
    }

    // New limits: the running turn keeps its length, the next turn has the new one.
    void limitsEditedWhileRunning()
    {
        Start(Berlin(12, 14, 17), {Limit("Anna", 20)});
        cycle->Activate(Schedule({{"Anna", 30}, {"Ben", 30}}, 2));
        QCOMPARE(cycle->Cap(), 20);
        Run(5);
        std::vector<UserLimits> edited{Limit("Anna", 40), Limit("Ben", 10)};
        QVERIFY(LimitsFile::Write(setup.LimitsFile(), edited));
        // The file and the limits in memory are both brought up to date, so they agree when the
        // next turn's cap is worked out.
        files->SetLimits(edited);
        QCOMPARE(cycle->Cap(), 20);
        // 5 + 15 reaches the old cap of 20; with the new limit Anna would still be running.
        Run(15);
        QCOMPARE(cycle->Entry(), 2);
        QCOMPARE(cycle->Cap(), 10);
        Run(10);
        // Anna had 20 of 40 minutes.
        QCOMPARE(cycle->Entry(), 1);
        // Her new limit of 40 less the 20 used is below the scheduled 30, so it caps the turn.
        QCOMPARE(cycle->Cap(), 20);
    }
};

// Runs on a QCoreApplication, so no display is needed. The class is defined in a source file,
// which is why its moc output is included after it.
QTEST_GUILESS_MAIN(TestLimits)
#include "tst_limits.moc"
