/*
 * Checks DataDirFor, MakeDataDir and TimeUpSound against real folders and files. Qt Test runs each
 * slot that has a _data partner once per table row. The path tests share one temporary folder, so
 * the names they create in it must stay distinct, while the sound test takes a fresh folder per
 * row.
 */
#include "platform/DataDir.h"
#include "platform/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

// Where the data files live, and which sound ends a turn.
class TestDataDir : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;

    // Keeps the permission and special bits and drops the file type; -1 means stat failed and
    // matches no expected mode.
    static int Mode(const QString& path)
    {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }

private slots:
    // With a umask of 077 new folders would be 0700 anyway, and the owner-only checks would prove
    // nothing.
    void initTestCase() { ::umask(022); }

    // The program folder is writable here (and root may write anywhere):
    // only the marker keeps the data beside the program.
    void rule_data()
    {
        QTest::addColumn<bool>("marker");
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("expected");
        QTest::newRow("build folder") << true << QByteArray("/srv/data") << "%1/prog";
        QTest::newRow("installed") << false << QByteArray("/srv/data") << "/srv/data/rotapass";
        QTest::newRow("installed, trailing slash") << false << QByteArray("/srv/data/") << "/srv/data/rotapass";
        QTest::newRow("installed, XDG_DATA_HOME unset") << false << QByteArray() << "%1/home/.local/share/rotapass";
        // A relative value counts as unset, so the path under HOME is expected.
        QTest::newRow("installed, XDG_DATA_HOME relative") << false << QByteArray("data") << "%1/home/.local/share/rotapass";
    }
    void rule()
    {
        QFETCH(bool, marker);
        QFETCH(QByteArray, xdg);
        QFETCH(QString, expected);
        // One folder per row, named by its tag, so the marker made for "build folder" cannot
        // affect the "installed" rows.
        const QString base = tmp.path() + "/" + QTest::currentDataTag();
        QVERIFY(QDir().mkpath(base + "/prog"));
        if (marker) {
            QFile m(base + "/prog/" + PortableMarker);
            QVERIFY(m.open(QIODevice::WriteOnly));
        }
        const QByteArray oldHome = qgetenv("HOME"), oldXdg = qgetenv("XDG_DATA_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            if (oldXdg.isNull()) qunsetenv("XDG_DATA_HOME");
            else qputenv("XDG_DATA_HOME", oldXdg);
        });
        qputenv("HOME", QFile::encodeName(base + "/home"));
        // A null array stands for an unset variable, which is not the same as an empty one.
        if (xdg.isNull()) qunsetenv("XDG_DATA_HOME");
        else qputenv("XDG_DATA_HOME", xdg);
        QCOMPARE(DataDirFor(base + "/prog/rotapass"), expected.arg(base));
    }

    void madeOwnerOnlyWhenMissing()
    {
        const QString parent = tmp.path() + "/share";
        QVERIFY(QDir().mkdir(parent));
        // Qt's flags use one hex digit each for owner, user, group and other, so 0x7755 gives mode
        // 0755.
        QVERIFY(QFile::setPermissions(parent, QFile::Permissions(0x7755)));
        QVERIFY(MakeDataDir(parent + "/a/rotapass"));
        QCOMPARE(Mode(parent + "/a"), 0700);
        QCOMPARE(Mode(parent + "/a/rotapass"), 0700);
        QCOMPARE(Mode(parent), 0755);
        // A folder that already exists counts as success.
        QVERIFY(MakeDataDir(parent + "/a/rotapass"));

        QFile blocker(tmp.path() + "/file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!MakeDataDir(blocker.fileName()));
        QVERIFY(!MakeDataDir(blocker.fileName() + "/rotapass"));
    }

    void timeUpSound_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<bool>("playsOwn");
        QTest::newRow("no sound of the user's") << QString() << false;
        QTest::newRow("the user's TIMEUP.WAV") << "file" << true;
        QTest::newRow("a folder named TIMEUP.WAV") << "folder" << false;
    }
    void timeUpSound()
    {
        QFETCH(QString, own);
        QFETCH(bool, playsOwn);
        QTemporaryDir data;
        const QString wave = data.path() + "/TIMEUP.WAV";
        if (own == "file") QVERIFY(QFile::copy(QFINDTESTDATA("data/short.wav"), wave));
        if (own == "folder") QVERIFY(QDir().mkdir(wave));
        const QString chime = QCoreApplication::applicationDirPath() + "/chime.wav";
        // Without this, a missing chime would go unnoticed, since the comparison below looks at
        // paths alone.
        QVERIFY(QFileInfo(chime).isFile());
        QCOMPARE(TimeUpSound(data.path()), playsOwn ? wave : chime);
    }
};

QTEST_GUILESS_MAIN(TestDataDir)
#include "tst_datadir.moc"
