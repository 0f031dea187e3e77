/*
 * Checks the text and number routines against tables of inputs and results, then the settings by
 * reading and writing a real ROTAPASS.INI in a temporary folder. Before each test and each data
 * row, init removes the file and makes a fresh Files, so nothing carries over. A test may put its
 * own text in place with WriteProfile, then calls ReadSettings, changes Files.Values and writes.
 * It judges the outcome by the values or by the file's text from ProfileText. Reading comes before
 * writing in every test that writes.
 */
#include "TestSupport.h"
#include "platform/Profile.h"
#include "store/Common.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

class TestCommon : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    // Holds the settings in Values and knows the folder they are kept in; init replaces it, so
    // changed values do not reach the next test.
    Setup Files;

    // Latin-1 turns each byte into one character, so the text can be turned back into the very
    // same bytes. A missing file gives an empty text.
    QString ProfileText()
    {
        QFile f(config.path() + "/ROTAPASS.INI");
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    void WriteProfile(const QByteArray& text)
    {
        QFile f(config.path() + "/ROTAPASS.INI");
        // Truncating leaves nothing of a longer earlier text. The file is closed on return, so the
        // bytes are on hand for the ReadSettings that follows.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()); }
    void init()
    {
        // Removing a file that is not there just fails, so the result is not looked at.
        QFile::remove(config.path() + "/ROTAPASS.INI");
        Files = Setup::InFolder(config.path());
    }

    // Reads decimal, or hexadecimal after "$", and keeps what was read up to the first character
    // that does not fit. Nothing readable gives 0.
    void numberRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("blank 7") << " 7" << 7;
        QTest::newRow("-1") << "-1" << -1;
        QTest::newRow("+5") << "+5" << 5;
        QTest::newRow("$1F") << "$1F" << 31;
        QTest::newRow("$ff lower") << "$ff" << 255;
        // Eight hex digits fill all 32 bits, and the pattern is taken as a signed number: all ones
        // is -1.
        QTest::newRow("eight F") << "$FFFFFFFF" << -1;
        QTest::newRow("12abc") << "12abc" << 12;
        // The sign counts only if the whole text is a number: "-1" gives -1, but here the x ends
        // the reading and 3 is left. The trailing blank in "-7 " has the same effect.
        QTest::newRow("-3x") << "-3x" << 3;
        QTest::newRow("2x") << "2x" << 2;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("blanks") << "   " << 0;
        QTest::newRow("sign only") << "-" << 0;
        QTest::newRow("dollar only") << "$" << 0;
        // A sign before the dollar is not accepted, so the digits behind it are not reached.
        QTest::newRow("sign dollar") << "-$1" << 0;
        QTest::newRow("trailing blank") << "-7 " << 7;
        // The digits alone, 2147483648, exceed INT_MAX by one, so the sign has to be taken into
        // account before the range is judged.
        QTest::newRow("int min") << "-2147483648" << INT_MIN;
        QTest::newRow("int max") << "2147483647" << INT_MAX;
        // Reading stops before the digit that would overflow: 214748364 still fits, and the final
        // 8 is left off.
        QTest::newRow("too large stops") << "2147483648" << 214748364;
        // The first eight digits, 1FFFFFFF, are kept, as a ninth would need more than 32 bits.
        QTest::newRow("nine hex digits stop") << "$1FFFFFFFF" << 0x1FFFFFFF;
    }
    void numberRule()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(TextToInt(text.toStdString()), value);
    }

    void formatNumSep_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("480") << 1 << 0 << 480.0 << "480";
        QTest::newRow("999") << 1 << 0 << 999.0 << "999";
        QTest::newRow("1000") << 1 << 0 << 1000.0 << "1,000";
        // The minus sign is no digit of a group, so there is no comma after it: not "-,123". The
        // six digits of -123456 test the same.
        QTest::newRow("-123") << 1 << 0 << -123.0 << "-123";
        QTest::newRow("-4500") << 1 << 0 << -4500.0 << "-4,500";
        QTest::newRow("-123456") << 1 << 0 << -123456.0 << "-123,456";
        QTest::newRow("1234567") << 1 << 0 << 1234567.0 << "1,234,567";
        QTest::newRow("0") << 1 << 0 << 0.0 << "0";
        // The width counts the comma: "1,000" has five characters, so two blanks fill it up to
        // seven.
        QTest::newRow("padded") << 7 << 0 << 1000.0 << "  1,000";
        QTest::newRow("decimals") << 1 << 2 << 1234.5 << "1,234.50";
    }
    void formatNumSep()
    {
        QFETCH(int, width);
        QFETCH(int, decimals);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatNumSep(uint8_t(width), uint8_t(decimals), value)), text);
    }

    void textRoutines()
    {
        QCOMPARE(FormatNum(1, 0, -7), "-7");
        QCOMPARE(FormatNum(5, 0, 42), "   42");
        QCOMPARE(FormatNum(1, 2, 3.5), "3.50");
        QCOMPARE(TrimBlanks("   A  "), "A");
        QCOMPARE(TrimBlanks(""), "");
        QCOMPARE(TrimBlanks("   "), "");
        // Only blanks are trimmed. The tab stays, and being first it would also shield blanks
        // behind it.
        QCOMPARE(TrimBlanks("\tA B "), "\tA B");
        QCOMPARE(PadLeft("ab", 4), "  ab");
        // The width is a minimum; a longer text comes back whole.
        QCOMPARE(PadLeft("abcde", 4), "abcde");
        QCOMPARE(UpperCopy("yes", 255), "YES");
        // Only ASCII letters are raised; the byte E9 passes unchanged. The second argument is the
        // greatest length, which is why 3 cuts "abcdef" to "ABC".
        QCOMPARE(UpperCopy("ab\xE9z", 255), "AB\xE9Z");
        QCOMPARE(UpperCopy("abcdef", 3), "ABC");
        // Compares exactly and expects capitals, so a text in mixed case has to go through
        // UpperCopy first.
        QVERIFY(IsYes("YES"));
        QVERIFY(!IsYes("Yes"));
        QVERIFY(!IsYes("YES "));
        QCOMPARE(YesNoText(true), "Yes");
        QCOMPARE(YesNoText(false), "No");
    }

    void readSettings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("currency");
        QTest::addColumn<int>("numeric");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("hide");
        QTest::addColumn<bool>("warn"); // files from before the warning keep working: on
        QTest::addColumn<bool>("cover"); // off unless asked for
        // A null array stands for no file at all, so this row shows the default of every setting.
        QTest::newRow("no file: defaults") << QByteArray() << 1 << 1 << 0 << true << false << true << false;
        QTest::newRow("all keys")
            << QByteArray("[Misc]\nCurrency Format=4\nNumeric Format=-2\nLast Schedule=3\nUse Sound=No\nHide It=Yes\n")
            << 4 << -2 << 3 << false << true << true << false;
        // A key that is present with anything but yes counts as no, even where the default is yes:
        // "Y" turns the sound off.
        QTest::newRow("yes, Y and YES") << QByteArray("[Misc]\nUse Sound=Y\nHide It=YES\n") << 1 << 1 << 0 << false << true << true << false;
        QTest::newRow("lower-case yes") << QByteArray("[Misc]\nUse Sound=yes\n") << 1 << 1 << 0 << true << false << true << false;
        QTest::newRow("-1 and 2x") << QByteArray("[Misc]\nLast Schedule=-1\nCurrency Format=2x\n") << 2 << 1 << -1 << true << false << true << false;
        // The value is thirteen zeros and then 12. Cut to fourteen characters it ends in 1, so 1
        // is read and not 12.
        QTest::newRow("fifteen digits cut to fourteen")
            << QByteArray("[Misc]\nLast Schedule=000000000000012\n") << 1 << 1 << 1 << true << false << true << false;
        QTest::newRow("names in any case") << QByteArray("[MISC]\nlast schedule=5\n") << 1 << 1 << 5 << true << false << true << false;
        QTest::newRow("warning off") << QByteArray("[Misc]\nWarn It=No\n") << 1 << 1 << 0 << true << false << false << false;
        QTest::newRow("covers on") << QByteArray("[Misc]\nCover Screens=Yes\n") << 1 << 1 << 0 << true << false << true << true;
        QTest::newRow("other section only") << QByteArray("[Other]\nLast Schedule=5\n") << 1 << 1 << 0 << true << false << true << false;
        const QByteArray keys = "[Misc]\nLast Schedule=7\nHide It=Yes\n;";
        // Fills up the comment line begun by the semicolon to reach an exact file size; the 1
        // taken off is the final line break. The size can thus change without touching the keys.
        const auto padded = [&](qint64 size) { return keys + QByteArray(size - keys.size() - 1, 'x') + "\n"; };
        QTest::newRow("1 MiB: read") << padded(kMaxProfileBytes) << 1 << 1 << 7 << true << true << true << false;
        // One byte over the limit and nothing is taken, not even the keys at the start, which
        // would have given 7 and Yes.
        QTest::newRow("a byte more: defaults") << padded(kMaxProfileBytes + 1) << 1 << 1 << 0 << true << false << true << false;
    }
    void readSettings()
    {
        QFETCH(QByteArray, file);
        if (!file.isNull()) WriteProfile(file);
        Files.ReadSettings();
        QTEST(Files.Values.CurrencyFormat, "currency");
        QTEST(Files.Values.NumericFormat, "numeric");
        QTEST(Files.Values.LastSchedule, "last");
        QTEST(Files.Values.UseSound, "sound");
        QTEST(Files.Values.HideIt, "hide");
        QTEST(Files.Values.WarnIt, "warn");
        QTEST(Files.Values.CoverScreens, "cover");
    }

    void writeSettingsFromScratch()
    {
        Files.ReadSettings();
        Files.Values.LastSchedule = 3;
        Files.WriteSettings();
        // The whole text is compared, so the order and spelling of the keys count. Server and
        // Computer Name are missing because they were never set.
        QCOMPARE(ProfileText(), "[Misc]\nCurrency Format=1\nNumeric Format=1\nLast Schedule=3\nUse Sound=Yes\nHide It=No\nWarn It=Yes\nLock Session=No\nCover Screens=No\n");
    }

    // Server and Computer Name: taken only within their bounds, else as unset; written once set, cleared once emptied.
    void serverSettings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("computer"); // as the program goes by it
        const QString host = Setup::HostName();
        // The second text has 1000 characters but 2000 bytes in UTF-8. It is accepted below, so
        // the bound is on characters.
        const QByteArray longest(1000, 'a'), wide = QByteArray("\xc3\xa9").repeated(1000);
        QTest::newRow("absent") << QByteArray("[Misc]\nHide It=Yes\n") << QString() << host;
        // The value itself holds an equals sign, so only the first one on the line parts key from
        // value.
        QTest::newRow("both") << QByteArray("[Misc]\nServer=service=rotapass\nComputer Name=Lab 7\n") << "service=rotapass" << "Lab 7";
        QTest::newRow("1000 characters") << "[Misc]\nServer=" + longest + "\n" << QString(longest) << host;
        QTest::newRow("1000 two-byte characters") << "[Misc]\nServer=" + wide + "\n" << QString::fromUtf8(wide) << host;
        // A value over the bound is dropped whole, not cut to 1000.
        QTest::newRow("1001 characters") << "[Misc]\nServer=" + longest + "a\n" << QString() << host;
        QTest::newRow("far too long") << "[Misc]\nServer=" + QByteArray(100000, 'a') + "\n" << QString() << host;
        QTest::newRow("a control character") << QByteArray("[Misc]\nServer=host=a\tb\nComputer Name=a\x01\n") << QString() << host;
        QTest::newRow("name of 63") << "[Misc]\nComputer Name=" + QByteArray(63, 'n') + "\n" << QString() << QString(63, 'n');
        QTest::newRow("name of 64") << "[Misc]\nComputer Name=" + QByteArray(64, 'n') + "\n" << QString() << host;
        QTest::newRow("empty name") << QByteArray("[Misc]\nComputer Name=\n") << QString() << host;
    }
    void serverSettings()
    {
        QFETCH(QByteArray, file);
        WriteProfile(file);
        Files.ReadSettings();
        QTEST(Files.Values.Server, "server");
        QTEST(Files.ComputerName(), "computer");
        // What was read is what is written back.
        Files.WriteSettings();
        // A second Setup knows nothing but the file, so equal values prove the round trip and not
        // just what Files still had in memory.
        Setup again = Setup::InFolder(config.path());
        again.ReadSettings();
        QCOMPARE(again.Values.Server, Files.Values.Server);
        QCOMPARE(again.ComputerName(), Files.ComputerName());
    }
    void serverSettingsWritten()
    {
        Files.ReadSettings();
        Files.WriteSettings();
        QVERIFY(!ProfileText().contains("Server"));
        Files.Values.Server = "host=db.example dbname=rotapass sslmode=verify-full";
        Files.Values.ComputerName = "Lab 7";
        QVERIFY(Files.WriteServerSettings());
        QCOMPARE(ProfileText(), "[Misc]\nCurrency Format=1\nNumeric Format=1\nLast Schedule=0\nUse Sound=Yes\nHide It=No\nWarn It=Yes\n"
                                "Lock Session=No\nCover Screens=No\nServer=host=db.example dbname=rotapass sslmode=verify-full\n"
                                "Computer Name=Lab 7\n");
        // The keys are in the file by now, so emptying them leaves the keys with no value, unlike
        // a setting that was never set.
        Files.Values.Server.clear();
        Files.Values.ComputerName.clear();
        Files.WriteSettings();
        QVERIFY2(ProfileText().endsWith("Cover Screens=No\nServer=\nComputer Name=\n"), qPrintable(ProfileText()));
        // What would break the file is not written at all.
        for (const QString& bad : {QString("host=a\n[Misc]\nHide It=Yes"), QString(1001, 'a')}) {
            Files.Values.Server = bad;
            QVERIFY(!Files.WriteServerSettings());
            Files.WriteSettings();
            // The earlier empty value still stands, so the refused text was not written by
            // WriteSettings either.
            QVERIFY2(ProfileText().endsWith("Server=\nComputer Name=\n"), qPrintable(ProfileText()));
        }
    }

    // A settings file too large to be one is neither read nor replaced, and said so once.
    void oversizedFileLeftAlone()
    {
        const QByteArray text = "[Misc]\nHide It=Yes\n;" + QByteArray(kMaxProfileBytes, 'x') + "\n";
        WriteProfile(text);
        // Capturing starts before the read and lasts past the write, so the single line counted
        // below covers both refusals.
        CapturedStderr err;
        Files.ReadSettings();
        QVERIFY(!Files.Values.HideIt);
        Files.Values.LastSchedule = 2;
        Files.WriteSettings();
        const QByteArray said = err.Text();
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.contains("ROTAPASS.INI"), said.constData());
        // Compared byte for byte: the changed LastSchedule has not reached the file.
        QCOMPARE(ProfileText().toLatin1(), text);
    }

    // The file holds the owner password's hash: a new one is the account's alone, an existing one keeps its mode.
    void settingsFileMode_data()
    {
        QTest::addColumn<int>("before"); // -1: no file
        QTest::addColumn<int>("after");
        QTest::newRow("new") << -1 << 0600;
        QTest::newRow("kept 0640") << 0640 << 0640;
        QTest::newRow("kept 0644") << 0644 << 0644;
    }
    void settingsFileMode()
    {
        QFETCH(int, before);
        // With this mask a file created in the usual way would get 0644, so 0600 can only come
        // from a mode set on purpose. The guard puts the old mask back even if a check fails.
        const mode_t umask = ::umask(022);
        const auto restore = qScopeGuard([&] { ::umask(umask); });
        const QByteArray path = QFile::encodeName(config.path() + "/ROTAPASS.INI");
        if (before >= 0) {
            WriteProfile("[Misc]\n");
            // Set by chmod because the umask does not touch it, unlike the mode given at creation.
            QCOMPARE(::chmod(path.constData(), mode_t(before)), 0);
        }
        Files.ReadSettings();
        Files.WriteSettings();
        struct stat st {};
        QCOMPARE(::stat(path.constData(), &st), 0);
        // The mask removes the file type from st_mode and leaves the permission bits.
        QTEST(int(st.st_mode & 07777), "after");
    }

    void writeSettingsKeepsOtherKeys()
    {
        WriteProfile("; mine\n[Misc]\nExtra=1\nHide It=Yes\n[Other]\nKey=Value\n");
        Files.ReadSettings();
        Files.Values.LastSchedule = -5;
        Files.WriteSettings();
        const QString text = ProfileText();
        // A comment, an unknown key and a foreign section have no place in Values, so they survive
        // only if writing changes single keys within the existing text.
        QVERIFY2(text.contains("; mine") && text.contains("Extra=1") && text.contains("[Other]\nKey=Value"), qPrintable(text));
        // Hide It was read as Yes and is written back as such; Last Schedule was not in the file
        // and is added.
        QVERIFY(text.contains("Hide It=Yes") && text.contains("Last Schedule=-5"));
    }
};

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
