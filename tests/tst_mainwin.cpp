/*
 * Drives the main window and its dialogs as a user would, by menu actions, keys and clicks, and
 * checks what the widgets show, what Config holds and what reaches the settings file. Each test
 * gets no settings file and an empty data folder from init, and cleanup insists that it leaves no
 * top-level window behind. Tests write schedules and settings text first and then call Window(),
 * because settings are read when the window is constructed and the list is filled when it is
 * shown. To prove that a setting is kept, a test closes one window and looks at a second.
 */
#include "app/ShowIt.h"
#include "platform/WorkArea.h"
#include "editors/SchedSave.h"
#include "app/Splash.h"
#include "app/main.h"
#include "app/OwnerPassword.h"
#include "info/History.h"
#include "editors/EditBox1.h"
#include "editors/Limits.h"
#include "editors/Sched1.h"
#include "editors/Sched2.h"
#include "editors/Sched3.h"
#include "info/About.h"
#include "info/Awards.h"
#include "info/CDOffer.h"
#include "info/Other.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"
#include "store/Common.h"
#include "store/SchedFile.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

class TestMainWin : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    // A pointer, so that init can put a new folder in its place for each test and each data row;
    // the replaced QTemporaryDir removes its folder from the disk.
    std::unique_ptr<QTemporaryDir> data;
    Setup Files; // the data files, in data

    // Read from the environment at each call, so it gives the test's own path only after
    // initTestCase has set XDG_CONFIG_HOME.
    static QString IniPath() { return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/ROTAPASS.INI"; }
    // A file that does not exist reads as empty, which lets a test show that nothing has been
    // written yet.
    static QByteArray Ini()
    {
        QFile f(IniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Replaces the whole file. A failed QVERIFY here marks the test as failed but returns only
    // from this helper, so the caller still runs on. The text is on disk on return, since f closes
    // as it goes out of scope.
    static void WriteIni(const QByteArray& text)
    {
        QFile f(IniPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // Index -1 appends a record. Names start again at "Schedule 0" with each call, so two calls of
    // AddSchedules(1) store two records of the same name.
    void AddSchedules(int count)
    {
        for (int i = 0; i < count; ++i) {
            TSchedRec r{};
            r.SchedName.Assign("Schedule " + std::to_string(i));
            r.RepeatCount = 1;
            SchedFile::SaveList(nullptr, Files.SchedulesFile(), r, -1);
        }
    }
    // A window as the program makes it, with its data files in a fresh folder.
    std::unique_ptr<TMainWin> Window()
    {
        auto win = std::make_unique<TMainWin>();
        // In time although the constructor has already run: the schedule file is not read before
        // the window is shown.
        win->Config.DataFolder = data->path();
        win->FirstActivate = false; // the splash screen has tests of its own
        return win;
    }

private slots:
    // The folders must be redirected before the first window is made, or the tests would read and
    // overwrite the settings of whoever runs them.
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", (config.path() + "/state").toLocal8Bit());
        // Tests close their last window again and again, which Qt would by default take as a
        // request to quit the application.
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setApplicationName("Rotapass 97");
    }
    // Qt Test runs this before each test function and, where there are data rows, before each row,
    // so no row sees the files of the one before.
    void init()
    {
        QFile::remove(IniPath());
        data = std::make_unique<QTemporaryDir>();
        Files = Setup::InFolder(data->path());
        // Message boxes are answered from here on instead of waiting for a user, and their text
        // goes into MsgBoxTesting::Log().
        MsgBoxTesting::AnswerWith(IDOK);
    }
    void cleanup()
    {
        MsgBoxTesting::Stop();
        // Hidden windows count too. The check is retried because a widget given to deleteLater
        // goes only once the event loop has run.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The title is "Rotapass" after construction and "Rotapass 97" after showing;
    // damagedFileListsWholeRecordsAndReports uses that change to tell how far the showing got. The
    // cycle timer is set to 30000 ms, half a minute, but must not run before a schedule is
    // activated.
    void startsEmptyWithoutScheduleFile()
    {
        // Made directly because Window() turns FirstActivate off, and the value wanted here is the
        // one from the constructor.
        TMainWin fresh;
        QVERIFY(fresh.FirstActivate);
        auto win = Window();
        QCOMPARE(win->windowTitle(), "Rotapass");
        QCOMPARE(ScaleFactor, 1.0);
        QCOMPARE(win->Config.DataFolder, data->path());
        win->show();
        QCOMPARE(win->windowTitle(), "Rotapass 97");
        QCOMPARE(win->ui.MyList->count(), 0);
        QVERIFY(!win->ui.ActSched->isEnabled());
        QVERIFY(win->ui.MenuSound->isChecked());
        QVERIFY(!win->ui.MenuHide->isChecked());
        QVERIFY(!win->Cycle.Timer().isActive());
        QCOMPARE(win->Cycle.Timer().interval(), 30000);
    }

    // Started from the build folder the program keeps its data where an installed one does.
    void appDirIsTheDataFolder()
    {
        // Window() would replace DataFolder, so the window is made directly. The folder has to
        // exist as soon as the constructor returns.
        TMainWin win;
        const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + "/rotapass";
        QCOMPARE(win.Config.DataFolder, folder);
        QVERIFY(QFileInfo(folder).isDir());
    }

    // The test stores three schedules, so 0 to 2 are valid rows. 3 is one past the end and, like
    // -1, must leave nothing selected instead of being moved to the nearest row.
    void selectsLastSchedule_data()
    {
        QTest::addColumn<QByteArray>("last");
        QTest::addColumn<int>("selected");
        QTest::newRow("in range") << QByteArray("2") << 2;
        QTest::newRow("first") << QByteArray("0") << 0;
        QTest::newRow("out of range") << QByteArray("3") << -1;
        QTest::newRow("negative") << QByteArray("-1") << -1;
        // Leading digits count and the rest is dropped: "2x" selects row 2.
        QTest::newRow("2x") << QByteArray("2x") << 2;
    }
    void selectsLastSchedule()
    {
        QFETCH(QByteArray, last);
        QFETCH(int, selected);
        AddSchedules(3);
        WriteIni("[Misc]\nLast Schedule=" + last + "\n");
        auto win = Window();
        win->show();
        QCOMPARE(win->ui.MyList->count(), 3);
        QCOMPARE(win->ui.MyList->item(2)->text(), "Schedule 2");
        QCOMPARE(win->SelectedIndex(), selected);
        // Activating needs a schedule, so the button follows the selection: enabled for rows 0 and
        // 2, disabled for -1.
        QCOMPARE(win->ui.ActSched->isEnabled(), selected != -1);
    }

    void keyboardSelectionEnablesActivate()
    {
        AddSchedules(2);
        // Row 9 does not exist among two schedules, so the window opens with nothing selected and
        // only the key press below can enable the button.
        WriteIni("[Misc]\nLast Schedule=9\n");
        auto win = Window();
        win->show();
        QVERIFY(!win->ui.ActSched->isEnabled());
        win->ui.MyList->setFocus();
        QTest::keyClick(win->ui.MyList, Qt::Key_Down);
        QVERIFY(win->SelectedIndex() != -1);
        QVERIFY(win->ui.ActSched->isEnabled());
    }

    // The second schedule is stored while the window is hidden. A count of 2 shows that the old
    // rows are cleared before the reload; adding to them would give 1 + 2 = 3. With no settings
    // file the first row is the one selected.
    void showingAgainReloadsTheList()
    {
        AddSchedules(1);
        auto win = Window();
        win->show();
        QCOMPARE(win->SelectedIndex(), 0);
        win->hide();
        AddSchedules(1);
        win->show();
        QCOMPARE(win->ui.MyList->count(), 2);
        QCOMPARE(win->SelectedIndex(), 0);
    }

    void damagedFileListsWholeRecordsAndReports()
    {
        AddSchedules(2);
        QFile f(Files.SchedulesFile());
        QVERIFY(f.open(QIODevice::Append));
        // Too few bytes for another record: the reader gets the two whole ones and runs out of
        // file in the third.
        f.write(QByteArray(100, 'x'));
        f.close();
        auto win = Window();
        win->show();
        // Each log entry is the box's caption and its text, joined by a bar. Comparing the whole
        // list also shows that the error is reported once.
        QCOMPARE(MsgBoxTesting::Log(), QStringList{"Rotapass 97|Read beyond end of file."});
        QCOMPARE(win->ui.MyList->count(), 2);
        // The rest of the showing did not run.
        QCOMPARE(win->windowTitle(), "Rotapass");
    }

    void exitStoresSelectionAndSettings_data()
    {
        QTest::addColumn<int>("select");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("index 4 selected") << 4 << QByteArray("Last Schedule=4");
        // With no selection the stored number stays as it was, so the 7 from the file is kept and
        // not replaced by -1.
        QTest::newRow("nothing selected") << -1 << QByteArray("Last Schedule=7");
    }
    void exitStoresSelectionAndSettings()
    {
        QFETCH(int, select);
        QFETCH(QByteArray, stored);
        AddSchedules(5);
        // 7 lies outside the five schedules, so the window starts without a selection. The comment
        // line and the section Other are there to see whether saving keeps what the program does
        // not use.
        WriteIni("; kept\n[Misc]\nLast Schedule=7\n[Other]\nKey=1\n");
        auto win = Window();
        win->show();
        QCOMPARE(win->SelectedIndex(), -1);
        if (select != -1) win->ui.MyList->setCurrentRow(select);
        win->ui.MenuExit->trigger();
        QVERIFY(!win->isVisible());
        const QByteArray ini = Ini();
        // "Last Schedule=" has 14 characters, so mid(14) leaves just the number, "4" or "7".
        // Matching one block from the section header on fixes the order of the keys as well as
        // their default values.
        QVERIFY2(ini.contains("[Misc]\nLast Schedule=" + stored.mid(14) + "\nCurrency Format=1\nNumeric Format=1\n"
                              "Use Sound=Yes\nHide It=No\n"),
                 ini.constData());
        QVERIFY(ini.contains("; kept") && ini.contains("[Other]\nKey=1"));

        auto next = Window();
        next->show();
        // Full circle: a stored 4 selects row 4 again, while the kept 7 is still out of range and
        // gives -1, the value of select in that row.
        QCOMPARE(next->SelectedIndex(), select);
        next->close();
    }

    void optionsToggleSettingAndCheckMark()
    {
        auto win = Window();
        win->show();
        QApplication::setActiveWindow(win.get());
        // Qt delivers shortcuts only to the active window, so Ctrl+D and Ctrl+H would go nowhere
        // before this.
        QVERIFY(QTest::qWaitForWindowActive(win.get()));
        QVERIFY(win->ui.MenuSound->isChecked() && win->Config.Values.UseSound);
        QTest::keyClick(win.get(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!win->ui.MenuSound->isChecked() && !win->Config.Values.UseSound);
        QTest::keyClick(win.get(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(win->ui.MenuSound->isChecked() && win->Config.Values.UseSound);
        QTest::keyClick(win.get(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(win->ui.MenuHide->isChecked() && win->Config.Values.HideIt);
        // Ticking Hide It changes the setting alone; the main window stays on the screen.
        QVERIFY(win->isVisible());
        QVERIFY(Ini().isEmpty()); // only closing writes
        win->close();
        QVERIFY(Ini().contains("Use Sound=Yes\nHide It=Yes\n"));

        auto next = Window();
        // This window is not shown, so the check mark must come from the constructor reading the
        // settings.
        QVERIFY(next->ui.MenuHide->isChecked());
    }

    // Off unless the file says Yes; the menu item turns it over, and closing writes it.
    void lockSessionOption_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("on");
        // A null array stands for having no file at all; the test looks at isNull() and then skips
        // WriteIni.
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("file from before the option") << QByteArray("[Misc]\nWarn It=No\n") << false;
        QTest::newRow("on") << QByteArray("[Misc]\nLock Session=Yes\n") << true;
        QTest::newRow("off") << QByteArray("[Misc]\nLock Session=No\n") << false;
    }
    // Each row goes through both changes. With "on", the first window must write No; the second
    // opens unticked, is turned back and must write Yes.
    void lockSessionOption()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, on);
        if (!file.isNull()) WriteIni(file);
        auto win = Window();
        win->show();
        QCOMPARE(win->ui.MenuLockSession->isChecked(), on);
        QCOMPARE(win->Config.Values.LockSession, on);
        win->ui.MenuLockSession->trigger();
        QCOMPARE(win->ui.MenuLockSession->isChecked(), !on);
        QCOMPARE(win->Config.Values.LockSession, !on);
        win->close();
        const QByteArray ini = Ini();
        QVERIFY2(ini.contains(on ? "Lock Session=No\n" : "Lock Session=Yes\n"), ini.constData());

        auto next = Window();
        next->show();
        QCOMPARE(next->ui.MenuLockSession->isChecked(), !on);
        next->ui.MenuLockSession->trigger();
        next->close();
        QVERIFY(Ini().contains(on ? "Lock Session=Yes\n" : "Lock Session=No\n"));
    }

    // Off at first; after Lock Session When Time Is Over in Options; kept in the settings file when the program closes.
    void coverScreensOption()
    {
        auto win = Window();
        win->show();
        const QList<QAction*> options = win->ui.MenuOptions->actions();
        QCOMPARE(options.indexOf(win->ui.MenuCover), options.indexOf(win->ui.MenuLockSession) + 1);
        QCOMPARE(win->ui.MenuCover->text(), "&Cover Screens at Turn End");
        QVERIFY(win->ui.MenuCover->isCheckable());
        QVERIFY(!win->ui.MenuCover->isChecked() && !win->Config.Values.CoverScreens);
        win->ui.MenuCover->trigger();
        QVERIFY(win->ui.MenuCover->isChecked() && win->Config.Values.CoverScreens);
        win->close();
        // The new key has to follow Lock Session directly, so this checks its place in the section
        // as well as its value.
        QVERIFY2(Ini().contains("Lock Session=No\nCover Screens=Yes\n"), Ini().constData());

        auto next = Window();
        QVERIFY(next->ui.MenuCover->isChecked() && next->Config.Values.CoverScreens);
        next->ui.MenuCover->trigger();
        QVERIFY(!next->ui.MenuCover->isChecked() && !next->Config.Values.CoverScreens);
        // The second window was never shown, yet closing it must still write the settings.
        next->close();
        QVERIFY2(Ini().contains("Cover Screens=No\n"), Ini().constData());
    }

    // A single-selection list lets the user move its selection but never remove it.
    void noClickOrKeyClearsASelection_data()
    {
        QTest::addColumn<QString>("form");
        for (const char* form : {"main window", "user names", "schedules", "schedule editor", "picker"})
            QTest::newRow(form) << QString(form);
    }
    void noClickOrKeyClearsASelection()
    {
        QFETCH(QString, form);
        auto win = Window();
        // The dialogs also have win as their parent. Declared after win, this pointer is destroyed
        // first, and a deleted child leaves its parent's list, so no dialog is deleted twice.
        std::unique_ptr<QWidget> dialog;
        QListWidget* list = win->ui.MyList;
        if (form == "user names") {
            auto* d = new TAddUserNames(win.get(), win->Config);
            dialog.reset(d), list = d->ui.TheList;
        } else if (form == "schedules") {
            auto* d = new TAddSchedule(win.get(), win->Config);
            dialog.reset(d), list = d->ui.TheList;
        } else if (form == "schedule editor") {
            auto* d = new TAddANewSched(win.get(), win->Config);
            dialog.reset(d), list = d->ui.TheList;
        } else if (form == "picker") {
            auto* d = new TAddAName(win.get());
            dialog.reset(d), list = d->ui.TheList;
        }
        QWidget* shown = dialog ? dialog.get() : static_cast<QWidget*>(win.get());
        shown->show();
        // The clicks below are aimed by item positions, which are dependable only once the window
        // is laid out and on screen.
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // Whatever the form loaded is replaced by the same two rows, so one sequence of clicks and
        // keys fits all five lists.
        list->clear();
        list->addItems({"One", "Two"});
        list->setCurrentRow(1);
        list->setFocus();
        const auto centre = [&](int row) { return list->visualItemRect(list->item(row)).center(); };

        // Blank space below the rows: 4 pixels above the bottom edge of the viewport, far beneath
        // the second of two rows.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 4));
        QCOMPARE(SelectedRow(list), 1);
        // In Qt's ordinary single-selection mode, Ctrl with a click or key on the selected row
        // deselects it. These lists must not let that happen.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, centre(1));
        QCOMPARE(SelectedRow(list), 1);
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(SelectedRow(list), 1);

        // Refusing to clear must not freeze the list: a plain click still moves the selection to
        // row 0, and Down moves it back to row 1.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre(0));
        QCOMPARE(SelectedRow(list), 0);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(SelectedRow(list), 1);
        shown->close();
    }

    // Names are shown exactly as stored, never read as markup.
    void storedTextIsShownAsPlainText()
    {
        auto win = Window();
        TShowChange notice(win.get());
        for (QLabel* line : {notice.ui.Line1, notice.ui.Line2}) QCOMPARE(line->textFormat(), Qt::PlainText);

        // Read as rich text, this would lose its tags and shrink the double space; read as a
        // mnemonic, it would lose the ampersand.
        const std::string name = "<i>Kids</i> & <b>Mum</b>  Jr";
        TSchedRec r{};
        r.SchedName.Assign(name);
        r.RepeatCount = 1;
        SchedFile::SaveList(nullptr, Files.SchedulesFile(), r, -1);
        TAddSchedule list(win.get(), win->Config);
        list.LoadList();
        list.ui.TheList->setCurrentRow(0);
        // Ends the automatic answers from init, since the text format can be checked only on a
        // real QMessageBox.
        MsgBoxTesting::Stop();
        bool asked = false;
        // Has to be set up before DeleteButtonClick, which does not return until the box is
        // answered. Answering No keeps the record, hence the count of 1 at the end.
        OnNextModal<QMessageBox>([&](QMessageBox* box) {
            asked = true;
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->text(), "Are you sure you want to delete " + QString::fromStdString(name) + "?");
            box->button(QMessageBox::No)->click();
        });
        list.DeleteButtonClick();
        // The checks inside the callback would pass unnoticed if no box ever came; this makes sure
        // it ran.
        QVERIFY(asked);
        QCOMPARE(list.ui.TheList->count(), 1);
    }

    // The data files it looks at are the test's own, never those beside the program.
    void splashShowsOnceAtFirstActivation()
    {
        TMainWin fresh;
        fresh.Config.DataFolder = data->path();
        // A second window to take the activation away from fresh, so that fresh can be activated
        // twice.
        auto other = Window();
        other->show();
        int shown = 0;
        // The splash screen is modal and holds up whoever opened it, so a timer has to find it and
        // press OK. Each look books the next one 5 ms later until fresh is hidden; with fresh as
        // context object, a booked look is dropped when the window is destroyed.
        std::function<void()> watch = [&] {
            if (auto* s = qobject_cast<TSplashScreen*>(QApplication::activeModalWidget())) {
                ++shown;
                s->ui.OkButton->click();
            }
            if (!fresh.isHidden()) QTimer::singleShot(5, &fresh, watch);
        };
        QTimer::singleShot(5, &fresh, watch); // a look still on its way ends with the window
        fresh.show();
        QApplication::setActiveWindow(&fresh);
        QTRY_COMPARE(shown, 1);
        QVERIFY(!fresh.FirstActivate);
        QApplication::setActiveWindow(other.get());
        QApplication::setActiveWindow(&fresh);
        // Time for several more looks, so a second splash screen would be found and counted.
        QTest::qWait(50);
        QCOMPARE(shown, 1);
        fresh.hide();
    }

    // File > History opens the record of turns, by its mnemonic too.
    void historyFromTheFileMenu()
    {
        auto win = Window();
        QCOMPARE(win->ui.MenuFile->actions().indexOf(win->ui.MenuHistory), win->ui.MenuFile->actions().indexOf(win->ui.MenuSched) + 1);
        QCOMPARE(win->ui.MenuHistory->text(), "&History");
        bool opened = false;
        // The callback must close the dialog, here with Escape, because trigger() returns only
        // after that. Checking opened afterwards catches both a wrong title and a dialog that
        // never came.
        OnNextModal<THistory>([&](THistory* history) {
            opened = history->windowTitle() == "History";
            QTest::keyClick(history, Qt::Key_Escape);
        });
        win->ui.MenuHistory->trigger();
        QVERIFY(opened);
    }

    // Options > Limits, then Server before the separator above Owner Password; opens the limits; nothing is stored by looking.
    void limitsFromTheOptionsMenu()
    {
        auto win = Window();
        const QList<QAction*> options = win->ui.MenuOptions->actions();
        QCOMPARE(options.indexOf(win->ui.MenuLimits), options.indexOf(win->ui.MenuOwner) - 3);
        QCOMPARE(options.indexOf(win->ui.MenuServer), options.indexOf(win->ui.MenuOwner) - 2);
        QVERIFY(options[options.indexOf(win->ui.MenuOwner) - 1]->isSeparator());
        QCOMPARE(win->ui.MenuLimits->text(), "&Limits...");
        bool opened = false;
        OnNextModal<TLimits>([&](TLimits* limits) {
            opened = limits->windowTitle() == "Limits";
            QTest::keyClick(limits, Qt::Key_Escape);
        });
        win->ui.MenuLimits->trigger();
        QVERIFY(opened);
        QVERIFY(!QFile::exists(win->Config.LimitsFile()));
    }

    void everyControlHasAnAccessibleName()
    {
        // The forms below live on the stack with win as parent. They must be declared after it, so
        // that they are destroyed first and win does not try to delete them itself.
        auto win = Window();
        TShowChange notice(win.get());
        TSplashScreen splash(win.get(), win->Config);
        TAddUserNames users(win.get(), win->Config);
        TAddAName picker(win.get());
        TAddANewSched editor(win.get(), win->Config);
        TAddSchedule schedules(win.get(), win->Config);
        TAboutBox about(win.get());
        TOtherProducts products(win.get());
        TAwardsWon awards(win.get());
        TCDROMOffer offer(win.get());
        THistory history(win.get(), win->Config.TurnLogFile());
        TOwnerPassword password(win.get(), win->Owner, TOwnerPassword::Change);
        TLimits limits(win.get(), win->Config, win->Kept);
        const QList<QWidget*> forms{win.get(), &notice, &splash, &users, &picker, &editor,
                                    &schedules, &about, &products, &awards, &offer, &history, &password, &limits};
        for (QWidget* form : forms) {
            for (QWidget* w : form->findChildren<QWidget*>()) {
                // A label with an image takes no focus but still means something to a screen
                // reader, so it needs a name like the controls that can be reached by keyboard.
                const bool picture = qobject_cast<QLabel*>(w) && !qobject_cast<QLabel*>(w)->pixmap().isNull();
                if (w->focusPolicy() == Qt::NoFocus && !picture) continue;
                if (w->objectName().startsWith("qt_") || w->objectName().isEmpty()) continue; // Qt's own parts
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
                QVERIFY2(face && !face->text(QAccessible::Name).isEmpty(),
                         qPrintable(form->objectName() + "." + w->objectName()));
            }
        }
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its generated moc code has to be included
// here, after the class.
QTEST_MAIN(TestMainWin)
#include "tst_mainwin.moc"
