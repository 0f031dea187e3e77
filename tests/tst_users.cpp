/*
 * Checks the user name list from disk to screen: how the name file is read and written, how the
 * editor dialog changes it, how the main window opens that editor, and how the picker returns a
 * name with minutes. Tests place bytes in the file, drive a dialog through a callback handed to
 * RunModal, then compare the list, the message log and the bytes left on disk. The folder and the
 * message box answers are set up anew before each run, so tests may run in any order. Checks made
 * inside a callback return only from that callback, so results needed later are copied out or read
 * again afterwards.
 */
#include "app/main.h"
#include "platform/WorkArea.h"
#include "editors/SchedSave.h"
#include "editors/EditBox1.h"
#include "editors/Sched3.h"
#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"
#include "store/Common.h"
#include "store/UserFile.h"
#include "platform/Controls.h"
#include "TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>

// Qt Test runs the private slots: initTestCase once, init and cleanup around every test, and again
// for every row that a matching _data slot supplies.
class TestUsers : public QObject {
    Q_OBJECT
    QTemporaryDir home; // settings and cycle state of the main windows made here
    // Held by pointer so that init can replace it; the assignment destroys the previous folder and
    // its contents.
    std::unique_ptr<QTemporaryDir> data;
    Setup Files;

    QByteArray FileBytes()
    {
        QFile f(Files.UserNamesFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // Opens without text mode, so the CR, LF and 8-bit bytes of a test reach the disk unchanged.
    void WriteFile(const QByteArray& bytes)
    {
        QFile f(Files.UserNamesFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    void initTestCase()
    {
        // Exceeding the file size limit raises this signal, which by default ends the process.
        // Ignored, the write fails with an error instead, as failedSaveKeepsOldFile needs.
        std::signal(SIGXFSZ, SIG_IGN);
        // Set before any main window exists, so settings and state go to the temporary folder and
        // not to those of the person running the tests.
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
        qputenv("XDG_STATE_HOME", (home.path() + "/state").toLocal8Bit());
        // A fixed screen size makes the centred position of a dialog predictable.
        ScreenWidth = 800;
        ScreenHeight = 600;
    }
    void init()
    {
        data = std::make_unique<QTemporaryDir>();
        Files = Setup::InFolder(data->path());
        // Default answer for message boxes; a test that needs another one, such as sortAsksFirst,
        // sets it again after this.
        MsgBoxTesting::AnswerWith(IDOK);
    }
    void cleanup()
    {
        MsgBoxTesting::Stop();
        // Retries while events are processed, so windows awaiting deferred deletion can go; one
        // that stays fails the test.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void readRules_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("names");
        // A null array means that no file is written, while the empty but non-null array in the
        // next row creates a file of 0 bytes.
        QTest::newRow("no file") << QByteArray() << QStringList{};
        QTest::newRow("0 bytes") << QByteArray("") << QStringList{};
        QTest::newRow("blank lines dropped, blanks kept")
            << QByteArray("Anna\r\n   \r\n\r\n  Ben  \r\n") << QStringList{"Anna", "  Ben  "};
        QTest::newRow("tab is a name") << QByteArray("\t\r\n") << QStringList{"\t"};
        // The 45 characters beyond 255 are dropped; they don't become a name of their own, and
        // reading resumes at "Next".
        QTest::newRow("300 characters keep 255")
            << QByteArray(300, 'x') + "\r\nNext\r\n" << QStringList{QString(255, 'x'), "Next"};
        QTest::newRow("LF-only lines are one line")
            << QByteArray("Anna\nBen\nCarl") << QStringList{"Anna\nBen\nCarl"};
        // Ctrl-Z ends the whole file, not just its line: "Ca" is kept, while "rl" and "Dora" are
        // never read.
        QTest::newRow("Ctrl-Z in the third line")
            << QByteArray("Anna\r\nBen\r\nCa\x1Arl\r\nDora\r\n") << QStringList{"Anna", "Ben", "Ca"};
        QTest::newRow("last line without CR LF") << QByteArray("Anna\r\nBen") << QStringList{"Anna", "Ben"};
        QTest::newRow("duplicates") << QByteArray("Anna\r\nAnna\r\n") << QStringList{"Anna", "Anna"};
        QTest::newRow("CR alone ends a line") << QByteArray("Anna\rBen\r") << QStringList{"Anna", "Ben"};
        // Bytes are decoded as in Windows-1252, where E9 is e with an acute accent and 80 is the
        // euro sign.
        QTest::newRow("8-bit bytes") << QByteArray("Ren\xE9\r\n\x80uro\r\n")
                                     << QStringList{QString::fromUtf8("Ren\u00e9"), QString::fromUtf8("\u20acuro")};
    }
    void readRules()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, names);
        // Tests for null, not for empty, or the "0 bytes" row would repeat the "no file" row.
        if (!file.isNull()) WriteFile(file);
        std::vector<std::string> read;
        UserFile::LoadNames(Files.UserNamesFile(), read);
        // Only the count is compared here, since these names are still raw bytes; their text is
        // checked below, once the editor has decoded it.
        QCOMPARE(int(read.size()), names.size());
        TAddUserNames editor(nullptr, Files);
        editor.LoadList();
        QCOMPARE(Texts(editor.ui.TheList), names);
    }

    void writeRules()
    {
        // The result 0 means success, and an empty list still produces a file, of 0 bytes.
        QCOMPARE(UserFile::SaveNames(Files.UserNamesFile(), {}), 0);
        QCOMPARE(FileBytes(), QByteArray(""));
        // Saving neither trims nor removes duplicates, and the last name gets its CR LF too.
        QCOMPARE(UserFile::SaveNames(Files.UserNamesFile(), {"Anna", "Anna", "  Ben  ", "Ren\xE9"}), 0);
        QCOMPARE(FileBytes(), QByteArray("Anna\r\nAnna\r\n  Ben  \r\nRen\xE9\r\n"));
    }

    void failedSaveKeepsOldFile()
    {
        WriteFile("Anna\r\nBen\r\n");
        {
            rlimit old{}, lim{};
            getrlimit(RLIMIT_FSIZE, &old);
            lim = old;
            // The three names need 18 bytes, 6 each with CR LF, so a limit of 8 stops the save
            // partway. Only the soft limit is lowered, so it can be raised again without
            // privileges.
            lim.rlim_cur = 8;
            setrlimit(RLIMIT_FSIZE, &lim);
            const int code = UserFile::SaveNames(Files.UserNamesFile(), {"Carl", "Dora", "Emil"});
            // Restored before the comparison, because a failing QCOMPARE leaves the function and
            // would keep the limit for later tests.
            setrlimit(RLIMIT_FSIZE, &old);
            QCOMPARE(code, 101);
        }
        QCOMPARE(FileBytes(), QByteArray("Anna\r\nBen\r\n"));
        // The folder holds nothing but the old file, so a failed save leaves no partial or
        // temporary file behind.
        QCOMPARE(QDir(Files.DataFolder).entryList(QDir::Files), QStringList{"ROTAUSER.DAT"});
    }

    void editorOpensWithFirstNameSelectedRow()
    {
        WriteFile("Anna\r\nBen\r\n");
        TAddUserNames editor(nullptr, Files);
        RunModal(editor, [&] {
            QCOMPARE(Texts(editor.ui.TheList), (QStringList{"Anna", "Ben"}));
            QCOMPARE(SelectedRow(editor.ui.TheList), 0);
            QCOMPARE(editor.focusWidget(), editor.ui.TheList);
            // Centring uses the size with the window frame. If the frame added nothing, 262 by 433
            // would give (269, 83), as the division drops the half.
            QCOMPARE(editor.pos(), QPoint((800 - editor.frameGeometry().width()) / 2, (600 - editor.frameGeometry().height()) / 2));
            QCOMPARE(editor.windowTitle(), "User Names");
            QCOMPARE(editor.size(), QSize(262, 433));
        });
    }

    void editorWithoutFile()
    {
        TAddUserNames editor(nullptr, Files);
        RunModal(editor, [&] {
            QCOMPARE(editor.ui.TheList->count(), 0);
            QCOMPARE(SelectedRow(editor.ui.TheList), -1);
            QCOMPARE(editor.focusWidget(), editor.ui.TheList);
        });
    }

    // Adding trims the text, ignores input of blanks only, permits duplicates, and leaves the
    // selection on row 0 while focus returns to the input field.
    void addTrimsAndEmpties()
    {
        WriteFile("Anna\r\n");
        TAddUserNames editor(nullptr, Files);
        RunModal(editor, [&] {
            QTest::keyClicks(editor.ui.AddInfo, "  Ben  ");
            editor.ui.AddButton->click();
            QTest::keyClicks(editor.ui.AddInfo, "   ");
            editor.ui.AddButton->click();
            QTest::keyClicks(editor.ui.AddInfo, "Ben");
            QTest::keyClick(editor.ui.AddInfo, Qt::Key_Return); // Enter adds nothing
            QVERIFY(editor.isVisible());
            editor.ui.AddButton->click();
            QCOMPARE(Texts(editor.ui.TheList), (QStringList{"Anna", "Ben", "Ben"}));
            QCOMPARE(SelectedRow(editor.ui.TheList), 0);
            QVERIFY(editor.ui.AddInfo->text().isEmpty());
            QCOMPARE(editor.focusWidget(), editor.ui.AddInfo);
            // Typing stops at 25 characters, a limit of the input field and not of names already
            // in the file.
            QTest::keyClicks(editor.ui.AddInfo, QString(30, 'z'));
            QCOMPARE(editor.ui.AddInfo->text(), QString(25, 'z'));
            QTest::keyClick(&editor, Qt::Key_Escape);
            QVERIFY(editor.isVisible());
            editor.ui.OkButton->click();
        });
        QCOMPARE(FileBytes(), QByteArray("Anna\r\nBen\r\nBen\r\n"));
    }

    void deleteSelection_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("selectedAfter");
        const QStringList abc{"A", "B", "C"};
        // The row number is kept where possible: with row 1 of A, B, C gone, row 1 is now C.
        // Deleting row 2 leaves no such row, so the selection falls back to 1.
        QTest::newRow("middle selects the next") << abc << 1 << QStringList{"A", "C"} << 1;
        QTest::newRow("last selects the new last") << abc << 2 << QStringList{"A", "B"} << 1;
        QTest::newRow("only leaves nothing") << QStringList{"A"} << 0 << QStringList{} << -1;
        QTest::newRow("nothing selected does nothing") << abc << -1 << abc << -1;
    }
    void deleteSelection()
    {
        QFETCH(QStringList, before);
        QFETCH(int, selected);
        TAddUserNames editor(nullptr, Files);
        editor.ui.TheList->addItems(before);
        if (selected != -1) editor.ui.TheList->setCurrentRow(selected);
        editor.DeleteButtonClick();
        QTEST(Texts(editor.ui.TheList), "after");
        QTEST(SelectedRow(editor.ui.TheList), "selectedAfter");
    }

    void sortAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("after");
        // Case is ignored when sorting; by byte value "beta" would come after "Gamma".
        QTest::newRow("yes") << int(IDYES) << QStringList{"Alpha", "beta", "Gamma"};
        QTest::newRow("no") << int(IDNO) << QStringList{"beta", "Alpha", "Gamma"};
    }
    void sortAsksFirst()
    {
        QFETCH(int, answer);
        MsgBoxTesting::AnswerWith(answer);
        TAddUserNames editor(nullptr, Files);
        editor.ui.TheList->addItems({"beta", "Alpha", "Gamma"});
        editor.ui.TheList->setCurrentRow(1);
        editor.SortButtonClick();
        QCOMPARE(MsgBoxTesting::Log(),
                 QStringList{"Confirm|Are you sure you want to sort the names?  Sorting cannot be undone."});
        QTEST(Texts(editor.ui.TheList), "after");
        // The selection stays on the row, not on the name: after a yes, row 1 holds "beta" instead
        // of "Alpha".
        QCOMPARE(SelectedRow(editor.ui.TheList), 1);
        // If sorting had stayed switched on, "Aaron" would move to row 0 instead of the end.
        editor.ui.TheList->addItem("Aaron");
        QCOMPARE(editor.ui.TheList->item(3)->text(), "Aaron"); // unsorted again
    }

    void cancelLeavesFileUntouched()
    {
        WriteFile("Anna\r\nBen\r\n");
        TAddUserNames editor(nullptr, Files);
        RunModal(editor, [&] {
            // Row 0 is selected on opening, so this removes "Anna"; the list then differs from the
            // file in two ways when Cancel is clicked.
            editor.DeleteButtonClick();
            editor.ui.AddInfo->setText("Carl");
            editor.AddButtonClick();
            editor.ui.CancelButton->click();
        });
        QCOMPARE(FileBytes(), QByteArray("Anna\r\nBen\r\n"));
    }

    void okKeepsHandEditedNamesByteForByte()
    {
        // None of these could be typed in the editor as they are: outer blanks, 40 characters, and
        // byte 81, which has no character in Windows-1252. All must survive decoding and encoding.
        const QByteArray file = "  Ben  \r\n" + QByteArray(40, 'x') + "\r\nRen\xE9\x81\r\n";
        WriteFile(file);
        TAddUserNames editor(nullptr, Files);
        RunModal(editor, [&] { editor.ui.OkButton->click(); });
        QCOMPARE(FileBytes(), file);
    }

    void failedSaveKeepsEditorOpen()
    {
        // A folder with the file's name makes the save fail whatever the user's rights, even for
        // root.
        QVERIFY(QDir(Files.DataFolder).mkdir("ROTAUSER.DAT"));
        TAddUserNames editor(nullptr, Files);
        bool stillOpen = false;
        RunModal(editor, [&] {
            editor.ui.AddInfo->setText("Carl");
            editor.AddButtonClick();
            editor.ui.OkButton->click();
            // Recorded inside the callback, since the dialog's state after RunModal would not show
            // whether OK had closed it.
            stillOpen = editor.isVisible();
            QCOMPARE(Texts(editor.ui.TheList), QStringList{"Carl"});
        });
        QVERIFY(stillOpen);
        QCOMPARE(MsgBoxTesting::Log().size(), 1);
        QVERIFY(MsgBoxTesting::Log().first().startsWith("File Error|Unable to save the user names in "));
        QVERIFY(QFileInfo(Files.UserNamesFile()).isDir());
    }

    // Names that could not be read are never replaced by the editor's list.
    void unreadableFileIsNeverReplaced()
    {
        QByteArray many;
        for (int i = 0; i < 300; ++i) many += "User " + QByteArray::number(i) + "\r\n";
        WriteFile(many);
        // Write permission stays, so the file's own mode does not account for a refused save.
        QVERIFY(QFile::setPermissions(Files.UserNamesFile(), QFile::WriteOwner));
        // Root may read a file in spite of its mode, so this part runs as an ordinary user. The
        // callback reports by number: 0 is success, 2 means names were loaded, 1 means the save
        // succeeded or the log was not as expected.
        const int code = AsOrdinaryUser(Files.DataFolder, [this] {
            TAddUserNames editor(nullptr, Files);
            editor.LoadList();
            if (editor.ui.TheList->count() != 0) return 2;
            editor.ui.TheList->addItems({"Anna", "Ben", "Carl"});
            const bool saved = editor.SaveList();
            const QStringList log = MsgBoxTesting::Log();
            return !saved && log.size() == 1 && log.first().startsWith("File Error|") ? 0 : 1;
        });
        QCOMPARE(code, 0);
        // Reading must be permitted again before FileBytes can compare the contents.
        QVERIFY(QFile::setPermissions(Files.UserNamesFile(), QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(FileBytes(), many);
    }

    void mainWindowOpensEditorAndKeepsItsList()
    {
        // Otherwise closing the last window could ask the application to quit in the middle of the
        // test run.
        QApplication::setQuitOnLastWindowClosed(false);
        TMainWin win;
        win.Config.DataFolder = data->path();
        win.FirstActivate = false;
        win.ui.MyList->addItems({"One", "Two"});
        win.ui.MyList->setCurrentRow(1);
        int opened = 0;
        // Runs once for the menu command and once for the button, for which the null pointer
        // stands.
        for (QAction* command : {win.ui.MenuUsers, static_cast<QAction*>(nullptr)}) {
            // Queued before the command, because opening the editor blocks in its own event loop;
            // the timer fires inside that loop and closes it.
            QTimer::singleShot(0, [&] {
                auto* editor = qobject_cast<TAddUserNames*>(QApplication::activeModalWidget());
                QVERIFY(editor);
                ++opened;
                editor->ui.CancelButton->click();
            });
            if (command) command->trigger();
            else win.ui.Button1->click();
        }
        QCOMPARE(opened, 2);
        QCOMPARE(win.ui.MyList->count(), 2);
        QCOMPARE(win.SelectedIndex(), 1);
        // No editor remains as a child of the window, so repeated opening does not pile up
        // dialogs.
        QVERIFY(win.findChildren<TAddUserNames*>().isEmpty());
    }

    void pickerMinutes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // The value is stored even when it is refused: 481 leaves TheMinutes at 481 with Accepted
        // false.
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("message");
        const QString tooSmall = "Error|Minutes must be greater than zero.";
        QTest::newRow("0") << "0" << false << 0 << tooSmall;
        QTest::newRow("1") << "1" << true << 1 << "";
        QTest::newRow("480") << "480" << true << 480 << "";
        QTest::newRow("481") << "481" << false << 481 << "Error|Minutes must be smaller or equal to 480.";
        QTest::newRow("empty") << "" << false << 0 << tooSmall;
        QTest::newRow("minus") << "-" << false << 0 << tooSmall;
        // Reading stops at the first character that doesn't fit, giving 12; a leading $ in the
        // next row marks hexadecimal, so FF gives 255.
        QTest::newRow("12x") << "12x" << true << 12 << "";
        QTest::newRow("$FF") << "$FF" << true << 255 << "";
    }
    void pickerMinutes()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        TAddAName picker(nullptr);
        picker.NameList = {"Anna", "Ben"};
        picker.StartIndex = 1;
        picker.TheMinutes = 10;
        RunModal(picker, [&] {
            QCOMPARE(picker.ui.Minutes->text(), "10");
            QCOMPARE(SelectedRow(picker.ui.TheList), 1);
            QCOMPARE(picker.focusWidget(), picker.ui.TheList);
            picker.ui.Minutes->clear();
            QTest::keyClicks(picker.ui.Minutes, text);
            picker.ui.OkButton->click();
            QCOMPARE(picker.isVisible(), !accepted);
            // After a refusal focus moves to the field that needs correcting.
            if (!accepted) QCOMPARE(picker.focusWidget(), picker.ui.Minutes);
        });
        QCOMPARE(picker.Accepted, accepted);
        QTEST(picker.TheMinutes, "minutes");
        QCOMPARE(MsgBoxTesting::Log(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (accepted) QCOMPARE(picker.TheName, "Ben");
    }

    void pickerCancelAndEdgeCases()
    {
        TAddAName picker(nullptr);
        picker.NameList = {"Anna"};
        picker.StartIndex = 0;
        picker.TheMinutes = 480;
        RunModal(picker, [&] {
            QCOMPARE(picker.ui.Minutes->text(), "480");
            QTest::keyClicks(picker.ui.Minutes, "12345");
            QCOMPARE(picker.ui.Minutes->text().size(), 3);
            picker.ui.Minutes->setText("0");
            picker.ui.OkButton->click(); // refused
            picker.ui.CancelButton->click();
        });
        QVERIFY(!picker.Accepted);

        // Minutes from a damaged file are shown whole and refused, not cut to their first digits.
        MsgBoxTesting::Log().clear();
        TAddAName damaged(nullptr);
        damaged.NameList = {"Anna"};
        damaged.StartIndex = 0;
        damaged.TheMinutes = 1000;
        RunModal(damaged, [&] {
            // Five characters, although typing is held to three, so the limit must not apply to
            // the value shown on opening.
            QCOMPARE(damaged.ui.Minutes->text(), "1,000");
            damaged.ui.OkButton->click();
        });
        QVERIFY(!damaged.Accepted);
        QCOMPARE(damaged.TheMinutes, 1000);
        QCOMPARE(MsgBoxTesting::Log(), QStringList{"Error|Minutes must be smaller or equal to 480."});

        // Without names there is nothing to select, so OK is disabled and the dialog can only be
        // cancelled.
        TAddAName empty(nullptr);
        empty.StartIndex = -1;
        empty.TheMinutes = 10;
        RunModal(empty, [&] {
            QCOMPARE(SelectedRow(empty.ui.TheList), -1);
            QVERIFY(!empty.ui.OkButton->isEnabled());
            empty.close(); // the title bar's close is Cancel
        });
        QVERIFY(!empty.Accepted);
    }
};

// Supplies main with the QApplication that the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestUsers)
#include "tst_users.moc"
