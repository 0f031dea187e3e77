// The record of turns: its file, what is read back of a damaged one, and the
// History window that shows it.
#include "TestSupport.h"
#include "app/TurnHistory.h"
#include "info/History.h"
#include "store/TurnLog.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The offset is fixed at +01:00, so the expected text and dates do not depend on the time zone of
// the machine that runs the tests.
const QDateTime kStart(QDate(2026, 12, 14), QTime(17, 5, 0), Qt::OffsetFromUTC, 3600);

// Planned stays 10 whatever is used, and the end follows from the minutes used: Turn("Anna", 10)
// starts at 17:05, ends at 17:15 and formats to exactly kLine.
TurnRecord Turn(const QString& user, qint64 used, const QDateTime& start = kStart, const QString& schedule = "Evening")
{
    TurnRecord r;
    r.Start = start;
    r.End = start.addSecs(used * 60);
    r.Schedule = schedule;
    r.User = user;
    r.Planned = 10;
    r.Used = used;
    r.Added = 0;
    r.Ended = kEndedTimeUp;
    return r;
}

// QDateTime's == compares instants only, so 17:05+01:00 equals 16:05Z. The offsets are compared on
// their own to prove that the file kept them too.
bool Same(const TurnRecord& a, const TurnRecord& b)
{
    return a.Start == b.Start && a.Start.offsetFromUtc() == b.Start.offsetFromUtc() && a.End == b.End
        && a.End.offsetFromUtc() == b.End.offsetFromUtc() && a.Schedule == b.Schedule && a.User == b.User
        && a.Planned == b.Planned && a.Used == b.Used && a.Added == b.Added && a.Ended == b.Ended;
}

// The record of the test running now, in a folder made anew for each.
QString LogPath;

// The default argument is evaluated at each call, so it follows LogPath once initTestCase() has
// set it. A file that cannot be opened gives the same empty result as an empty one.
QByteArray FileText(const QString& path = LogPath)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A QVERIFY or QCOMPARE that fails here marks the test as failed but returns from this helper
// only; the calling test goes on to its next line.
void WriteFile(const QByteArray& text, const QString& path = LogPath)
{
    // init() removes the folder before each test, so it has to be made again here.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(text), text.size());
}

// A file of count turns, numbered in their schedule names.
QByteArray ManyTurns(int count)
{
    // The schedule names run from "1" for the oldest turn to count for the newest, so a test can
    // tell from the first record left which ones were trimmed.
    QByteArray text = TurnLogHeader();
    for (int i = 1; i <= count; ++i) text += FormatTurnRecord(Turn("Anna", 5, kStart, QString::number(i)));
    return text;
}

// This is Turn("Anna", 10) as the writer formats it. The damaged-line rows are made by changing
// it, and every record that survives them must format back to it.
const QByteArray kLine = "2026-12-14T17:05:00+01:00,2026-12-14T17:15:00+01:00,Evening,Anna,10,10,0,time up\r\n";
}

// Qt Test runs the private slots in the order declared, with init() before each test and each data
// row. The tests share only LogPath and the temporary folder, which goes when the object is
// destroyed.
class TestTurnLog : public QObject {
    Q_OBJECT
    QTemporaryDir state;

private slots:
    void initTestCase()
    {
        // The path depends on the temporary folder, so LogPath stays empty until this has run.
        LogPath = state.path() + "/rotapass/turns.csv";
        // A write past the process's file size limit raises SIGXFSZ, which by default ends the
        // process. With the signal ignored the write fails with an error instead, which
        // appendsAreWholeLines() relies on.
        std::signal(SIGXFSZ, SIG_IGN);
    }
    void init()
    {
        // Tests that append without calling WriteFile() first therefore also prove that
        // AppendTurnRecord() makes the missing folder itself.
        QDir(QFileInfo(LogPath).path()).removeRecursively();
    }

    // Names with anything in them come back as they went in, each line quoted as RFC 4180 has it.
    void namesRoundTrip_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("schedule");
        QTest::addColumn<QByteArray>("written"); // the user's field in the file
        // The commas on both sides belong to the expected text, so the row also fails if a plain
        // name is put in quotes.
        QTest::newRow("plain") << "Anna" << "Evening" << QByteArray(",Anna,");
        QTest::newRow("comma") << "Dan, the elder" << "Evening" << QByteArray(",\"Dan, the elder\",");
        QTest::newRow("quotes") << "Dan \"Danny\"" << "\"Late\"" << QByteArray(",\"Dan \"\"Danny\"\"\",");
        // Line breaks stay as they are inside the quotes, so one record may span several lines of
        // the file and a reader cannot simply split at line ends.
        QTest::newRow("line breaks") << "Eve\r\nline\nmore\r" << "a,\nb" << QByteArray(",\"Eve\r\nline\nmore\r\",");
        QTest::newRow("not ASCII") << "Chloé 😀" << "Soirée" << QByteArray(",Chlo\xc3\xa9 \xf0\x9f\x98\x80,");
        // Length counts in UTF-8 bytes, not characters: the user takes 1000 bytes, and 333 signs
        // of three bytes each make a schedule of 999. One sign more, 1002 bytes, is refused in
        // writerRefusesWhatItCannotWrite().
        QTest::newRow("longest name") << QString(1000, 'a') << QString(333, QChar(0x20AC)) << QByteArray("," + QByteArray(1000, 'a') + ",");
        // A mark inside a name must survive, while one at the start of the file is skipped. The
        // literal is split after \xBF because the A of Anna is a hex digit and would be read as
        // part of the escape.
        QTest::newRow("byte order mark first in a name") << QString(QChar(0xFEFF)) + "Anna" << "Evening" << QByteArray(",\xEF\xBB\xBF" "Anna,");
        QTest::newRow("spaces and an empty schedule") << " Anna " << "" << QByteArray(", Anna ,");
    }
    void namesRoundTrip()
    {
        QFETCH(QString, user);
        QFETCH(QString, schedule);
        QFETCH(QByteArray, written);
        const TurnRecord first = Turn(user, 7, kStart, schedule);
        TurnRecord second = Turn("Ben", 3, kStart.addSecs(3600));
        // Only the start changes offset: 18:05+01:00 becomes 14:35-02:30, while the end stays
        // 18:08+01:00. Each time in a record must keep its own offset.
        second.Start = second.Start.toOffsetFromUtc(-9000); // -02:30
        second.Added = 5;
        second.Ended = kEndedNextTurn;
        QVERIFY(AppendTurnRecord(first, LogPath));
        QVERIFY(AppendTurnRecord(second, LogPath));
        const QByteArray text = FileText();
        QVERIFY(text.startsWith(TurnLogHeader()));
        // The first append writes the header to the new file, and the second must not repeat it.
        QCOMPARE(text.count(TurnLogHeader()), 1);
        QVERIFY(text.contains(written));
        QVERIFY(text.endsWith("2026-12-14T14:35:00-02:30,2026-12-14T18:08:00+01:00,Evening,Ben,10,3,5,next turn\r\n"));
        // Starting from -1 shows that the reader really stored its count, as a 0 left over from
        // here would pass unnoticed.
        int damaged = -1;
        const std::vector<TurnRecord> read = ReadTurnLog(LogPath, &damaged);
        QCOMPARE(damaged, 0);
        QCOMPARE(read.size(), size_t(2));
        QVERIFY(Same(read[0], first));
        QVERIFY(Same(read[1], second));
        // Qt reports the owner's bits a second time as the current user's, so these four flags
        // together mean mode 0600: nobody else may read the record.
        QCOMPARE(QFile::permissions(LogPath), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }

    // The writer writes nothing that would not read back as it was.
    void writerRefusesWhatItCannotWrite_data()
    {
        QTest::addColumn<QString>("change");
        // Each text serves both as the row's name and as the key that picks the change in the
        // test, so the two lists have to match word for word.
        for (const char* c : {"half a surrogate pair", "no start", "year 10000", "offset of odd seconds",
                              "negative minutes", "minutes past any turn", "no ending", "name too long"})
            QTest::newRow(c) << QString(c);
    }
    void writerRefusesWhatItCannotWrite()
    {
        QFETCH(QString, change);
        TurnRecord r = Turn("Anna", 5);
        // A high surrogate with no low one after it has no UTF-8 form, so it could not be read
        // back as the same string.
        if (change == "half a surrogate pair") r.User = QString("Ann") + QChar(0xD800);
        if (change == "no start") r.Start = QDateTime();
        if (change == "year 10000") r.End = QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, 0);
        // 3601 seconds is +01:00:01, and the file's offsets hold hours and minutes only.
        if (change == "offset of odd seconds") r.Start = kStart.toOffsetFromUtc(3601);
        if (change == "negative minutes") r.Added = -5;
        if (change == "minutes past any turn") r.Used = kMaxTurnMinutes + 1;
        if (change == "no ending") r.Ended.clear();
        if (change == "name too long") r.Schedule = QString(334, QChar(0x20AC)); // 1002 bytes
        // The unchanged record does format, so the empty result on the next line comes from the
        // one change made above.
        QVERIFY(!FormatTurnRecord(Turn("Anna", 5)).isEmpty());
        QVERIFY(FormatTurnRecord(r).isEmpty());
        QVERIFY(!AppendTurnRecord(r, LogPath));
        // The refusal must come before the file is touched; not even a file with only a header may
        // be left.
        QVERIFY(!QFile::exists(LogPath));
    }

    // A damaged line is skipped and counted, and costs no other line.
    void damagedLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("damaged");
        const QByteArray h = TurnLogHeader();
        // This replaces every match in a fresh copy of kLine, so the text looked for has to be
        // long enough to occur once. "17:05:00+01:00", for instance, matches the start time and
        // not the end time.
        const auto with = [](const char* from, const char* to) { return QByteArray(kLine).replace(from, to); };
        QTest::newRow("good") << h + kLine + kLine << 2 << 0;
        // The header is optional, and line ends may differ from one line to the next.
        QTest::newRow("no header, line feeds only") << with("\r\n", "\n") + kLine << 2 << 0;
        QTest::newRow("byte order mark first") << "\xEF\xBB\xBF" + h + kLine << 1 << 0;
        QTest::newRow("header saved with line feeds") << h.chopped(2) + "\n" + kLine << 1 << 0;
        // A last line with no line end counts as a write that was cut short, not as damage, so the
        // count stays 0. The 40 bytes end in the middle of the end time.
        QTest::newRow("last line cut short") << h + kLine + kLine.left(40) << 1 << 0;
        QTest::newRow("cut after a closing quote") << h + kLine + "x,\"a\"b" << 1 << 0;
        // The line feed after "An" ends a line whose quote is still open, and that is the one
        // damaged line. The "na" after it has no line end and is not counted.
        QTest::newRow("cut inside a quoted name") << h + kLine + "2026-12-14T17:05:00+01:00,x,\"An\nna" << 1 << 1;
        // A record has exactly eight fields; this leaves seven, and the next row makes nine.
        QTest::newRow("a field missing") << h + with(",0,time up", ",time up") + kLine << 1 << 1;
        QTest::newRow("a field too many") << h + with("time up", "time up,x") + kLine << 1 << 1;
        QTest::newRow("no such day") << h + with("2026-12-14T17:05", "2026-02-30T17:05") + kLine << 1 << 1;
        QTest::newRow("hour 24") << h + with("T17:15", "T24:15") + kLine << 1 << 1;
        QTest::newRow("offset beyond 18 h") << h + with("17:05:00+01:00", "17:05:00+19:00") + kLine << 1 << 1;
        QTest::newRow("no offset") << h + with("17:05:00+01:00", "17:05:00Z") + kLine << 1 << 1;
        QTest::newRow("negative minutes") << h + with(",10,10,", ",10,-10,") + kLine << 1 << 1;
        QTest::newRow("leading zero") << h + with(",10,10,", ",10,010,") + kLine << 1 << 1;
        QTest::newRow("minutes past any turn") << h + with(",10,10,", ",10,1000001,") + kLine << 1 << 1;
        QTest::newRow("no ending") << h + with(",time up", ",") + kLine << 1 << 1;
        QTest::newRow("quote inside a field") << h + with("Anna", "An\"na") + kLine << 1 << 1;
        QTest::newRow("text after a closing quote") << h + with("Anna", "\"Anna\"x") + kLine << 1 << 1;
        // The open quote would take in both good lines up to the end of the data. The reader has
        // to give up the first line only and start again at the next, so both good records are
        // found.
        QTest::newRow("quote never closed") << h + with("Anna", "\"Anna") + kLine + kLine << 2 << 1;
        QTest::newRow("not UTF-8") << h + with("Anna", "Ann\xe9") + kLine << 1 << 1;
        // The count is 1, not 2, so a carriage return inside a line does not end it here, although
        // a file whose lines all end in CR alone is read in appendKeepsWholeRecords().
        QTest::newRow("carriage return alone") << h + with("Anna", "An\rna") + kLine << 1 << 1;
        QTest::newRow("overlong line") << h + with("Anna", QByteArray(5000, 'a')) + kLine << 1 << 1;
        // Empty lines count as damaged too: one stands before the record and one after it.
        QTest::newRow("empty lines") << h + "\r\n" + kLine + "\n" << 1 << 2;
        // The length is given because the text starts with a zero byte, which would otherwise end
        // it at once.
        QTest::newRow("binary") << h + QByteArray("\0\x01\xff\n", 4) + kLine << 1 << 1;
    }
    void damagedLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, records);
        QFETCH(int, damaged);
        int skipped = -1;
        const std::vector<TurnRecord> read = ParseTurnLog(text, &skipped);
        QCOMPARE(int(read.size()), records);
        QCOMPARE(skipped, damaged);
        // Besides the count, this shows that nothing of a damaged line found its way into a
        // neighbouring record.
        for (const TurnRecord& r : read) QCOMPARE(FormatTurnRecord(r), kLine);
    }

    // What a write cut short left goes before the next line; a write that
    // fails leaves the file as it was.
    void appendsAreWholeLines()
    {
        // The 30 bytes at the end have no line end and make no record. The append has to remove
        // them, or Ben's line would be joined to them and both would be lost.
        WriteFile(TurnLogHeader() + kLine + kLine.left(30));
        QVERIFY(AppendTurnRecord(Turn("Ben", 4), LogPath));
        QCOMPARE(FileText(), TurnLogHeader() + kLine + FormatTurnRecord(Turn("Ben", 4)));

        const QByteArray before = FileText();
        {
            // Part of the line fits and the rest does not, so the append has to take back the
            // bytes it already wrote. The limit lasts for this block only, as the same append must
            // succeed after it.
            FileSizeLimit full(quint64(before.size()) + 20); // room for part of the line only
            QVERIFY(!AppendTurnRecord(Turn("Cleo", 4), LogPath));
        }
        QCOMPARE(FileText(), before);
        QVERIFY(AppendTurnRecord(Turn("Cleo", 4), LogPath));
        QCOMPARE(ReadTurnLog(LogPath).size(), size_t(3));
    }

    // A program killed at any moment of its appends, the trimming included,
    // leaves whole lines only.
    void killedWhileAppending()
    {
        // The file starts full, so each append in the child also has to trim, and the kill can
        // land in either step.
        WriteFile(ManyTurns(kMaxTurnRecords));
        // The twelve rounds wait from 2 ms to 35 ms before the kill, in steps of 3 ms, so that it
        // strikes at different points of an append.
        for (int round = 0; round < 12; ++round) {
            const pid_t child = fork();
            if (child == 0) {
                // The loop has no end on purpose: a child that left it would go on running the
                // remaining tests alongside the parent.
                for (int i = 0;; ++i) AppendTurnRecord(Turn("Kid" + QString::number(i), 1), LogPath);
            }
            QVERIFY(child > 0);
            ::usleep(useconds_t(2000 + round * 3000));
            ::kill(child, SIGKILL);
            // Waiting for the child makes sure it is gone before the file is read, and leaves no
            // dead process behind.
            int status = 0;
            ::waitpid(child, &status, 0);
            const QByteArray text = FileText();
            QVERIFY2(text.endsWith("\r\n"), text.right(200).constData());
            int damaged = -1;
            const size_t records = ParseTurnLog(text, &damaged).size();
            QCOMPARE(damaged, 0);
            // The count has to be exact, so a kill may show neither a file with one turn too many
            // that still awaits trimming nor one already trimmed but lacking the new turn.
            QCOMPARE(records, size_t(kMaxTurnRecords));
        }
        // Whatever the killed children left behind must not stop a later append.
        QVERIFY(AppendTurnRecord(Turn("Last", 1), LogPath));
        QCOMPARE(ReadTurnLog(LogPath).size(), size_t(kMaxTurnRecords));
        QCOMPARE(ReadTurnLog(LogPath).back().User, "Last");
    }

    // The file keeps the last 10,000 turns: the 10,001st pushes out the oldest.
    void keptToTheLastTurns()
    {
        // One short of the limit, so the next append fills the file without trimming and "1" stays
        // the first; the one after it pushes "1" out.
        WriteFile(ManyTurns(kMaxTurnRecords - 1));
        // Group read is added because a newly made record does not have it. If trimming put a new
        // file in place with the usual mode, the last check would notice.
        const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(LogPath, mode));
        QVERIFY(AppendTurnRecord(Turn("Anna", 5, kStart, "10000"), LogPath));
        QCOMPARE(ReadTurnLog(LogPath).size(), size_t(kMaxTurnRecords));
        QCOMPARE(ReadTurnLog(LogPath).front().Schedule, "1");
        QVERIFY(AppendTurnRecord(Turn("Anna", 5, kStart, "10001"), LogPath));
        const std::vector<TurnRecord> read = ReadTurnLog(LogPath);
        QCOMPARE(read.size(), size_t(kMaxTurnRecords));
        QCOMPARE(read.front().Schedule, "2");
        QCOMPARE(read.back().Schedule, "10001");
        QVERIFY(FileText().startsWith(TurnLogHeader()));
        QCOMPARE(QFile::permissions(LogPath), mode); // the trimmed file keeps the mode it had
    }

    // A file that another program saved or that was damaged: an append keeps
    // every whole record it holds and is read back itself.
    void appendKeepsWholeRecords_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("before"); // records read back
        QTest::addColumn<int>("after");  // once one more is appended
        const QByteArray h = TurnLogHeader();
        const auto cr = [](QByteArray t) { return t.replace("\r\n", "\r"); };
        QTest::newRow("line ends CR alone") << cr(ManyTurns(10)) << 10 << 11;
        // The last record lacks its line end but is otherwise complete, so it is read and has to
        // survive the append.
        QTest::newRow("line ends CR alone, the last missing") << cr(ManyTurns(3)).chopped(1) << 3 << 4;
        QTest::newRow("no line end after the last") << h + kLine + kLine.chopped(2) << 2 << 3;
        QTest::newRow("cut between CR and LF") << h + kLine + kLine.chopped(1) << 2 << 3;
        QTest::newRow("line feeds only, the last missing") << QByteArray(h + kLine + kLine).replace("\r\n", "\n").chopped(1) << 2 << 3;
        // The append has to supply the missing line end first, or the new turn would be joined to
        // the header and lost.
        QTest::newRow("header without its line end") << h.chopped(2) << 0 << 1;
        QTest::newRow("last line cut short") << h + kLine + kLine.left(40) << 1 << 2;
        // Only one record is gained here: the torn line with the open quote must not swallow the
        // new turn written after it.
        QTest::newRow("cut inside a quoted name") << h + kLine + "2026-12-14T17:05:00+01:00,x,\"An\nna" << 1 << 2;
        QTest::newRow("damaged last line") << h + kLine + "x\r\n" << 1 << 2;
    }
    void appendKeepsWholeRecords()
    {
        QFETCH(QByteArray, text);
        WriteFile(text);
        // QTEST compares with the named column of the current data row, so this checks the state
        // before the append and the one below the state after it.
        QTEST(int(ReadTurnLog(LogPath).size()), "before");
        QVERIFY(AppendTurnRecord(Turn("Zoe", 2), LogPath));
        const std::vector<TurnRecord> read = ReadTurnLog(LogPath);
        QTEST(int(read.size()), "after");
        QCOMPARE(read.back().User, "Zoe");
    }

    // A damaged tail longer than what is read is ended, not cut: the turns
    // before it stay in the file, and the new one reads back.
    void damagedTailBeyondWhatIsRead()
    {
        const QByteArray turns = ManyTurns(5);
        // The tail is 33 MiB without a single line end. The reader looks at a limited stretch at
        // the end of the file, which here holds nothing but x.
        WriteFile(turns + QByteArray(33 * 1024 * 1024, 'x'));
        QVERIFY(ReadTurnLog(LogPath).empty());
        QVERIFY(AppendTurnRecord(Turn("Zoe", 2), LogPath));
        const std::vector<TurnRecord> read = ReadTurnLog(LogPath);
        // Only Zoe's turn is found, since the five older ones lie further back than the reader
        // goes.
        QCOMPARE(read.size(), size_t(1));
        QCOMPARE(read.back().User, "Zoe");
        QFile f(LogPath);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The old turns are compared as raw bytes at the head of the file, because ReadTurnLog()
        // can no longer show whether they are there.
        QCOMPARE(f.read(turns.size()), turns);
    }

    // Two copies of the program appending at once, across the trimming of a
    // full file, lose none of each other's turns.
    void concurrentAppendsLoseNothing()
    {
        // There is room for five more turns and 60 are coming, so trimming starts at the sixth
        // append and the two processes compete through 55 trims.
        WriteFile(ManyTurns(kMaxTurnRecords - 5));
        constexpr int kEach = 30;
        pid_t children[2] = {};
        for (int c = 0; c < 2; ++c) {
            children[c] = fork();
            if (children[c] == 0) {
                bool all = true;
                // Back to back, but apart as turns end: a copy never appends twice in the same instant.
                for (int i = 0; i < kEach; ++i) {
                    // The append stands to the left of && so that it still runs after an earlier
                    // one has failed.
                    all = AppendTurnRecord(Turn(QString("%1-%2").arg(c).arg(i), 1), LogPath) && all;
                    ::usleep(20000);
                }
                // _exit() skips the exit handlers and buffered output the child copied from its
                // parent, and keeps it from running on into the other tests. Its status tells the
                // parent whether every append succeeded.
                _exit(all ? 0 : 1);
            }
            QVERIFY(children[c] > 0);
        }
        for (const pid_t child : children) {
            int status = -1;
            ::waitpid(child, &status, 0);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        QStringList users;
        for (const TurnRecord& r : ReadTurnLog(LogPath)) users << r.User;
        // The 60 new turns are the newest, so trimming may only take older ones: the file must be
        // full and every new name still in it.
        QCOMPARE(users.size(), kMaxTurnRecords);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < kEach; ++i) QVERIFY2(users.contains(QString("%1-%2").arg(c).arg(i)), qPrintable(QString("%1-%2").arg(c).arg(i)));
    }

    // Never through another account's link, and never into anything but a plain file.
    void writesOnlyItsOwnFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("another account's link") << "foreign link";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a pipe") << "pipe";
    }
    void writesOnlyItsOwnFile()
    {
        QFETCH(QString, kind);
        QDir().mkpath(QFileInfo(LogPath).path());
        // This lies outside the folder that init() removes, so the test writes it afresh for each
        // row.
        const QString elsewhere = state.path() + "/elsewhere.csv";
        WriteFile("secret\n", elsewhere);
        const QByteArray path = QFile::encodeName(LogPath);
        if (kind == "foreign link") {
            QVERIFY(QFile::link(elsewhere, LogPath));
            // lchown() changes the owner of the link itself; chown() would follow it and change
            // the target instead.
            if (geteuid() == 0) QCOMPARE(lchown(path.constData(), 65534, 65534), 0);
            else QSKIP("only root can give a link to another account");
        }
        if (kind == "folder") QVERIFY(QDir().mkdir(LogPath));
        // Nothing has the other end of the pipe open, so a plain blocking open would wait for
        // ever. Both the append and the read have to come back without waiting.
        if (kind == "pipe") QCOMPARE(mkfifo(path.constData(), 0600), 0);
        QVERIFY(!AppendTurnRecord(Turn("Anna", 1), LogPath));
        QVERIFY(ReadTurnLog(LogPath).empty());
        QCOMPARE(FileText(elsewhere), "secret\n");
    }

    // Each user's minutes on each of the last seven days, by the day each turn began.
    void summary()
    {
        const QDate today(2026, 12, 14);
        // A negative number of days gives a day in the future: at(-1, 8) is tomorrow at 8:00.
        const auto at = [](int daysAgo, int hour) {
            return QDateTime(QDate(2026, 12, 14).addDays(-daysAgo), QTime(hour, 0), Qt::OffsetFromUTC, 3600);
        };
        // Ben's two turns of 99 minutes lie just outside the week, one seven days ago and one
        // tomorrow. If either were counted, his week would not be 20 and the longest day not 30.
        const std::vector<TurnRecord> records = {
            Turn("Ben", 20, at(0, 9)),   Turn("Anna", 10, at(0, 10)), Turn("Anna", 15, at(0, 23)),
            Turn("Anna", 30, at(6, 8)),  Turn("Ben", 99, at(7, 8)),   Turn("Ben", 99, at(-1, 8)),
            Turn("cleo", 4, at(3, 12)),  Turn("Anna", 5, at(1, 23)),
        };
        const TurnHistory h = SummariseTurns(records, today);
        QCOMPARE(h.First, QDate(2026, 12, 8));
        QCOMPARE(h.Users.size(), size_t(3));
        QCOMPARE(h.Users[0].User, "Anna");
        QCOMPARE(h.Users[1].User, "Ben");
        QCOMPARE(h.Users[2].User, "cleo");
        const UserWeek& anna = h.Users[0];
        // Index 0 is six days ago and index 6 is today. Anna's 10 and 15 minutes of today add up
        // to 25, and with 5 and 30 her week comes to 60.
        QCOMPARE(anna.Days, (std::array<qint64, 7>{30, 0, 0, 0, 0, 5, 25}));
        QCOMPARE(anna.Today(), 25);
        QCOMPARE(anna.Week(), 60);
        QCOMPARE(h.Users[1].Week(), 20);
        QCOMPARE(h.Users[2].Days[3], 4);
        // This is the longest single day of any one user, not a sum over users: Anna's 30 minutes
        // six days ago.
        QCOMPARE(h.Most, 30);
        QCOMPARE(MinutesText(0), "0 min");
        QCOMPARE(MinutesText(125), "2 h 5 min");
        QCOMPARE(MinutesText(61, true), "1 hour 1 minute");
        QCOMPARE(MinutesText(120, true), "2 hours");
    }

    // Numbers in names go by their value.
    void usersByNameNumbersByValue()
    {
        // Plain character order would put "Child 10" before "Child 2" and "Bea" before "anna", so
        // both the numbers and the letter case are tested.
        std::vector<TurnRecord> records;
        for (const char* name : {"Child 10", "Child 2", "Child 1", "Bea", "anna", "Child 20"}) records.push_back(Turn(name, 5));
        QStringList order;
        for (const UserWeek& u : SummariseTurns(records, kStart.date()).Users) order << u.User;
        QCOMPARE(order, (QStringList{"anna", "Bea", "Child 1", "Child 2", "Child 10", "Child 20"}));
    }

    // A full bar stands for the longest ordinary day; one far longer runs past it.
    void barScale_data()
    {
        QTest::addColumn<QList<qint64>>("days"); // minutes on the days of one week, any users
        QTest::addColumn<qint64>("scale");
        QTest::newRow("no turns") << QList<qint64>{} << qint64(0);
        QTest::newRow("one day") << QList<qint64>{30} << qint64(30);
        QTest::newRow("days alike") << QList<qint64>{30, 60, 45} << qint64(60);
        QTest::newRow("long but ordinary") << QList<qint64>{500, 100} << qint64(500);
        // One day far beyond the rest is left out of the scale, so the other bars stay readable.
        // In the next row such days are the majority, and they set the scale themselves.
        QTest::newRow("a turn left running all night") << QList<qint64>{1440, 60, 45, 30} << qint64(60);
        QTest::newRow("two such days among three") << QList<qint64>{1440, 1440, 60} << qint64(1440);
    }
    void barScale()
    {
        QFETCH(QList<qint64>, days);
        std::vector<TurnRecord> records;
        // Each value gets a day of its own: values 0 and 1 are Ben's and Anna's today, 2 and 3
        // their yesterday, and so on. No two are summed, and up to 14 fit in the week.
        for (int i = 0; i < days.size(); ++i)
            records.push_back(Turn(i % 2 ? "Anna" : "Ben", int(days[i]), kStart.addDays(-(i / 2))));
        const TurnHistory h = SummariseTurns(records, kStart.date());
        QTEST(h.BarScale, "scale");
        // Most stays the true maximum even where the scale leaves it out: 1440 against a scale of
        // 60 in the row with the turn left running.
        QCOMPARE(h.Most, days.isEmpty() ? 0 : *std::max_element(days.begin(), days.end()));
    }

    // The window: a row for each user, a bar and a figure for each day, the
    // totals; a table a screen reader reads cell by cell, with its headers.
    void historyWindow()
    {
        QByteArray text = TurnLogHeader();
        for (const TurnRecord& r : {Turn("Ben", 20), Turn("Anna", 45), Turn("Anna", 15, kStart.addDays(-2))})
            text += FormatTurnRecord(r);
        WriteFile(text + "damaged\r\n");
        // The date is passed in, so the columns do not depend on the day the test runs.
        THistory window(nullptr, LogPath, QDate(2026, 12, 14));
        QCOMPARE(window.windowTitle(), "History");
        window.show();
        window.resize(1000, 400); // wider than the stand-in screen
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableWidget* t = window.ui.Table;
        QCOMPARE(t->rowCount(), 2);
        // Seven days, then today's total and the week's.
        QCOMPARE(t->columnCount(), 9);
        // Ben comes first in the file, but the rows are in order of name.
        QCOMPARE(t->verticalHeaderItem(0)->text(), "Anna");
        QCOMPARE(t->horizontalHeaderItem(0)->text(), "Tue 8 Dec");
        QCOMPARE(t->horizontalHeaderItem(6)->text(), "Mon 14 Dec");
        QCOMPARE(t->horizontalHeaderItem(7)->text(), "Today");
        QCOMPARE(t->horizontalHeaderItem(8)->text(), "This week");
        QCOMPARE(t->item(0, 4)->text(), "15 min");
        QCOMPARE(t->item(0, 6)->text(), "45 min");
        QCOMPARE(t->item(0, 7)->text(), "45 min");
        QCOMPARE(t->item(0, 8)->text(), "1 h");
        QCOMPARE(t->item(1, 8)->text(), "20 min");
        QCOMPARE(window.ui.Note->text(), "1 damaged line of the record was skipped.");

        // The bars are drawn: Anna's today is full length, Ben's less than half of it.
        const QImage shot = t->viewport()->grab().toImage();
        // This counts the navy pixels on one line across the cell, eight above its bottom edge.
        // The cell's rectangle is used directly as image coordinates, which holds while one image
        // pixel is one unit of the widget.
        const auto barLength = [&](int row, int column) {
            const QRect cell = t->visualRect(t->model()->index(row, column));
            const int y = cell.bottom() - 8;
            int n = 0;
            for (int x = cell.left(); x <= cell.right(); ++x) n += shot.pixelColor(x, y) == QColor(0, 0, 128);
            return n;
        };
        QVERIFY(barLength(0, 6) > 70);
        // 20 of 45 minutes is about 0.44 of the full bar, so Ben's must be there but shorter than
        // half of Anna's.
        QVERIFY(barLength(1, 6) > 10 && barLength(1, 6) < barLength(0, 6) / 2);
        QCOMPARE(barLength(0, 5), 0);

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(t);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), "Minutes used per user and day");
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 2);
        QAccessibleInterface* cell = cells->cellAt(1, 6);
        QVERIFY(cell);
        // A screen reader gets the words in full, where the cell itself shows "20 min".
        QCOMPARE(cell->text(QAccessible::Name), "20 minutes");
        QAccessibleTableCellInterface* c = cell->tableCellInterface();
        QVERIFY(c);
        // Qt makes header cells anew for each asking and leaves them to the caller.
        const QList<QAccessibleInterface*> rowHeads = c->rowHeaderCells(), columnHeads = c->columnHeaderCells();
        // The guard also runs when a failing check returns early. Registering a header cell yields
        // the id that deleting it needs.
        const auto free = qScopeGuard([&] {
            for (QAccessibleInterface* head : rowHeads + columnHeads)
                QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(head));
        });
        QCOMPARE(rowHeads.size(), 1);
        QCOMPARE(columnHeads.size(), 1);
        QCOMPARE(rowHeads[0]->text(QAccessible::Name), "Ben");
        QCOMPARE(columnHeads[0]->text(QAccessible::Name), "Monday 14 December");

        // By keyboard: the table first, then Close; Escape closes too.
        QCOMPARE(QApplication::focusWidget(), t);
        // As the caption's buddy, the table gets the focus from the caption's shortcut key.
        QCOMPARE(window.ui.Caption->buddy(), t);
        QTest::keyClick(t, Qt::Key_Left);
        // Left moves by one column, so the window opened with column 7, Today, as the current one.
        QCOMPARE(t->currentColumn(), 6);
        // By default Tab moves from cell to cell in a table widget; here it has to leave the
        // table, or the keyboard would have to pass every cell to reach Close.
        QTest::keyClick(t, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.ui.CloseButton);
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    // Beside a day far longer than the others, theirs stay readable; the long one fills its
    // cell with a break in it. A long name is cut short, and whole in its tip and to a screen reader.
    void historyBarsAndLongNames()
    {
        const QString longName = "Maximiliane Wolkenstein-R";
        QByteArray text = TurnLogHeader();
        // The four days are 1440, 60, 45 and 30 minutes, the same values that give a scale of 60
        // in barScale_data().
        for (const TurnRecord& r : {Turn("Anna", 1440), Turn("Anna", 60, kStart.addDays(-1)), Turn(longName, 45),
                                    Turn(longName, 30, kStart.addDays(-1))})
            text += FormatTurnRecord(r);
        WriteFile(text);
        THistory window(nullptr, LogPath, kStart.date());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableWidget* t = window.ui.Table;
        // With no current cell, no highlight or focus frame can alter the pixels counted below.
        t->setCurrentCell(-1, -1);
        const QImage shot = t->viewport()->grab().toImage();
        // This returns the number of navy pixels and the distance from the first to the last of
        // them. The two are equal for an unbroken bar, and a gap makes the first smaller.
        const auto bar = [&](int row, int column) {
            const QRect cell = t->visualRect(t->model()->index(row, column));
            const int y = cell.bottom() - 8;
            int n = 0, first = -1, last = -1;
            for (int x = cell.left(); x <= cell.right(); ++x) {
                if (shot.pixelColor(x, y) != QColor(0, 0, 128)) continue;
                ++n;
                if (first < 0) first = x;
                last = x;
            }
            return std::tuple{n, first < 0 ? 0 : last - first + 1};
        };
        const auto [longDay, longSpan] = bar(0, 6);
        const auto [hourDay, hourSpan] = bar(0, 5);
        QCOMPARE(hourDay, hourSpan); // unbroken
        QVERIFY2(hourDay > 70, qPrintable(QString::number(hourDay)));
        // The day of 1440 minutes is cut off at the length of the 60-minute bar, so only the break
        // tells them apart.
        QCOMPARE(longSpan, hourSpan);
        QVERIFY2(longDay < longSpan, "the day past the scale shows a break");
        // 45 of 60 minutes is three quarters of a full bar; on a scale of 1440 it would be about a
        // thirty-second part.
        QVERIFY(std::get<0>(bar(1, 6)) > hourDay / 2);

        const int row = 1;
        QCOMPARE(t->verticalHeaderItem(row)->text(), longName);
        QCOMPARE(t->verticalHeaderItem(row)->toolTip(), longName);
        // The header is narrower than the name, so the name is shortened only when drawn, while
        // the item's text and tip keep it whole.
        QVERIFY(t->verticalHeader()->width() < t->fontMetrics().horizontalAdvance(longName));
        QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(t)->tableInterface();
        QAccessibleInterface* cell = cells->cellAt(row, 6);
        const QList<QAccessibleInterface*> heads = cell->tableCellInterface()->rowHeaderCells();
        const auto free = qScopeGuard([&] {
            for (QAccessibleInterface* head : heads) QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(head));
        });
        QCOMPARE(heads.size(), 1);
        QCOMPARE(heads[0]->text(QAccessible::Name), longName);
    }

    // Today against a user's minutes a day, counted as the cycle counts them: Anna's turn
    // from before midnight has its 15 minutes after it today. Others, and limits of hours
    // alone, show today's minutes as they are.
    void historyTodayAgainstMinutesADay()
    {
        // A turn of 30 minutes from 23:45 ends at 00:15, so 15 of its minutes fall on today. With
        // the 30 begun today, that makes Anna's 45.
        const QDateTime lateYesterday(kStart.date().addDays(-1), QTime(23, 45), Qt::OffsetFromUTC, 3600);
        QByteArray text = TurnLogHeader();
        for (const TurnRecord& r : {Turn("Anna", 30, lateYesterday), Turn("Anna", 30), Turn("Ben", 20), Turn("Carl", 5)})
            text += FormatTurnRecord(r);
        WriteFile(text);
        // Dora has a limit but no turns, and gets no row. Carl's entry leaves the minutes empty,
        // so his cell shows no "of".
        const std::vector<UserLimits> limits{{"Anna", 60, {}, {}}, {"Carl", {}, 900, 1200}, {"Dora", 1, {}, {}}};
        // The zone has the same +01:00 offset as the turns, so midnight falls where the test
        // expects it.
        THistory window(nullptr, LogPath, kStart.date(), limits, QTimeZone(3600));
        QTableWidget* t = window.ui.Table;
        QCOMPARE(t->rowCount(), 3);
        // The shown text and the text for screen readers are joined, so that one comparison checks
        // both.
        const auto today = [&](int row) {
            const QTableWidgetItem* cell = t->item(row, THistory::TodayColumn);
            return cell->text() + "|" + cell->data(Qt::AccessibleTextRole).toString();
        };
        QCOMPARE(today(0), "45 of 60 min|45 of 60 minutes");
        QCOMPARE(today(1), "20 min|20 minutes");
        QCOMPARE(today(2), "5 min|5 minutes");
        // The week still counts both turns whole, 30 and 30 minutes, as both began within it.
        QCOMPARE(t->item(0, THistory::WeekColumn)->text(), "1 h");
        QVERIFY(t->columnWidth(THistory::TodayColumn) >= t->fontMetrics().horizontalAdvance("45 of 60 min"));
    }

    // Nothing recorded yet, or nothing this week: the window says so.
    void historyWithoutTurns_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("note");
        QTest::newRow("no file") << QByteArray() << "No turns have been recorded yet.";
        // The window is opened for 30 January 2027, whose seven days begin on the 24th, long after
        // the turn in December.
        QTest::newRow("older turns") << TurnLogHeader() + kLine << "No turns in the last seven days.";
        QTest::newRow("damaged only") << QByteArray("x\ny\n") << "No turns have been recorded yet. 2 damaged lines of the record were skipped.";
    }
    void historyWithoutTurns()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, note);
        // The row without text leaves the file missing altogether, rather than writing an empty
        // one.
        if (!text.isEmpty()) WriteFile(text);
        THistory window(nullptr, LogPath, QDate(2027, 1, 30));
        QCOMPARE(window.ui.Table->rowCount(), 0);
        QCOMPARE(window.ui.Note->text(), note);
    }
};

// The window tests need a QApplication, which this main function creates before it runs the slots.
QTEST_MAIN(TestTurnLog)
#include "tst_turnlog.moc"
