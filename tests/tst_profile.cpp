/*
 * Tests reading and writing of settings files in INI form, comparing the bytes on disk as well as
 * the values read back. The tests work on one TEST.INI in a temporary folder, which the functions
 * find through XDG_CONFIG_HOME; init deletes it, so a test starts without a file and writes the
 * content it needs. The main rule checked is that an edit touches nothing but its own key or
 * section, and that writing and removing agree with what the reader sees. Tests that point
 * XDG_CONFIG_HOME elsewhere set it back at their end, as the later ones depend on it.
 */
#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestProfile : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    QString path() const { return config.path() + "/TEST.INI"; }

    void Write(const QByteArray& text)
    {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // A missing file and an empty one both come back as no bytes; where the difference matters,
    // the test asks QFile::exists.
    QByteArray Read()
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The default "dflt" does not occur in the test files, so getting it back means that the key
    // was not found.
    std::string Get(const char* section, const char* key, int size = 255)
    {
        return GetPrivateProfileString(section, key, "dflt", size, "TEST.INI");
    }

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()); }
    void init() { QFile::remove(path()); }

    void location()
    {
        QCOMPARE(ProfilePath("ROTAPASS.INI"), config.path() + "/ROTAPASS.INI");
        // A relative path counts as not set, and the home folder's .config is used as if the
        // variable were missing.
        qputenv("XDG_CONFIG_HOME", "relative/dir");
        QCOMPARE(ProfilePath("ROTAPASS.INI"), QDir::homePath() + "/.config/ROTAPASS.INI");
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(ProfilePath("ROTAPASS.INI"), QDir::homePath() + "/.config/ROTAPASS.INI");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    void readsValuesAndDefaults()
    {
        QCOMPARE(Get("Misc", "Key"), "dflt");
        Write("[Misc]\nKey = some value \nEmpty=\n[misc2]\nOther=1\n");
        // The blanks around the equals sign and at the end of the line are not part of the value.
        QCOMPARE(Get("Misc", "Key"), "some value");
        QCOMPARE(Get("MISC", "key"), "some value");
        // A key that is present without a value gives an empty string; the default is for missing
        // keys.
        QCOMPARE(Get("Misc", "Empty"), "");
        QCOMPARE(Get("Misc", "Missing"), "dflt");
        QCOMPARE(Get("Nowhere", "Key"), "dflt");
        // The size leaves one place for a terminator, as in the Windows function of this name: 5
        // gives the 4 characters "some". The default is cut in the same way, so 3 gives "df".
        QCOMPARE(Get("Misc", "Key", 5), "some");
        QCOMPARE(Get("Misc", "Missing", 3), "df");
    }

    void writeKeepsEverythingElse()
    {
        Write("; first comment\n[Other]\nFoo=bar\n\n; about misc\n[misc]\n; about the key\n"
              "last schedule=7\nZed=1\n; closing comment\n");
        QVERIFY(WritePrivateProfileString("Misc", "Last Schedule", "3", "TEST.INI"));
        QVERIFY(WritePrivateProfileString("Misc", "Use Sound", "Yes", "TEST.INI"));
        QVERIFY(WritePrivateProfileString("New", "A B", "x y", "TEST.INI"));
        const QByteArray text = Read();
        // The existing key keeps its own spelling, "last schedule", though the call wrote it with
        // capitals. The new key goes behind the section's last key, Zed, and in front of the
        // closing comment.
        for (const char* kept : {"; first comment", "[Other]\nFoo=bar", "; about misc", "; about the key",
                                 "last schedule=3\nZed=1\nUse Sound=Yes", "[New]\nA B=x y", "; closing comment"})
            QVERIFY2(text.contains(kept), qPrintable("missing " + QString(kept) + " in\n" + text));
        QCOMPARE(Get("Other", "Foo"), "bar");
        QCOMPARE(Get("Misc", "Last Schedule"), "3");
        // Writing again changes nothing else.
        QVERIFY(WritePrivateProfileString("Misc", "Last Schedule", "3", "TEST.INI"));
        QCOMPARE(Read(), text);
    }

    // A write changes the one value it sets; every other byte stays, and the
    // same write again changes nothing.
    void writeChangesOnlyItsKey_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("after");
        // The null array stands for no file at all; the test writes a file only when the array is
        // not null.
        QTest::newRow("no file") << QByteArray() << QByteArray("A") << QByteArray("[Misc]\nA=5\n");
        // The bracket is not closed and the last line has no line end. The write first completes
        // that line, then adds its section behind it.
        QTest::newRow("unclosed section name")
            << QByteArray("[M\nk=") << QByteArray("A") << QByteArray("[M\nk=\n[Misc]\nA=5\n");
        // The first A=1 stays, since changing it would have no effect on what is read. The key is
        // passed as "a" and the file's "A" is kept.
        QTest::newRow("repeated key: the last one counts")
            << QByteArray("[Misc]\nA=1\nA=2\n") << QByteArray("a") << QByteArray("[Misc]\nA=1\nA=5\n");
        // Only the digit changes; the blanks around the equals sign and behind the value stay.
        QTest::newRow("line without =")
            << QByteArray("[Misc]\nnot a key\nA = 1 \n") << QByteArray("A") << QByteArray("[Misc]\nnot a key\nA = 5 \n");
        // A new key goes into the last of the section's blocks, behind C and before the comment,
        // and the two blocks are not merged.
        QTest::newRow("repeated section stays apart")
            << QByteArray("[Misc]\nA=1\n[Other]\nB=2\n[misc]\nC=3\n; end\n") << QByteArray("D")
            << QByteArray("[Misc]\nA=1\n[Other]\nB=2\n[misc]\nC=3\nD=5\n; end\n");
        QTest::newRow("only a comment") << QByteArray("; settings") << QByteArray("A")
                                        << QByteArray("; settings\n[Misc]\nA=5\n");
        // The added line takes the line end that the file already uses.
        QTest::newRow("CR LF lines") << QByteArray("[Misc]\r\nA=1\r\n") << QByteArray("B")
                                     << QByteArray("[Misc]\r\nA=1\r\nB=5\r\n");
        // Here the new section goes in front of the open bracket, unlike in the row with "[M",
        // where it goes behind.
        QTest::newRow("bracket left open at the end")
            << QByteArray("x=1\n[ ") << QByteArray("A") << QByteArray("x=1\n[Misc]\nA=5\n[ ");
        // The lengths are given because the array would otherwise end at the zero byte: 4 + 1 + 7
        // + 4 = 16 bytes before and 11 more after. The section behind the zero byte is not read,
        // so a new one is put in front of it.
        QTest::newRow("nothing read after a zero byte")
            << QByteArray("x=1\n\0[Misc]\nA=1\n", 16) << QByteArray("A")
            << QByteArray("x=1\n[Misc]\nA=5\n\0[Misc]\nA=1\n", 27);
    }
    void writeChangesOnlyItsKey()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, key);
        if (!before.isNull()) Write(before);
        // The second round writes the same value to the file the first one left and expects the
        // same bytes, so nothing may pile up.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(WritePrivateProfileString("Misc", key.toStdString(), "5", "TEST.INI"));
            QTEST(Read(), "after");
            QCOMPARE(Get("Misc", key), "5");
        }
    }

    // A section is written in one go and removed whole, every block of it; the rest stays.
    void sectionWrittenAndRemoved_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("no file") << QByteArray() << QByteArray("[Cycle]\nA=1\nB=2\n");
        QTest::newRow("between others")
            << QByteArray("[Misc]\nX=1\n[cycle]\nOld=0\n[Other]\nY=2\n")
            << QByteArray("[Misc]\nX=1\n[cycle]\nOld=0\nA=1\nB=2\n[Other]\nY=2\n");
        // A exists in the first block and is changed there. B is new and goes to the end of the
        // last block, behind C.
        QTest::newRow("in two blocks, CR LF")
            << QByteArray("[Cycle]\r\nA=0\r\n[Misc]\r\nX=1\r\n [ Cycle ]\r\nC=3\r\n")
            << QByteArray("[Cycle]\r\nA=1\r\n[Misc]\r\nX=1\r\n [ Cycle ]\r\nC=3\r\nB=2\r\n");
    }
    void sectionWrittenAndRemoved()
    {
        QFETCH(QByteArray, before);
        if (!before.isNull()) Write(before);
        QVERIFY(WritePrivateProfileSection("Cycle", {{"A", "1"}, {"B", "2"}}, "TEST.INI"));
        QTEST(Read(), "written");
        QVERIFY(ProfileHasSection("Cycle", "TEST.INI"));
        QVERIFY(RemovePrivateProfileSection("Cycle", "TEST.INI"));
        QVERIFY(!ProfileHasSection("Cycle", "TEST.INI"));
        // The expected rest is made by cutting the section's original blocks out of the starting
        // content; a block that does not occur in the row changes nothing.
        QByteArray rest = before;
        for (const char* block : {"[cycle]\nOld=0\n", "[Cycle]\r\nA=0\r\n", " [ Cycle ]\r\nC=3\r\n"}) rest.replace(block, "");
        QCOMPARE(Read(), rest);
    }

    // Removing a section takes out what the reader reads as that section, line
    // ends and all, and nothing the reader reads as anything else.
    void sectionRemovalReadsLikeTheReader_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("CR line ends") << QByteArray("[Cycle]\rRecord=1\r[Misc]\rUse Sound=Yes\r")
                                      << QByteArray("[Misc]\rUse Sound=Yes\r");
        // The mark belongs to the file and not to the section, so it stays at the front when the
        // header behind it goes.
        QTest::newRow("byte order mark before the header")
            << QByteArray("\xEF\xBB\xBF[Cycle]\nA=1\n[Misc]\nB=2\n") << QByteArray("\xEF\xBB\xBF[Misc]\nB=2\n");
        // A header runs from bracket to bracket even across line ends, so the removal has to start
        // at the "[" and not at the line with the name.
        QTest::newRow("header over three lines")
            << QByteArray("[Misc]\nB=2\n[\n\n Cycle ]\nA=1\n") << QByteArray("[Misc]\nB=2\n");
        // What follows the zero byte is not read as a section, so there is nothing to remove and
        // all 24 bytes stay.
        QTest::newRow("unread after a zero byte")
            << QByteArray("[Misc]\nB=2\n\0[Cycle]\nA=1\n", 24) << QByteArray("[Misc]\nB=2\n\0[Cycle]\nA=1\n", 24);
        // The section ends at the zero byte: 8 + 3 = 11 of the 24 bytes go, and the 13 from the
        // zero byte on stay.
        QTest::newRow("read up to a zero byte")
            << QByteArray("[Cycle]\nA=1\0\n[Misc]\nB=2\n", 24) << QByteArray("\0\n[Misc]\nB=2\n", 13);
        // An opening bracket ends the section before it even when it is never closed.
        QTest::newRow("open bracket ends the block")
            << QByteArray("[Cycle]\r\nA=1\r\n[Misc\r\nB=2\r\n") << QByteArray("[Misc\r\nB=2\r\n");
        // Anywhere but at the start of the file the mark makes its line an ordinary one. Both that
        // line and C=3 therefore belong to Cycle and go with it.
        QTest::newRow("byte order mark later on is no header")
            << QByteArray("[Misc]\nB=2\n[Cycle]\nA=1\n\xEF\xBB\xBF[Misc]\nC=3\n") << QByteArray("[Misc]\nB=2\n");
    }
    void sectionRemovalReadsLikeTheReader()
    {
        QFETCH(QByteArray, before);
        Write(before);
        QVERIFY(RemovePrivateProfileSection("Cycle", "TEST.INI"));
        QTEST(Read(), "after");
        QVERIFY(!ProfileHasSection("Cycle", "TEST.INI"));
    }

    // What the file cannot hold as it stands is refused whole, and the file stays as it was.
    void writeRefusesWhatBreaksTheFormat_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        // These three are acceptable together, so each row fails for the one part it replaces.
        const QByteArray s("Misc"), k("Key"), v("1");
        // Written as it stands, this value would end its line and bring in a header and a setting
        // of its own.
        QTest::newRow("value with LF") << s << k << QByteArray("Evening\n[Misc]\nHide It=Yes");
        QTest::newRow("value with CR") << s << k << QByteArray("a\rb");
        QTest::newRow("value with zero byte") << s << k << QByteArray("a\0b", 3);
        // The reader strips blanks around a value, so this one would not come back as it was
        // written.
        QTest::newRow("value with blank in front") << s << k << QByteArray(" a");
        QTest::newRow("value with tab at the end") << s << k << QByteArray("a\t");
        QTest::newRow("empty key") << s << QByteArray() << v;
        // The line would read "a=b=1", and the reader would find a key named a.
        QTest::newRow("key with =") << s << QByteArray("a=b") << v;
        QTest::newRow("key like a header") << s << QByteArray("[Misc]") << v;
        QTest::newRow("key like a comment") << s << QByteArray(";k") << v;
        QTest::newRow("key like a # comment") << s << QByteArray("#k") << v;
        QTest::newRow("key with line break") << s << QByteArray("a\nb") << v;
        QTest::newRow("key with blank at the end") << s << QByteArray("k ") << v;
        QTest::newRow("empty section") << QByteArray() << k << v;
        QTest::newRow("section with ]") << QByteArray("a]b") << k << v;
        QTest::newRow("section with CR") << QByteArray("a\rb") << k << v;
        QTest::newRow("section with blank in front") << QByteArray(" Misc") << k << v;
    }
    void writeRefusesWhatBreaksTheFormat()
    {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        const QByteArray before("[Misc]\r\nKey=0\r\n");
        Write(before);
        QVERIFY(!WritePrivateProfileString(section.toStdString(), key.toStdString(), value.toStdString(), "TEST.INI"));
        QCOMPARE(Read(), before);
        // The first pair is acceptable and still must not be written: one bad pair refuses the
        // whole section.
        QVERIFY(!WritePrivateProfileSection(section.toStdString(), {{"Good", "1"}, {key.toStdString(), value.toStdString()}},
                                            "TEST.INI"));
        QCOMPARE(Read(), before);
        // Without a file a refused write must not create one either, not even an empty one.
        QFile::remove(path());
        QVERIFY(!WritePrivateProfileString(section.toStdString(), key.toStdString(), value.toStdString(), "TEST.INI"));
        QVERIFY(!QFile::exists(path()));
    }

    void writeCreatesFileAndDirectory()
    {
        // Two levels are missing, so the write has to create the whole path and not just the last
        // folder.
        const QString nested = config.path() + "/not/yet";
        qputenv("XDG_CONFIG_HOME", nested.toLocal8Bit());
        QVERIFY(WritePrivateProfileString("Misc", "Hide It", "No", "TEST.INI"));
        QCOMPARE(GetPrivateProfileString("Misc", "Hide It", "", 15, "TEST.INI"), "No");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    void unwritableFileReportsFalse()
    {
        // A folder in the file's place stops the write for root too, whom file permissions would
        // not hold back.
        QVERIFY(QDir(config.path()).mkdir("TEST.INI"));
        QVERIFY(!WritePrivateProfileString("Misc", "Key", "1", "TEST.INI"));
        QCOMPARE(Get("Misc", "Key"), "dflt");
        // init deletes with QFile::remove, which does not take away a folder, so the test has to
        // do it.
        QVERIFY(QDir(config.path()).rmdir("TEST.INI"));
    }
};

QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
