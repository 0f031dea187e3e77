/*
 * Tests the files the program keeps, above all the schedule file of fixed-size records, and how
 * saves behave when something goes wrong: a full disk, a killed process, missing rights or another
 * account's link. init gives each test a fresh folder through the shared Files, and the message
 * boxes are answered and logged, so refusals can be read from the log. Many tests write their
 * starting bytes directly and then compare the bytes after the call, so they do not rest on the
 * code under test alone. Those that involve a second account need root and are skipped otherwise;
 * they change accounts in a child process, as that step cannot be undone.
 */
#include "platform/ErrorReport.h"
#include "editors/SchedSave.h"
#include "platform/MsgBox.h"
#include "platform/Profile.h"
#include "store/Common.h"
#include "store/SaveLeftovers.h"
#include "store/SchedFile.h"
#include "store/UserFile.h"
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <grp.h>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The files of the test running now.
Setup Files;

constexpr int kRec = 2905;

// The record starts out all zero, so its unused bytes are known and whole records can be compared
// byte by byte.
TSchedRec Sched(const std::string& name)
{
    TSchedRec r{};
    r.SchedName.Assign(name);
    r.RepeatCount = 1;
    return r;
}

// Takes the record's memory as the file's bytes, so the struct must have exactly the layout on
// disk, which recordLayoutByteForByte checks.
QByteArray Bytes(const TSchedRec& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), kRec);
}

// The same number is written out in the setpriv calls, so the two have to change together.
constexpr uid_t kNobody = 65534;

// The saves that replace a data or settings file, as the program makes them.
enum Save { AddSchedule, UpdateSchedule, DeleteSchedule, SaveUserNames, WriteSetting };

// Runs one save; true when it reports success.
bool RunSave(Save save)
{
    switch (save) {
    // A record number of -1 appends; 0 and above overwrite the record at that place.
    case AddSchedule: return SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("A"), -1);
    case UpdateSchedule: return SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("A"), 0);
    case DeleteSchedule: return SchedFile::DeleteARec(Files.SchedulesFile(), 0);
    // SaveNames returns a number with 0 for success, unlike the others, so it is turned into a
    // bool here.
    case SaveUserNames: return UserFile::SaveNames(Files.UserNamesFile(), {"Anna"}) == 0;
    case WriteSetting: return WritePrivateProfileString("Misc", "Last Schedule", "3", Files.SettingsFile());
    }
    return false;
}

QString SavedPath(Save save)
{
    if (save == SaveUserNames) return Files.UserNamesFile();
    if (save == WriteSetting) return Files.SettingsFile();
    return Files.SchedulesFile();
}

// What a reader would take from a file of root's, were it led there.
QByteArray SecretFor(Save save)
{
    if (save == SaveUserNames) return "Secret\r\n";
    // The value 9 differs from the default "0" that the test passes when reading, so a reader that
    // followed the link would give itself away.
    if (save == WriteSetting) return "[Misc]\nLast Schedule=9\n";
    return Bytes(Sched("Secret"));
}

void WriteBytes(const QString& path, const QByteArray& bytes, mode_t mode)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
    f.close();
    // The mode is set separately because the umask may take bits away from a file when it is
    // created.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// lstat describes the link itself and does not follow it, so the tests can tell a link that is
// still there from a file that has taken its place.
struct stat LinkStat(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}
}

class TestSchedFile : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;

    // A missing file gives no bytes, the same as an empty one, so tests that care also check that
    // the file exists.
    QByteArray FileBytes()
    {
        QFile f(Files.SchedulesFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteFile(const QByteArray& bytes)
    {
        QFile f(Files.SchedulesFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // Lays the records down without using SchedFile, so that a fault in saving cannot hide itself
    // in the starting content.
    void WriteSchedules(const QStringList& names)
    {
        QByteArray all;
        for (const QString& n : names) all += Bytes(Sched(n.toStdString()));
        WriteFile(all);
    }

private slots:
    // Writing past the file size limit raises SIGXFSZ, which by default ends the process. Ignored,
    // it lets the write fail with an error, which the tests for a full disk need.
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }
    void init()
    {
        // Replacing the pointer deletes the previous test's folder with its contents.
        dir = std::make_unique<QTemporaryDir>();
        // Some tests point Files or its ConfigFolder elsewhere; setting it anew here undoes that
        // for the next one.
        Files = Setup::InFolder(dir->path());
        MsgBoxTesting::AnswerWith(IDOK);
    }
    void cleanup() { MsgBoxTesting::Stop(); }

    void recordLayoutByteForByte()
    {
        TSchedRec r = Sched("Family");
        // The two bytes differ, so the order on disk shows: the low byte 0x02 at 101 and the high
        // byte 0x01 at 102.
        r.RepeatCount = 0x0102;
        r.EntryCount = 2;
        r.Entries[0].UserName.Assign("Anna");
        r.Entries[0].TurnMinutes = 30;
        r.Entries[1].UserName.Assign("Ben");
        r.Entries[1].TurnMinutes = 480;
        SchedFile::SaveList(nullptr, Files.SchedulesFile(), r, -1);

        // The name has a length byte at 0 and up to 100 characters from 1, followed by two numbers
        // of 2 bytes at 101 and 103. Entries start at 105 and take 28 bytes: a length byte, 25
        // characters and 2 bytes of minutes. The second one therefore starts at 105 + 28 = 133.
        QByteArray expected(kRec, '\0');
        expected[0] = 6;
        expected.replace(1, 6, "Family");
        expected[101] = 0x02, expected[102] = 0x01;
        expected[103] = 0x02, expected[104] = 0x00;
        expected[105] = 4;
        expected.replace(106, 4, "Anna");
        expected[105 + 26] = 30;
        expected[133] = 3;
        expected.replace(134, 3, "Ben");
        // 480 is 0x01E0, stored as E0 and then 01.
        expected[133 + 26] = char(0xE0), expected[133 + 27] = 0x01;
        QCOMPARE(FileBytes(), expected);
    }

    void readsHandMadeRecord()
    {
        QByteArray bytes(kRec, '\0');
        bytes[0] = 100;
        bytes.replace(1, 100, QByteArray(100, 'x'));
        // Both bytes at 0xFF must read as 65535; as a signed number they would come out as -1.
        bytes[101] = char(0xFF), bytes[102] = char(0xFF);
        bytes[103] = 1;
        bytes[105] = 30; // a damaged length: only the 25 characters of the field count
        bytes.replace(106, 25, QByteArray(25, 'n'));
        bytes[105 + 26] = char(0xFF), bytes[105 + 27] = char(0xFF);
        bytes[kRec - 1] = 'z'; // filler bytes are kept as read
        WriteFile(bytes);

        TSchedRec r{};
        SchedFile::LoadARec(Files.SchedulesFile(), 0, r);
        QCOMPARE(r.SchedName.Str(), std::string(100, 'x'));
        QCOMPARE(int(r.RepeatCount), 65535);
        QCOMPARE(int(r.Entries[0].TurnMinutes), 65535);
        QCOMPARE(r.Entries[0].UserName.Str(), std::string(25, 'n'));
        // Loading must not tidy anything up: the damaged length of 30 and the filler byte come
        // back unchanged, although the name itself was read as 25 characters.
        QCOMPARE(Bytes(r), bytes);
    }

    void noFile()
    {
        QVERIFY(StoredNames(Files.SchedulesFile()).isEmpty());
        // The record is filled beforehand to show that loading from a missing file leaves the
        // caller's data alone.
        TSchedRec r = Sched("kept");
        SchedFile::LoadARec(Files.SchedulesFile(), 0, r);
        QCOMPARE(r.SchedName.Str(), "kept");
        SchedFile::DeleteARec(Files.SchedulesFile(), 0);
        QVERIFY(!QFile::exists(Files.SchedulesFile()));

        // Overwriting needs a record to overwrite, so with no file the call gives a message and
        // does not create one. Appending, further down, does.
        SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("A"), 0);
        QCOMPARE(MsgBoxTesting::Log(), QStringList{"File Error|Unable to update schedule."});
        QVERIFY(!QFile::exists(Files.SchedulesFile()));

        SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("A"), -1);
        QCOMPARE(FileBytes().size(), kRec);
        QCOMPARE(StoredNames(Files.SchedulesFile()), QStringList{"A"});
    }

    void emptyFile()
    {
        WriteFile({});
        QVERIFY(StoredNames(Files.SchedulesFile()).isEmpty());
        SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("First"), -1);
        QCOMPARE(StoredNames(Files.SchedulesFile()), QStringList{"First"});
        QCOMPARE(FileBytes().size(), kRec);
    }

    void deleteRecord_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("recNo");
        QTest::addColumn<QStringList>("after");
        const QStringList abc{"A", "B", "C"};
        QTest::newRow("first") << abc << 0 << QStringList{"B", "C"};
        QTest::newRow("middle") << abc << 1 << QStringList{"A", "C"};
        QTest::newRow("last") << abc << 2 << QStringList{"A", "B"};
        QTest::newRow("only") << QStringList{"A"} << 0 << QStringList{};
        // Goes by position and not by name: removing whatever is called "A" would take both.
        QTest::newRow("same names, by position") << QStringList{"A", "A", "B"} << 1 << QStringList{"A", "B"};
        // With three records the last number is 2, so 3 is out of range and nothing is removed,
        // just as with -1.
        QTest::newRow("past the end") << abc << 3 << abc;
        QTest::newRow("negative") << abc << -1 << abc;
    }
    void deleteRecord()
    {
        QFETCH(QStringList, before);
        QFETCH(int, recNo);
        QFETCH(QStringList, after);
        WriteSchedules(before);
        SchedFile::DeleteARec(Files.SchedulesFile(), recNo);
        QCOMPARE(StoredNames(Files.SchedulesFile()), after);
        // Deleting the last remaining record leaves an empty file and does not remove it.
        QVERIFY(QFile::exists(Files.SchedulesFile()));
        QCOMPARE(FileBytes().size(), after.size() * kRec);
    }

    void overwriteKeepsTheRest()
    {
        WriteSchedules({"A", "B", "C"});
        const QByteArray before = FileBytes();
        SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("New B"), 1);
        const QByteArray after = FileBytes();
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.left(kRec), before.left(kRec));
        QCOMPARE(after.mid(kRec, kRec), Bytes(Sched("New B")));
        QCOMPARE(after.mid(2 * kRec), before.mid(2 * kRec));

        // 3 is one past the last record. It counts as an error and not as an append, for which the
        // number is -1.
        SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("X"), 3);
        QCOMPARE(MsgBoxTesting::Log(), QStringList{"File Error|Unable to update schedule."});
        QCOMPARE(FileBytes(), after);
    }

    void damagedTail()
    {
        WriteSchedules({"A", "B"});
        // Two whole records and 100 bytes that are too few for a third.
        WriteFile(FileBytes() + QByteArray(100, 'q'));
        std::vector<std::string> names;
        try {
            SchedFile::LoadList(Files.SchedulesFile(), names);
            QFAIL("the short record must be reported");
        } catch (const EInOutError& e) {
            QCOMPARE(e.ErrorCode, 100);
            QCOMPARE(QString(e.what()), "Read beyond end of file");
        }
        // The names read before the error stay in the caller's list, so the whole records can
        // still be shown.
        QCOMPARE(names, (std::vector<std::string>{"A", "B"}));

        TSchedRec r{};
        SchedFile::LoadARec(Files.SchedulesFile(), 1, r);
        QCOMPARE(r.SchedName.Str(), "B");
        TSchedRec untouched = Sched("kept");
        // The short record is reported by an exception, and the caller's record must not have been
        // partly overwritten by then.
        QVERIFY_THROWS_EXCEPTION(EInOutError, SchedFile::LoadARec(Files.SchedulesFile(), 2, untouched));
        QCOMPARE(untouched.SchedName.Str(), "kept");

        const QByteArray damaged = FileBytes();
        SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("X"), 0);
        QCOMPARE(FileBytes().size(), damaged.size()); // overwriting keeps the tail
        SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("C"), -1);
        QCOMPARE(StoredNames(Files.SchedulesFile()), (QStringList{"X", "B", "C"})); // appending replaces it
        WriteFile(FileBytes() + QByteArray(100, 'q'));
        // The deletion writes back whole records only, so the tail goes together with record 2 and
        // 2 * 2905 = 5810 bytes remain.
        SchedFile::DeleteARec(Files.SchedulesFile(), 2);
        QCOMPARE(FileBytes().size(), 2 * kRec);
    }

    void failedAppendLeavesFileAsItWas()
    {
        WriteSchedules({"A", "B"});
        WriteFile(FileBytes() + QByteArray(100, 'q'));
        const QByteArray before = FileBytes();
        try {
            // The file has 2 * 2905 + 100 = 5910 bytes and the limit is 6910. Three records need
            // 8715, so the write begins and fails part of the way.
            FileSizeLimit full(rlim_t(before.size() + 1000));
            SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("C"), -1);
            QFAIL("a full disk must be reported");
        } catch (const EInOutError& e) {
            QCOMPARE(e.ErrorCode, 101);
            QCOMPARE(QString(e.what()), "Disk full");
        }
        QCOMPARE(FileBytes(), before);
        // No half-written copy may stay behind beside the data file.
        QVERIFY(QDir(Files.DataFolder).entryList(QDir::Files) == QStringList{"ROTASCHD.DAT"});
    }

    void failedOverwriteAndDeleteLeaveOldFile()
    {
        WriteSchedules({"A", "B", "C"});
        const QByteArray before = FileBytes();
        {
            // The limit allows one record. The overwrite has to write three and the deletion two,
            // so both fail, and the old file must survive them.
            FileSizeLimit full(kRec);
            QVERIFY_THROWS_EXCEPTION(EInOutError, SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("X"), 2));
            QVERIFY_THROWS_EXCEPTION(EInOutError, SchedFile::DeleteARec(Files.SchedulesFile(), 2));
        }
        QCOMPARE(FileBytes(), before);
    }

    // A file that exists but cannot be read is never replaced by a file of one record.
    void unreadableFileIsNeverReplaced()
    {
        WriteSchedules({"A", "B", "C"});
        const QByteArray before = FileBytes();
        // The owner may still write but not read, so a save that took the failed read for an empty
        // file could go on and lose the three records.
        QVERIFY(QFile::setPermissions(Files.SchedulesFile(), QFile::WriteOwner));
        // Root reads files whatever their mode, so the save has to run under an ordinary account
        // for the refusal to happen.
        const int code = AsOrdinaryUser(Files.DataFolder, [] {
            const bool saved = SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("D"), -1);
            return !saved && MsgBoxTesting::Log() == QStringList{"File Error|Unable to add schedule."} ? 0 : 1;
        });
        QCOMPARE(code, 0);
        // Reading has to be allowed again before the content can be compared.
        QVERIFY(QFile::setPermissions(Files.SchedulesFile(), QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(FileBytes(), before);
    }

    // A save keeps the replaced file's owner (where it may), group and mode.
    void saveKeepsOwnerGroupAndMode()
    {
        if (geteuid() != 0) QSKIP("needs root to hand files to other accounts");
        constexpr gid_t kUsers = 100;
        const QByteArray sched = QFile::encodeName(Files.SchedulesFile());
        const QByteArray users = QFile::encodeName(Files.UserNamesFile());
        // The result covers the user names only; whether the schedule was saved is seen from the
        // list of names at the end of the test.
        const auto saveBoth = [] {
            SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("B"), -1);
            return UserFile::SaveNames(Files.UserNamesFile(), {"Anna"});
        };
        const auto check = [](const QByteArray& path, uid_t uid) {
            struct stat st {};
            QCOMPARE(::stat(path.constData(), &st), 0);
            QCOMPARE(st.st_uid, uid);
            QCOMPARE(st.st_gid, kUsers);
            // The mask removes the file type and keeps the permission bits.
            QCOMPARE(st.st_mode & 07777, mode_t(0664));
        };
        WriteSchedules({"A"});
        QCOMPARE(UserFile::SaveNames(Files.UserNamesFile(), {"Anna"}), 0);
        for (const QByteArray& path : {sched, users}) {
            QCOMPARE(::chown(path.constData(), kNobody, kUsers), 0);
            QCOMPARE(::chmod(path.constData(), 0664), 0);
        }
        QCOMPARE(saveBoth(), 0);
        check(sched, kNobody);
        check(users, kNobody);

        // A member of the group who does not own the files keeps their group.
        QCOMPARE(::chown(QFile::encodeName(Files.DataFolder).constData(), kNobody, kNobody), 0);
        for (const QByteArray& path : {sched, users}) QCOMPARE(::chown(path.constData(), 0, kUsers), 0);
        const pid_t child = fork();
        if (child == 0) {
            const gid_t groups[] = {kUsers};
            // The order is fixed: once the user is changed, the process may no longer change its
            // groups. The code 98 tells a failure here from a failed save.
            if (setgroups(1, groups) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(98);
            // _exit leaves the child at once, without running the test's destructors, which would
            // remove the folder the parent still uses.
            _exit(saveBoth());
        }
        int status = 0;
        waitpid(child, &status, 0);
        QCOMPARE(status, 0);
        // The new files belong to the account that saved them, since an ordinary account cannot
        // give files to root. Group and mode have to be kept all the same.
        check(sched, kNobody);
        check(users, kNobody);
        // The first B comes from the save as root, the second from the child.
        QCOMPARE(StoredNames(Files.SchedulesFile()), (QStringList{"A", "B", "B"}));
    }

    // In a folder another account can write, a link of that account's leads
    // no read and no save to a file of root's: the save fails as any other
    // file error does, and the file the link names stays as it was.
    void anotherAccountsLinkIsNotFollowed_data()
    {
        QTest::addColumn<int>("save");
        QTest::addColumn<bool>("targetExists");
        const QList<std::pair<const char*, Save>> saves{{"add schedule", AddSchedule},
                                                        {"update schedule", UpdateSchedule},
                                                        {"delete schedule", DeleteSchedule},
                                                        {"user names", SaveUserNames},
                                                        {"settings", WriteSetting}};
        for (const auto& [name, save] : saves) {
            QTest::addRow("%s", name) << int(save) << true;
            // With a link that leads nowhere, a save that followed it would create a file in
            // root's folder.
            QTest::addRow("%s, link to no file", name) << int(save) << false;
        }
    }
    void anotherAccountsLinkIsNotFollowed()
    {
        QFETCH(int, save);
        QFETCH(bool, targetExists);
        if (geteuid() != 0) QSKIP("needs root and another account");
        const Save kind = Save(save);
        QTemporaryDir rootOnly;
        QCOMPARE(::chmod(QFile::encodeName(rootOnly.path()).constData(), 0700), 0);
        const QString secret = rootOnly.path() + "/secret";
        const QByteArray content = SecretFor(kind);
        if (targetExists) WriteBytes(secret, content, 0600);
        // The folder goes to the other account so that it can place its link there.
        QCOMPARE(::chown(QFile::encodeName(Files.DataFolder).constData(), kNobody, kNobody), 0);
        const QString path = SavedPath(kind);
        // The link is made under the other account because what counts is who owns the link, not
        // where it points.
        QCOMPARE(QProcess::execute("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "ln", "-s", secret, path}), 0);
        QCOMPARE(LinkStat(path).st_uid, kNobody);

        // Readers find nothing there.
        std::vector<std::string> names;
        // The reader may report failure or hand back an empty list; either will do, as long as no
        // name gets through.
        QVERIFY(!UserFile::LoadNames(Files.UserNamesFile(), names) || names.empty());
        QVERIFY(names.empty());
        QCOMPARE(StoredNames(Files.SchedulesFile()), QStringList());
        QCOMPARE(GetPrivateProfileString("Misc", "Last Schedule", "0", 15, Files.SettingsFile()), "0");

        bool saved = true;
        // A refusal comes in two forms, a false result or an exception with code 5, access denied.
        // Both end with saved at false, and another code fails the test.
        try {
            saved = RunSave(kind);
        } catch (const EInOutError& e) {
            saved = false;
            QCOMPARE(e.ErrorCode, 5);
        }
        QVERIFY(!saved);
        if (kind == AddSchedule) QCOMPARE(MsgBoxTesting::Log(), QStringList{"File Error|Unable to add schedule."});
        if (kind == UpdateSchedule) QCOMPARE(MsgBoxTesting::Log(), QStringList{"File Error|Unable to update schedule."});
        // The link must still be there: a save that replaced it with a file of its own would not
        // have been refused.
        QVERIFY(S_ISLNK(LinkStat(path).st_mode));
        if (targetExists) {
            QFile f(secret);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), content);
            QCOMPARE(LinkStat(secret).st_uid, uid_t(0));
            QCOMPARE(LinkStat(secret).st_mode & 07777, mode_t(0600));
        } else {
            QVERIFY(!QFile::exists(secret));
        }
        // Hidden entries are counted too, so a temporary copy left beside the target would be
        // noticed.
        QCOMPARE(QDir(rootOnly.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
                 targetExists ? 1 : 0);
    }

    // This account's own link still leads a save to the file it names.
    void ownLinkIsFollowed()
    {
        QTemporaryDir elsewhere;
        const QString names = elsewhere.path() + "/names";
        WriteBytes(names, "Ben\r\n", 0640);
        QVERIFY(QFile::link(names, Files.UserNamesFile()));
        std::vector<std::string> read;
        QVERIFY(UserFile::LoadNames(Files.UserNamesFile(), read));
        QCOMPARE(read, std::vector<std::string>{"Ben"});
        QCOMPARE(UserFile::SaveNames(Files.UserNamesFile(), {"Anna"}), 0);
        // The save replaces the file behind the link, and the link itself stays a link.
        QVERIFY(S_ISLNK(LinkStat(Files.UserNamesFile()).st_mode));
        QFile f(names);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), "Anna\r\n");
        // The mode 0640 of the old file has to pass to the new one.
        QCOMPARE(LinkStat(names).st_mode & 07777, mode_t(0640));
    }

    // Another account that swaps its own file and root's link back and forth
    // while root saves never comes to own the file the link names.
    void swapDuringSaveGivesNothingAway_data()
    {
        QTest::addColumn<int>("save");
        QTest::newRow("schedules") << int(AddSchedule);
        QTest::newRow("user names") << int(SaveUserNames);
        QTest::newRow("settings") << int(WriteSetting);
    }
    void swapDuringSaveGivesNothingAway()
    {
        QFETCH(int, save);
        if (geteuid() != 0) QSKIP("needs root and another account");
        const Save kind = Save(save);
        // In memory where there is room, as every save syncs to disk.
        const QString base = QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath();
        QTemporaryDir rootOnly(base + "/rotapass-XXXXXX"), shared(base + "/rotapass-XXXXXX");
        // The test works in a folder of its own under the chosen base, so Files leaves the one
        // that init made.
        Files = Setup::InFolder(shared.path());
        QCOMPARE(::chmod(QFile::encodeName(rootOnly.path()).constData(), 0700), 0);
        const QString target = rootOnly.path() + "/target";
        QCOMPARE(::chown(QFile::encodeName(Files.DataFolder).constData(), kNobody, kNobody), 0);
        const QByteArray path = QFile::encodeName(SavedPath(kind));
        const QByteArray mine = QFile::encodeName(Files.DataFolder + "/mine");

        // 0: wait, 1: swap, 2: end; the other account answers each order in ack.
        auto* flags = static_cast<std::atomic<int>*>(
            mmap(nullptr, 2 * sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
        QVERIFY(flags != MAP_FAILED);
        // The mapping is raw memory, so the atomics are constructed in place, before the fork and
        // thus before either side uses them.
        std::atomic<int>& order = *new (flags) std::atomic<int>(0);
        std::atomic<int>& ack = *new (flags + 1) std::atomic<int>(0);
        const pid_t other = fork();
        if (other == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(98);
            for (int o; (o = order.load()) != 2;) {
                // The order is confirmed before the swap is made, so tell(1) returns when swapping
                // is about to start and the save runs into it.
                ack.store(o);
                // The two names are exchanged in one step, so the path never stands empty: it
                // names either root's link or the other account's file.
                if (o == 1) ::renameat2(AT_FDCWD, path.constData(), AT_FDCWD, mine.constData(), RENAME_EXCHANGE);
                else ::sched_yield();
            }
            _exit(0);
        }
        // Also runs when a check fails and returns early. The child is told to stop and waited for
        // before the mapping goes, since it reads its orders from there.
        const auto end = qScopeGuard([&] {
            order.store(2);
            waitpid(other, nullptr, 0);
            munmap(flags, 2 * sizeof(std::atomic<int>));
        });
        // Waits until the child has seen the order. After tell(0) no swap is under way, because
        // the child confirms it only in the round after its last rename, so the files can be
        // inspected and set up again.
        const auto tell = [&](int o) {
            order.store(o);
            while (ack.load() != o) ::sched_yield();
        };
        int rounds = 0;
        for (; rounds < 150; ++rounds) {
            WriteBytes(target, SecretFor(kind), 0600);
            ::unlink(path.constData());
            ::unlink(mine.constData());
            // Root makes this link, so it is one that a save by root would follow. The danger lies
            // in the path changing between the look at it and the replacement.
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), path.constData()), 0);
            WriteBytes(Files.DataFolder + "/mine", SecretFor(kind), 0644);
            QCOMPARE(::chown(mine.constData(), kNobody, kNobody), 0);
            tell(1);
            try {
                // Whether the save succeeds depends on the moment of the swap, so its result and
                // its exception are ignored; only the owner of the target is judged.
                RunSave(kind);
            } catch (const EInOutError&) {
            }
            tell(0);
            // Leaving the loop early keeps rounds below 150, which makes the check below fail and
            // name the round.
            if (LinkStat(target).st_uid != 0) break;
        }
        QVERIFY2(rounds == 150, qPrintable(QString("given away in round %1").arg(rounds)));
        QCOMPARE(LinkStat(target).st_mode & 07777, mode_t(0600));
    }

    // Complete copies left by saves ended in their commit are removed; nothing else is.
    void leftoversOfSavesAreRemoved()
    {
        QTemporaryDir config;
        Files.ConfigFolder = config.path();
        // A leftover has the name of one of the program's files, a dot and six letters or digits.
        const QStringList leftovers{Files.DataFolder + "/ROTAUSER.DAT.dggdPa", Files.DataFolder + "/ROTASCHD.DAT.Ab12Cd",
                                    config.path() + "/ROTAPASS.INI.xYzAbC"};
        // Near misses that must stay: five or seven characters after the dot, six with a hyphen or
        // dots among them, a file name that is not the program's, and the data files themselves.
        const QStringList kept{Files.DataFolder + "/ROTAUSER.DAT",        Files.DataFolder + "/ROTAUSER.DAT.dggdP",
                               Files.DataFolder + "/ROTAUSER.DAT.dggdPa7", Files.DataFolder + "/ROTAUSER.DAT.bak-12",
                               Files.DataFolder + "/ROTASCHD.DAT.a.b.cd", Files.DataFolder + "/NOTOURS.DAT.abcdef",
                               config.path() + "/ROTAPASS.INI"};
        for (const QString& path : leftovers + kept) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The name fits the pattern, but it is a folder, so it must stay.
        QVERIFY(QDir(Files.DataFolder).mkdir("ROTASCHD.DAT.qwerty"));
        const QString others = Files.DataFolder + "/ROTASCHD.DAT.NoBody";
        // Only root can give a file to another account, so this case is left out for an ordinary
        // one.
        if (geteuid() == 0) {
            QFile f(others);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(::chown(QFile::encodeName(others).constData(), 65534, 65534), 0);
        }
        RemoveSaveLeftovers(Files);
        for (const QString& path : leftovers) QVERIFY2(!QFile::exists(path), qPrintable(path));
        for (const QString& path : kept) QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY(QFileInfo(Files.DataFolder + "/ROTASCHD.DAT.qwerty").isDir());
        if (geteuid() == 0) QVERIFY(QFile::exists(others)); // another account's save may still be under way
    }

    // A save through this account's link leaves its copy beside the file the link names.
    void leftoversBesideALinksFileAreRemoved()
    {
        QTemporaryDir elsewhere;
        // The link leads nowhere until the loop below creates the file it names, together with a
        // leftover beside it.
        QVERIFY(QFile::link(elsewhere.path() + "/names", Files.UserNamesFile()));
        for (const QString& name : {elsewhere.path() + "/names", elsewhere.path() + "/names.dggdPa"}) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        RemoveSaveLeftovers(Files);
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"names"});
    }

    void createFailsWithMessage()
    {
        // A folder in place of the file makes opening fail for root as well, so the test does not
        // depend on the account it runs under.
        QVERIFY(QDir(Files.DataFolder).mkdir("ROTASCHD.DAT"));
        SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("A"), -1);
        SchedFile::SaveList(nullptr, Files.SchedulesFile(), Sched("A"), 0);
        QCOMPARE(MsgBoxTesting::Log(),
                 (QStringList{"File Error|Unable to add schedule.", "File Error|Unable to update schedule."}));
        QVERIFY(StoredNames(Files.SchedulesFile()).isEmpty());
        // There is no result to compare: the call passes if no exception comes out of it.
        SchedFile::DeleteARec(Files.SchedulesFile(), 0);
    }

    // However a deletion is interrupted, the file holds the old records or the new ones.
    void killedDeletionLosesNothing()
    {
        QStringList many;
        // 3000 records make about 8.7 MB, so that writing them takes long enough for a kill to
        // land in the middle.
        for (int i = 0; i < 3000; ++i) many << QString::number(i);
        WriteSchedules(many);
        const QByteArray before = FileBytes();
        const QByteArray after = before.mid(kRec);
        int sawOld = 0, sawNew = 0;
        // The delay grows by 1500 us a round up to 39000, at most 27 rounds. The loop ends sooner,
        // at 21000 at the earliest, once both the old and the new content have been seen.
        for (int delayUs = 0; delayUs < 40000 && !(sawOld && sawNew && delayUs > 20000); delayUs += 1500) {
            // Each round starts from the full file again, since the round before may have
            // completed its deletion.
            WriteFile(before);
            const pid_t child = fork();
            if (child == 0) {
                SchedFile::DeleteARec(Files.SchedulesFile(), 0);
                _exit(0);
            }
            usleep(useconds_t(delayUs));
            // SIGKILL cannot be caught, so the child gets no chance to tidy up and the file is
            // judged as the kill left it.
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            const QByteArray now = FileBytes();
            QVERIFY2(now == before || now == after, qPrintable(QString("size %1 after %2 us").arg(now.size()).arg(delayUs)));
            (now == before ? sawOld : sawNew)++;
        }
        // Only the old content is required. Whether a deletion finishes within the longest delay
        // depends on the machine, so seeing the new one is not demanded.
        QVERIFY(sawOld > 0);
    }
};

QTEST_MAIN(TestSchedFile)
#include "tst_schedfile.moc"
