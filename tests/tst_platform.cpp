/*
 * These are Qt Test checks of the program's platform layer: picture drawing, ANSI text, file
 * access, single-instance markers, message boxes, timers, sound and help. Slots ending in _data
 * supply rows to the test of the same name, which fetches them and compares results. The tests
 * share one process, so environment variables, loaded translations and the temporary session
 * folder carry over between them; tests that change these put them back through scope guards. A
 * message box blocks its caller, so its answer has to be arranged before the call that opens it.
 * After each test or row, cleanup stops the automatic answers and checks that no modal window is
 * left.
 */
#include "platform/Ansi.h"
#include "platform/WorkArea.h"
#include "platform/AnsiValidator.h"
#include "platform/DisplayPlatform.h"
#include "platform/ErrorReport.h"
#include "platform/FontWarmUp.h"
#include "platform/Help.h"
#include "platform/Instance.h"
#include "platform/Picture.h"
#include "platform/KeepOwnership.h"
#include "platform/MsgBox.h"
#include "platform/RecordFile.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "platform/Timer.h"
#include "platform/Translations.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A device that stores at most `room` bytes of any write.
namespace {
// The anchor names a help page defines.
QSet<QString> AnchorsOf(const QTextDocument* document)
{
    // Anchors are kept in the character formats, so the walk goes through each block's fragments.
    // A set ignores order and repeats, which lets pages in different languages be compared.
    QSet<QString> names;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        for (auto f = b.begin(); !f.atEnd(); ++f)
            for (const QString& name : f.fragment().charFormat().anchorNames()) names << name;
    return names;
}

// A file that can't be opened gives an empty set, so a caller must check for known anchors before
// comparing two sets.
QSet<QString> AnchorsOf(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(f.readAll()));
    return AnchorsOf(&document);
}
}

class ShortDevice : public QBuffer {
public:
    qint64 room = 0;

protected:
    // The cut-down count is returned instead of -1, so the writer sees a short write: with room 3,
    // writing 4 bytes stores 3 and returns 3. The limit applies to each write afresh, as room is
    // not reduced.
    qint64 writeData(const char* data, qint64 len) override { return QBuffer::writeData(data, qMin(len, room)); }
};
}

// The raw POSIX array is needed because qgetenv finds a value but doesn't show the order of the
// entries.
extern char** environ;

class TestPlatform : public QObject {
    Q_OBJECT
    QTemporaryDir session;

private slots:
    // Runs before the other slots, so markers are looked for in a folder of this run and not in
    // the user's real session folder.
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", session.path().toLocal8Bit()); }
    // Repeated before each test and row, because the error report is expected to carry this name
    // as its caption.
    void init() { QApplication::setApplicationName("Rotapass 97"); }

    // A picture shows its pixels exactly, and in the 8- and 24-bit formats it keeps them in,
    // without Qt's generic blend starting threads for it (run first: the pool's idle threads
    // would hide new ones).
    void pictureDrawsItsPixelsOnThisThread_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("palette logo") << ":/logo.png";
        QTest::newRow("palette banner") << ":/banner.png";
        // Not a path but a keyword: the test builds this image itself and puts the real path in
        // its place.
        QTest::newRow("24 bits") << "rgb888";
    }
    void pictureDrawsItsPixelsOnThisThread()
    {
        QFETCH(QString, file);
        QTemporaryDir dir;
        if (file == "rgb888") {
            QImage image(300, 250, QImage::Format_RGB888);
            // qRgb keeps the low eight bits of each part, so red starts again at 0 in column 256
            // and is 43 in column 299. PNG is lossless, so the saved colours come back exactly.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x, y, (x * y) & 255));
            file = dir.filePath("rgb888.png");
            QVERIFY(image.save(file));
        }
        Picture picture;
        picture.setSource(file);
        QVERIFY(!picture.Image().isNull());
        // A picture converted to a 32-bit format on loading would fail here.
        QVERIFY(picture.Image().depth() <= 24);
        // Ten extra pixels each way, with centring, leave a margin of 5 on each side; the
        // comparison below therefore reads the shot at x + 5, y + 5.
        picture.resize(picture.sizeHint() + QSize(10, 10));
        picture.setAlignment(Qt::AlignCenter);
        // Linux lists one folder per thread here. The count is taken after loading and just before
        // rendering, so that only threads started by the drawing make a difference.
        const qsizetype threads = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
        QImage shot(picture.size(), QImage::Format_RGB32);
        shot.fill(Qt::black);
        picture.render(&shot);
        QCOMPARE(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), threads);
        const QImage& image = picture.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (shot.pixel(x + 5, y + 5) != (image.pixel(x, y) | 0xff000000u))
                    QFAIL(qPrintable(QString("pixel %1,%2 differs").arg(x).arg(y)));
    }
    void cleanup()
    {
        MsgBoxTesting::Stop();
        // A leftover window that is not modal is accepted here; what fails is an active modal one,
        // which would block input to the tests that follow.
        QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget());
    }

    // The start's font loading reads the environment while Qt takes DESKTOP_STARTUP_ID out of
    // it: the id stays as it was, moved to the end, so that its removal moves no other entry.
    void fontWarmUpLeavesTheStartupIdLast()
    {
        qputenv("DESKTOP_STARTUP_ID", "launcher-42_TIME0");
        // Set second so that the id is not last to begin with; otherwise the check after
        // FontWarmUp would pass without any move.
        qputenv("ROTAPASS_AFTER_IT", "1");
        const auto restore = qScopeGuard([] {
            qunsetenv("DESKTOP_STARTUP_ID");
            qunsetenv("ROTAPASS_AFTER_IT");
        });
        const auto last = [] {
            // The array ends with a null pointer. Looking one entry ahead needs at least one
            // entry, which the two variables set above guarantee. The result is a copy, so later
            // changes to the environment don't touch it.
            char** entry = environ;
            while (entry[1]) ++entry;
            return QByteArray(*entry);
        };
        QCOMPARE(last(), QByteArray("ROTAPASS_AFTER_IT=1"));
        FontWarmUp fonts;
        // Checked before Wait, so the move has to be complete when the constructor returns, not at
        // some later point in the loading.
        QCOMPARE(last(), QByteArray("DESKTOP_STARTUP_ID=launcher-42_TIME0"));
        fonts.Wait();
        QCOMPARE(qgetenv("ROTAPASS_AFTER_IT"), QByteArray("1"));
    }

    void appDirRule_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("dir");
        QTest::newRow("folder") << "/opt/games/rotapass" << "/opt/games";
        // A program in the root folder and one named without a folder both give an empty string,
        // so the result alone can't tell them apart.
        QTest::newRow("root") << "/rotapass" << "";
        QTest::newRow("no folder") << "rotapass" << "";
    }
    void appDirRule()
    {
        QFETCH(QString, exe);
        QTEST(DirOfExe(exe), "dir");
    }

    void screenSize()
    {
        QVERIFY(PrimaryScreenWidth() > 0 && PrimaryScreenHeight() > 0);
    }

    void everyByteRoundTrips()
    {
        std::string all;
        // The string includes a zero byte, so the size check below also shows that the conversion
        // goes by length and doesn't stop at a terminator.
        for (int b = 0; b < 256; ++b) all += char(b);
        const QString text = FromAnsi(all);
        QCOMPARE(text.size(), 256);
        QVERIFY(IsAnsi(text));
        QCOMPARE(ToAnsi(text), all);
        // Byte 0x80 is the euro sign, as in Windows-1252, while 0xE9 has the same value in
        // Unicode. A plain Latin-1 conversion would pass the second check and fail this one.
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0xE9), QChar(0xE9));
    }

    void unencodableCharacterIsRefusedAtEntry()
    {
        QLineEdit edit;
        edit.setValidator(new AnsiValidator(&edit));
        // The characters are sent one by one because the validator judges the text as a whole:
        // pasted together, one bad character would have the entire text refused. Here the two that
        // can't be encoded drop out and the other four stay.
        for (const QChar c : QString::fromUtf8("B\u00e9a\u0101\u20ac\u4e2d")) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&edit, &key);
        }
        QCOMPARE(edit.text(), QString::fromUtf8("B\u00e9a\u20ac"));
        // The literal is split because a hex escape takes in all hex digits that follow, and the
        // letter a would count as one.
        QCOMPARE(ToAnsi(edit.text()), "B\xE9" "a\x80");
    }

    // Under Wayland the program asks for X, unless the user chose a platform or there is no X server.
    void displayPlatform_data()
    {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("expected");
        // An empty first column means the user chose nothing, an empty second that no X server is
        // offered. A user's choice comes back unchanged in both cases.
        QTest::newRow("X server offered") << QByteArray() << QByteArray(":0") << QByteArray("xcb");
        QTest::newRow("no X server") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("user's choice") << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland");
        QTest::newRow("user's choice, no X") << QByteArray("offscreen") << QByteArray() << QByteArray("offscreen");
    }
    void displayPlatform()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, display);
        QTEST(ChosenPlatform(chosen, display), "expected");
    }

    void ioErrorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("2") << 2 << "File not found";
        QTest::newRow("3") << 3 << "Invalid filename";
        QTest::newRow("4") << 4 << "Too many open files";
        QTest::newRow("5") << 5 << "File access denied";
        QTest::newRow("100") << 100 << "Read beyond end of file";
        QTest::newRow("101") << 101 << "Disk full";
        QTest::newRow("106") << 106 << "Invalid numeric input";
        // A code without a text of its own falls back to a message with its number.
        QTest::newRow("other") << 103 << "I/O error 103";
    }
    void ioErrorTexts()
    {
        QFETCH(int, code);
        QTEST(IoErrorText(code), "text");
        // The exception must carry the same text as the lookup, since error reports are built from
        // what().
        QTEST(QString(EInOutError(code).what()), "text");
    }

    void recordFile()
    {
        QBuffer buffer;
        buffer.setData(QByteArray("aaaabbbbcc"));
        QVERIFY(buffer.open(QIODevice::ReadWrite));
        RecordFile file(buffer, 4);
        // Ten bytes hold two whole records of four; the two bytes left over don't count as a
        // record.
        QCOMPARE(file.Size(), 2);
        char rec[4];
        file.Seek(1);
        file.Read(rec);
        QCOMPARE(QByteArray(rec, 4), "bbbb");
        // Reading moved the position on to the next record, so the write needs a new seek to land
        // on record 1, at byte 4.
        file.Seek(1);
        file.Write("BBBB");
        QCOMPARE(buffer.data(), "aaaaBBBBcc");
        try {
            // Record 2 would start at byte 8, where just two bytes remain, so reading four comes
            // up short and is reported as code 100.
            file.Seek(2);
            file.Read(rec);
            QFAIL("short read");
        } catch (const EInOutError& e) {
            QCOMPARE(e.ErrorCode, 100);
        }
        QVERIFY_THROWS_EXCEPTION(EInOutError, file.Seek(-1));

        ShortDevice full;
        // The device takes 3 of the 4 bytes, and a partly written record has to surface as code
        // 101 instead of passing unnoticed.
        full.room = 3;
        QVERIFY(full.open(QIODevice::WriteOnly));
        RecordFile out(full, 4);
        try {
            out.Write("abcd");
            QFAIL("short write");
        } catch (const EInOutError& e) {
            QCOMPARE(e.ErrorCode, 101);
        }
    }

    // Data files open through this account's links only, and only as regular files.
    void ownFileOpens_data()
    {
        QTest::addColumn<QString>("setup"); // what stands at the path
        QTest::addColumn<int>("error");     // 0: opens
        QTest::addColumn<QString>("reached"); // the file it comes to
        QTest::newRow("file") << "file" << 0 << "file";
        QTest::newRow("own link") << "link" << 0 << "sub/data";
        QTest::newRow("own link to own link") << "link2" << 0 << "sub/data";
        // For a missing file the path reached is still checked, so a caller can learn where a new
        // file would belong.
        QTest::newRow("nothing") << "" << ENOENT << "file";
        QTest::newRow("own link to nothing") << "dangling" << ENOENT << "sub/none";
        QTest::newRow("folder") << "folder" << EISDIR << "file";
        QTest::newRow("FIFO") << "fifo" << EACCES << "file";
        QTest::newRow("another account's link") << "foreign" << EACCES << "file";
    }
    void ownFileOpens()
    {
        QFETCH(QString, setup);
        QFETCH(int, error);
        QFETCH(QString, reached);
        QTemporaryDir dir;
        const QString path = dir.path() + "/file";
        const auto run = [](const QString& exe, const QStringList& args) { return QProcess::execute(exe, args) == 0; };
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QFile data(dir.path() + "/sub/data");
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write("x");
        data.close();
        if (setup == "file") QVERIFY(QFile::copy(data.fileName(), path));
        if (setup == "link") QVERIFY(QFile::link("sub/data", path));
        // The second link's target is relative to sub, not to the folder of the first link.
        // Resolving it from the wrong folder would give data instead of sub/data.
        if (setup == "link2") QVERIFY(QFile::link("data", dir.path() + "/sub/link") && QFile::link("sub/link", path));
        if (setup == "dangling") QVERIFY(QFile::link("sub/none", path));
        if (setup == "folder") QVERIFY(QDir(dir.path()).mkdir("file"));
        // A plain read-only open of a FIFO waits until a writer appears, so this row also shows
        // that OpenOwnFile returns with an error and doesn't hang.
        if (setup == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (setup == "foreign") {
            if (geteuid() != 0) QSKIP("needs root to make another account's link");
            // The temporary folder belongs to root here, so it is opened to all before user 65534
            // can create a link in it. The link points at the same file as the own-link row,
            // leaving its owner as the difference.
            QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
            QVERIFY(run("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "ln", "-s", "sub/data", path}));
        }
        QString target;
        errno = 0;
        const int fd = OpenOwnFile(path, O_RDONLY, &target);
        // errno is read before close, which may change it.
        QCOMPARE(fd >= 0 ? 0 : errno, error);
        if (fd >= 0) ::close(fd);
        // For a folder, a FIFO or another account's link the target is not compared, so the last
        // column has no effect in those rows.
        if (error != EACCES && error != EISDIR) QCOMPARE(target, dir.path() + "/" + reached);
    }

    // A save whose path has become a link since it was looked up writes nothing
    // through that link; on a plain path its new file takes the old one's mode.
    void replacementStaysBesideItsPath()
    {
        QTemporaryDir shared, elsewhere;
        const QString path = shared.path() + "/file", linked = elsewhere.path() + "/file";
        for (const QString& name : {linked, shared.path() + "/old"}) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kept");
        }
        // This is mode 0604, an unusual one, so a new file that merely got default permissions
        // would not match it.
        QVERIFY(QFile::setPermissions(shared.path() + "/old", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        QFile old(shared.path() + "/old");
        QVERIFY(old.open(QIODevice::ReadOnly));
        QVERIFY(QFile::link(linked, path));
        {
            QSaveFile save;
            errno = 0;
            QVERIFY(!OpenReplacement(save, path, old.handle()));
            QCOMPARE(errno, EACCES);
        }
        // Hidden files are listed too, so a temporary file left beside the link's target would
        // show.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
        QFile kept(linked);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), "kept");

        // Removing the path deletes the link itself and not the file it points to, which leaves
        // the path free for the second save.
        QVERIFY(QFile::remove(path));
        QSaveFile save;
        QVERIFY(OpenReplacement(save, path, old.handle()));
        QVERIFY(save.write("new") == 3 && save.commit());
        // Qt also reports what the current user may do, in the bits 0x0700. The mask drops those
        // and keeps owner, group and other.
        QCOMPARE(QFileInfo(path).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    }

    void namedMarker()
    {
        const QString name = "ROTAP321Z-test-" + QString::number(QCoreApplication::applicationPid());
        QVERIFY(!NamedMarker::Exists(name));
        {
            NamedMarker held;
            QCOMPARE(held.Create(name), NamedMarker::Result::Taken);
            QVERIFY(NamedMarker::Exists(name));
            NamedMarker second;
            // The marker counts as held even within one process, so a second object can't take it.
            QCOMPARE(second.Create(name), NamedMarker::Result::Held);
            // A refused Create must leave the first holder's claim intact. Leaving the block then
            // destroys both objects and frees the name.
            QVERIFY(NamedMarker::Exists(name));
        }
        QVERIFY(!NamedMarker::Exists(name));
    }

    // The marker lives where no other account can reach it: the session folder
    // when it is this account's alone, else the configuration folder when no
    // other account can write there.
    void markerFolder()
    {
        QTemporaryDir config;
        // A null array means the variable was unset and an empty one that it was set to nothing;
        // the guard uses this to restore the right state.
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        const auto restore = qScopeGuard([&] {
            // The session folder serves the whole run, so its permissions and the FIFO put in it
            // below must not outlast this test.
            QFile::setPermissions(session.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::remove(session.path() + "/ROTAP321Z-test.lock");
            oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        const auto own = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        // The order matters: Create uses the first folder that works, so the session folder goes
        // before the configuration folder.
        QCOMPARE(NamedMarker::Folders(), (QStringList{session.path(), config.path()}));
        QVERIFY(QFile::setPermissions(session.path(), own | QFile::ReadOther | QFile::ExeOther));
        QCOMPARE(NamedMarker::Folders(), QStringList{config.path()}); // a session folder open to others is not used
        QVERIFY(QFile::setPermissions(config.path(), own | QFile::WriteGroup | QFile::ReadGroup | QFile::ExeGroup));
        QCOMPARE(NamedMarker::Folders(), QStringList()); // nor a configuration folder others can write to
        NamedMarker marker;
        QCOMPARE(marker.Create("ROTAP321Z-test"), NamedMarker::Result::NoPlace);
        QVERIFY(!NamedMarker::Exists("ROTAP321Z-test"));

        // A marker file that is not a plain file of this account's passes its folder over.
        QVERIFY(QFile::setPermissions(session.path(), own));
        QVERIFY(QFile::setPermissions(config.path(), own));
        QCOMPARE(::mkfifo(QFile::encodeName(session.path() + "/ROTAP321Z-test.lock").constData(), 0600), 0);
        // The FIFO rules out the session folder, so the marker lands in the configuration folder.
        // Exists has to search that folder as well, or a second instance would miss the first.
        QCOMPARE(marker.Create("ROTAP321Z-test"), NamedMarker::Result::Taken);
        QVERIFY(QFileInfo(config.path() + "/ROTAP321Z-test.lock").isFile());
        QVERIFY(NamedMarker::Exists("ROTAP321Z-test"));
        marker.Close();
        QVERIFY(!NamedMarker::Exists("ROTAP321Z-test"));
    }

    void messageBoxHasNoIcon()
    {
        QWidget owner;
        bool checked = false;
        // MessageBox returns only after the box is closed, so the handler is registered first and
        // runs while the box is open.
        OnNextModal<QMessageBox>([&](QMessageBox* box) {
            QVERIFY(box);
            QCOMPARE(box->parentWidget(), &owner);
            QCOMPARE(box->windowTitle(), "");
            QCOMPARE(box->text(), "Rotapass 97 is already running.");
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->buttons().size(), 1);
            // A failed check inside the handler leaves just the handler, so this flag shows that
            // all of them were reached and passed.
            checked = true;
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(MessageBox(&owner, "Rotapass 97 is already running.", ""), int(IDOK));
        QVERIFY(checked);

        OnNextModal<QMessageBox>([](QMessageBox* box) {
            QCOMPARE(box->windowTitle(), "Delete");
            QCOMPARE(box->buttons().size(), 2);
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(MessageBox(&owner, "Delete it?", "Delete", MB_YESNO), int(IDNO));
    }

    // A short text leaves the box wide enough for its whole title in a window frame.
    void messageBoxRoomForTitle()
    {
        int width = 0, title = 0;
        OnNextModal<QMessageBox>([&](QMessageBox* box) {
            // The width is read once the box is visible, because before that its final size may
            // not be set.
            QTRY_VERIFY(box->isVisible());
            width = box->width();
            title = box->fontMetrics().horizontalAdvance(box->windowTitle());
            box->button(QMessageBox::Ok)->click();
        });
        MessageBox(nullptr, "Wrong password.", "Owner Password");
        // Integer arithmetic from left to right: a title 120 pixels wide needs a box wider than
        // 120 * 4 / 3 + 140 = 300.
        QVERIFY2(width > title * 4 / 3 + 140, qPrintable(QString("%1 for a title of %2").arg(width).arg(title)));
    }

    // A handler that throws ends there; the report shows and the loop goes on.
    void errorReportAndGuardedHandler()
    {
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        OnNextModal<QMessageBox>([&](QMessageBox* box) {
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->button(QMessageBox::Ok)->click();
        });
        bool after = false, later = false;
        QPushButton button;
        // Guarded runs the handler at once and returns after the report is closed, so the captured
        // values can be checked straight away.
        Guarded(&button, [&] {
            throw EInOutError(100);
            after = true;
        });
        QCOMPARE(caption, "Rotapass 97");
        // The report adds a full stop to the exception's own text.
        QCOMPARE(text, "Read beyond end of file.");
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY(!after);
        QTimer::singleShot(0, [&] { later = true; });
        QTRY_VERIFY(later);

        // From here on boxes are answered and logged as caption, bar and text. The first report
        // came earlier, so the log holds one entry.
        MsgBoxTesting::AnswerWith(IDOK);
        QObject::connect(&button, &QPushButton::pressed, &button, [&] {
            // Qt doesn't support exceptions that leave a slot, so Guarded must catch them inside
            // it, including standard ones that are not EInOutError.
            Guarded(&button, [] { throw std::runtime_error("Out of memory"); });
        });
        button.click();
        QCOMPARE(MsgBoxTesting::Log(), QStringList{"Rotapass 97|Out of memory."});
    }

    void enablingARunningTimerKeepsItsPeriod()
    {
        QTimer timer;
        timer.setInterval(1000);
        SetTimerEnabled(timer, true);
        QVERIFY(timer.isActive());
        QTest::qWait(200);
        const int left = timer.remainingTime();
        SetTimerEnabled(timer, true);
        // After about 200 ms some 800 are left. A restart would bring this back to about 1000 and
        // fail the check.
        QVERIFY(timer.remainingTime() <= left);
        SetTimerEnabled(timer, false);
        QVERIFY(!timer.isActive());
        SetTimerEnabled(timer, true);
        // Switching off and on again does start a full period, so more than the earlier 800 ms or
        // so must remain.
        QVERIFY(timer.remainingTime() > 900);
    }

    void sound()
    {
        const QString wave = QFINDTESTDATA("data/short.wav");
        QCOMPARE(WaveDurationMs(wave), 200);
        // A file that isn't a wave and a file that doesn't exist both give -1, so neither can be
        // mistaken for a sound of length 0.
        QCOMPARE(WaveDurationMs(QFINDTESTDATA("tst_platform.cpp")), -1);
        QCOMPARE(WaveDurationMs("/nonexistent.wav"), -1);
        QElapsedTimer t;
        t.start();
        PlaySoundSync(wave); // without an audio device it returns all the same
        PlaySoundSync(QFINDTESTDATA("tst_platform.cpp"));
        // Both calls together must stay under 3400 ms, so a missing audio device or an unplayable
        // file can't hold up the program for long.
        QVERIFY(t.elapsed() < 2 * 200 + 2000 + 1000);
    }

    void help()
    {
        // With answers arranged, an unexpected box would be closed and logged instead of blocking
        // the test. A missing help file is to be passed over silently, with no box and no window.
        MsgBoxTesting::AnswerWith(IDOK);
        ShowHelpContents(nullptr, "NOSUCH.HLP");
        QVERIFY(MsgBoxTesting::Log().isEmpty());
        QVERIFY(!qApp->findChild<QTextBrowser*>());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());

        QVERIFY(!FindHelpFile("ROTAPASS.HLP").isEmpty());
        ShowHelpContents(nullptr, "ROTAPASS.HLP");
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(windows.size(), 1);
        auto* viewer = qobject_cast<QTextBrowser*>(windows.first());
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), "Rotapass 97 Help");
        QVERIFY(viewer->toPlainText().contains("Hidden Mode"));

        // A screen reader finds a document it can read by its text, and follows the caret.
        QAccessibleInterface* doc = QAccessible::queryAccessibleInterface(viewer);
        QVERIFY(doc);
        QCOMPARE(doc->role(), QAccessible::Document);
        QCOMPARE(doc->text(QAccessible::Name), "Rotapass 97 Help");
        QAccessibleTextInterface* text = doc->textInterface();
        QVERIFY(text);
        // The document counts its closing paragraph mark as a character, which the accessible text
        // leaves out.
        QCOMPARE(text->characterCount(), viewer->document()->characterCount() - 1);
        const int at = viewer->toPlainText().indexOf("Hidden Mode");
        // The end offset is exclusive, and 11 is the length of the phrase.
        QCOMPARE(text->text(at, at + 11), "Hidden Mode");
        text->setCursorPosition(at);
        QCOMPARE(viewer->textCursor().position(), at);
        QTest::keyClick(viewer, Qt::Key_Right);
        QCOMPARE(text->cursorPosition(), at + 1);

        // Escape closes it.
        QTest::keyClick(viewer, Qt::Key_Escape);
        // Hidden windows are listed as well, so an empty list means the viewer has been destroyed,
        // which may take a turn of the event loop.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The page of the language the translation was loaded for, else English; each page keeps
    // the English page's anchors, so that links into it still land.
    void helpInLanguage_data()
    {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("German") << "de" << "ROTAPASS.de.html" << "Rotapass 97 – Hilfe";
        QTest::newRow("Austrian German reads German") << "de_AT" << "ROTAPASS.de.html" << "Rotapass 97 – Hilfe";
        QTest::newRow("French") << "fr" << "ROTAPASS.fr.html" << "Aide de Rotapass 97";
        QTest::newRow("Spanish") << "es_ES" << "ROTAPASS.es.html" << "Ayuda de Rotapass 97";
        // LANGUAGE is a list separated by colons and tried in order; xx has no page, so Dutch is
        // used.
        QTest::newRow("unknown, then Dutch") << "xx:nl" << "ROTAPASS.nl.html" << "Help bij Rotapass 97";
        QTest::newRow("unknown") << "xx" << "ROTAPASS.html" << "Rotapass 97 Help";
        QTest::newRow("English") << "en_GB" << "ROTAPASS.html" << "Rotapass 97 Help";
    }
    void helpInLanguage()
    {
        QFETCH(QString, wanted);
        QFETCH(QString, page);
        QFETCH(QString, title);
        // Fixes the locale so that the machine's own settings don't decide the result and LANGUAGE
        // alone varies between rows.
        qputenv("LC_ALL", "C.UTF-8");
        const auto english = [] {
            qputenv("LANGUAGE", "C");
            LoadTranslations(*QCoreApplication::instance());
        };
        // Later tests expect English texts, so English is loaded again even when a check ends this
        // one early.
        const auto restore = qScopeGuard(english);
        // FindHelpFile follows the loaded language, so English must be in place before the
        // reference anchors are read.
        english();
        const QSet<QString> anchors = AnchorsOf(FindHelpFile("ROTAPASS.HLP"));
        // Guards against an unreadable page, whose empty set would make the comparison below
        // meaningless.
        QVERIFY(anchors.contains("contents") && anchors.contains("limits"));

        qputenv("LANGUAGE", wanted.toLatin1());
        // Changing the variable is not enough: the translations must be loaded again before the
        // help lookup follows it.
        LoadTranslations(*QCoreApplication::instance());
        QCOMPARE(QFileInfo(FindHelpFile("ROTAPASS.HLP")).fileName(), page);
        ShowHelpContents(nullptr, "ROTAPASS.HLP");
        QCOMPARE(QApplication::topLevelWidgets().size(), 1);
        auto* viewer = qobject_cast<QTextBrowser*>(QApplication::topLevelWidgets().first());
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), title);
        QCOMPARE(QFileInfo(viewer->source().toLocalFile()).fileName(), page);
        // The sets must be equal, so an extra anchor in a translated page fails just as a missing
        // one does.
        QCOMPARE(AnchorsOf(viewer->document()), anchors);
        viewer->close();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

// Creates the QApplication that the widgets need and runs the slots in the order they are
// declared. The moc include after it is required because the Q_OBJECT class is defined in a source
// file.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
