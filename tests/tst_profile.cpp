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
    QByteArray Read()
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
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
        QCOMPARE(Get("Misc", "Key"), "some value");
        QCOMPARE(Get("MISC", "key"), "some value");
        QCOMPARE(Get("Misc", "Empty"), "");
        QCOMPARE(Get("Misc", "Missing"), "dflt");
        QCOMPARE(Get("Nowhere", "Key"), "dflt");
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
        QTest::newRow("no file") << QByteArray() << QByteArray("A") << QByteArray("[Misc]\nA=5\n");
        QTest::newRow("unclosed section name")
            << QByteArray("[M\nk=") << QByteArray("A") << QByteArray("[M\nk=\n[Misc]\nA=5\n");
        QTest::newRow("repeated key: the last one counts")
            << QByteArray("[Misc]\nA=1\nA=2\n") << QByteArray("a") << QByteArray("[Misc]\nA=1\nA=5\n");
        QTest::newRow("line without =")
            << QByteArray("[Misc]\nnot a key\nA = 1 \n") << QByteArray("A") << QByteArray("[Misc]\nnot a key\nA = 5 \n");
        QTest::newRow("repeated section stays apart")
            << QByteArray("[Misc]\nA=1\n[Other]\nB=2\n[misc]\nC=3\n; end\n") << QByteArray("D")
            << QByteArray("[Misc]\nA=1\n[Other]\nB=2\n[misc]\nC=3\nD=5\n; end\n");
        QTest::newRow("only a comment") << QByteArray("; settings") << QByteArray("A")
                                        << QByteArray("; settings\n[Misc]\nA=5\n");
        QTest::newRow("CR LF lines") << QByteArray("[Misc]\r\nA=1\r\n") << QByteArray("B")
                                     << QByteArray("[Misc]\r\nA=1\r\nB=5\r\n");
        QTest::newRow("bracket left open at the end")
            << QByteArray("x=1\n[ ") << QByteArray("A") << QByteArray("x=1\n[Misc]\nA=5\n[ ");
        QTest::newRow("nothing read after a zero byte")
            << QByteArray("x=1\n\0[Misc]\nA=1\n", 16) << QByteArray("A")
            << QByteArray("x=1\n[Misc]\nA=5\n\0[Misc]\nA=1\n", 27);
    }
    void writeChangesOnlyItsKey()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, key);
        if (!before.isNull()) Write(before);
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
        QByteArray rest = before;
        for (const char* block : {"[cycle]\nOld=0\n", "[Cycle]\r\nA=0\r\n", " [ Cycle ]\r\nC=3\r\n"}) rest.replace(block, "");
        QCOMPARE(Read(), rest);
    }

    void writeCreatesFileAndDirectory()
    {
        const QString nested = config.path() + "/not/yet";
        qputenv("XDG_CONFIG_HOME", nested.toLocal8Bit());
        QVERIFY(WritePrivateProfileString("Misc", "Hide It", "No", "TEST.INI"));
        QCOMPARE(GetPrivateProfileString("Misc", "Hide It", "", 15, "TEST.INI"), "No");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    void unwritableFileReportsFalse()
    {
        QVERIFY(QDir(config.path()).mkdir("TEST.INI"));
        QVERIFY(!WritePrivateProfileString("Misc", "Key", "1", "TEST.INI"));
        QCOMPARE(Get("Misc", "Key"), "dflt");
        QVERIFY(QDir(config.path()).rmdir("TEST.INI"));
    }
};

QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
