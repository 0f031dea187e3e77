/*
 * Drives the schedule dialogs and the main window as a user would, then reads the schedules file
 * back to compare what was stored. Tests share the global Files, which init points at a new
 * temporary folder before a test touches a dialog. Modal dialogs block their caller, so the steps
 * for a dialog are handed over beforehand, through RunModal, OnNextModal or a zero timer, and run
 * inside its event loop. Message boxes are answered in advance in the same way, and their log is
 * checked afterwards.
 */
#include "app/main.h"
#include "platform/WorkArea.h"
#include "editors/SchedSave.h"
#include "editors/Sched1.h"
#include "editors/Sched2.h"
#include "editors/Sched3.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"
#include "store/Common.h"
#include "store/SchedFile.h"
#include "store/UserFile.h"
#include "TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>

namespace {
// The files of the test running now.
Setup Files;

// Size of one stored schedule: 1 length byte and 100 name bytes, 2 bytes repeat count, 2 bytes
// entry count, then 100 entries of 28 bytes (1 length, 25 name, 2 minutes). 105 + 2800 = 2905.
constexpr int kRec = 2905;

// Reads the record from disk again, so a check on the result sees what was really saved and not
// what a dialog still holds in memory.
TSchedRec Stored(int recNo)
{
    TSchedRec r{};
    SchedFile::LoadARec(Files.SchedulesFile(), recNo, r);
    return r;
}

// Gives one text per turn, such as "Ben 45", so that order, names and minutes are compared in one
// step. The loop trusts EntryCount, so pass only records whose count stays within the 100 entries.
QStringList Turns(const TSchedRec& r)
{
    QStringList turns;
    for (int i = 0; i < r.EntryCount; ++i)
        turns << QString::fromStdString(r.Entries[i].UserName.Str()) + " " + QString::number(r.Entries[i].TurnMinutes);
    return turns;
}

// Record number -1 makes SaveList append, so repeated calls store schedules in call order: the
// first is record 0, the next record 1. There is no check on the number of turns; keep it to 100
// at most.
void AddSchedule(const std::string& name, const std::vector<std::pair<std::string, int>>& turns = {})
{
    TSchedRec r{};
    r.SchedName.Assign(name);
    r.RepeatCount = 1;
    for (const auto& [user, minutes] : turns) {
        // EntryCount is still the index of the free slot here; it is raised only with the minutes,
        // so both values land in the same entry.
        r.Entries[r.EntryCount].UserName.Assign(user);
        r.Entries[r.EntryCount++].TurnMinutes = uint16_t(minutes);
    }
    SchedFile::SaveList(nullptr, Files.SchedulesFile(), r, -1);
}

// Picks a name and minutes in the picker that opens next.
void PickNext(int row, const QString& minutes)
{
    // Must be called before the click that opens the picker, because that click does not return
    // until the picker is closed. Row and minutes are captured by copy since the handler runs
    // after this function has returned.
    OnNextModal<TAddAName>([=](TAddAName* picker) {
        picker->ui.TheList->setCurrentRow(row);
        picker->ui.Minutes->setText(minutes);
        picker->ui.OkButton->click();
    });
}
}

// Qt Test calls init and cleanup around each test and also around each data row, so rows of one
// table do not see each other's files.
class TestSchedules : public QObject {
    Q_OBJECT
    QTemporaryDir home; // settings and cycle state of the main windows made here
    // Owned per test: assigning a new folder in init destroys the previous one and deletes its
    // files.
    std::unique_ptr<QTemporaryDir> data;

    // QVERIFY leaves with a plain return when it fails, so this helper has to return void.
    static void WriteUsers(const QByteArray& bytes)
    {
        QFile f(Files.UserNamesFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray FileBytes()
    {
        QFile f(Files.SchedulesFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    // A fresh editor for a new schedule, run with act inside its loop.
    void RunNewEditor(const std::function<void(TAddANewSched&)>& act)
    {
        TAddANewSched editor(nullptr, Files);
        // With -1 the editor creates a record instead of replacing one. This and the repeat count
        // are set before the loop starts, because the editor fills its fields from them when it
        // opens.
        editor.EditRecNo = -1;
        editor.TheSched.RepeatCount = 1;
        RunModal(editor, [&] { act(editor); });
    }

private slots:
    void initTestCase()
    {
        // Tests close their last window again and again; with the default setting that would ask
        // the application to quit while later tests still need event loops.
        QApplication::setQuitOnLastWindowClosed(false);
        // Writing past the process's file size limit raises this signal, which by default ends the
        // process. Ignored, the write fails with an error instead, which the disk full test
        // depends on.
        std::signal(SIGXFSZ, SIG_IGN);
        // Both variables have to be set before the first main window is made, so that its settings
        // and state go to the temporary folder and not to the user's own.
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
        qputenv("XDG_STATE_HOME", (home.path() + "/state").toLocal8Bit());
        ScreenWidth = 800;
        ScreenHeight = 600;
    }
    void init()
    {
        data = std::make_unique<QTemporaryDir>();
        // The order matters: Files is built from the new folder's path, and WriteUsers then takes
        // its target from Files.
        Files = Setup::InFolder(data->path());
        // The order of these names fixes the picker rows used below: 0 is Anna, 1 is Ben, 2 is
        // Carl.
        WriteUsers("Anna\r\nBen\r\nCarl\r\n");
        MsgBoxTesting::Stop();
    }
    void cleanup()
    {
        MsgBoxTesting::Stop();
        // Waits for a while instead of checking once, since widgets may be deleted later from the
        // event loop. A dialog left over fails the test that made it instead of disturbing the
        // next one.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void newScheduleInitialState()
    {
        RunNewEditor([](TAddANewSched& editor) {
            QCOMPARE(editor.windowTitle(), "Create Schedules");
            QCOMPARE(editor.ui.AddInfo->text(), "");
            QCOMPARE(editor.ui.RepeatSched->text(), "1");
            QCOMPARE(editor.ui.TheList->count(), 0);
            // These four act on a selected turn, and an empty list has none.
            for (QPushButton* b : {editor.ui.EditButton, editor.ui.DeleteButton, editor.ui.UpButton, editor.ui.DownButton})
                QVERIFY(!b->isEnabled());
            QVERIFY(editor.ui.AddButton->isEnabled() && editor.ui.OkButton->isEnabled());
            // The names come without the carriage returns that end the lines in the users file.
            QCOMPARE(editor.NameList, (std::vector<std::string>{"Anna", "Ben", "Carl"}));
            QCOMPARE(editor.focusWidget(), editor.ui.TheList);
        });
    }

    void warnsWithoutUsers()
    {
        // The file is missing here, not just empty. The warning is shown once and does not lock
        // the editor: Add stays enabled.
        QFile::remove(Files.UserNamesFile());
        MsgBoxTesting::AnswerWith(IDOK);
        RunNewEditor([](TAddANewSched& editor) { QVERIFY(editor.ui.AddButton->isEnabled()); });
        QCOMPARE(MsgBoxTesting::Log(),
                 QStringList{"Warning|No users have been entered yet.  You will not be able to create a schedule.  "
                             "Please go back to the Main Window and click on \"Users\" to add some users first."});
    }

    void okRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("stored");
        // The log holds a box as its title, a bar and its text.
        const QString noName = "Error|No name given to the schedule.  Please correct.";
        const QString noRepeat = "Error|Repetitions must be greater than zero.";
        // A stored value of 0 marks a refusal; other values are the repeat count expected in the
        // file.
        QTest::newRow("blank name") << "   " << "1" << noName << 0;
        QTest::newRow("0") << "Week" << "0" << noRepeat << 0;
        QTest::newRow("empty") << "Week" << "" << noRepeat << 0;
        QTest::newRow("-1") << "Week" << "-1" << noRepeat << 0;
        // The name is checked before the count, so only the name message appears when both are
        // wrong.
        QTest::newRow("both wrong") << "" << "0" << noName << 0;
        // Leading digits count and the rest is dropped, so "5x" stores 5; the name is trimmed to
        // "Week". In the next row "$A" is read as hexadecimal and stores 10.
        QTest::newRow("5x") << "  Week  " << "5x" << "" << 5;
        QTest::newRow("$A") << "Week" << "$A" << "" << 10;
    }
    void okRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QString, repeat);
        QFETCH(QString, message);
        QFETCH(int, stored);
        MsgBoxTesting::AnswerWith(IDOK);
        RunNewEditor([&](TAddANewSched& editor) {
            editor.ui.AddInfo->setText(name);
            editor.ui.RepeatSched->setText(repeat);
            editor.ui.OkButton->click();
            // A refusal leaves the editor open with the focus in the field to correct; an accepted
            // entry closes it.
            QCOMPARE(editor.isVisible(), stored == 0);
            if (message.contains("name")) QCOMPARE(editor.focusWidget(), editor.ui.AddInfo);
            else if (!message.isEmpty()) QCOMPARE(editor.focusWidget(), editor.ui.RepeatSched);
        });
        QCOMPARE(MsgBoxTesting::Log(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (stored == 0) {
            // A refused entry must not even create an empty file.
            QVERIFY(!QFile::exists(Files.SchedulesFile()));
        } else {
            QCOMPARE(StoredNames(Files.SchedulesFile()), QStringList{"Week"});
            QCOMPARE(int(Stored(0).RepeatCount), stored);
        }
    }

    void turnsAddedEditedMovedDeleted()
    {
        RunNewEditor([](TAddANewSched& editor) {
            editor.ui.AddInfo->setText("Evening");
            PickNext(0, "30");
            editor.ui.AddButton->click();
            QCOMPARE(SelectedRow(editor.ui.TheList), 0);
            PickNext(1, "45");
            editor.ui.AddButton->click();
            PickNext(2, "480");
            editor.ui.AddButton->click();
            QCOMPARE(SelectedRow(editor.ui.TheList), 2);
            QCOMPARE(editor.ui.TheList->count(), 3);
            QCOMPARE(editor.ui.TheList->item(1)->data(Qt::AccessibleTextRole).toString(), "Ben, 45 minutes");

            // The list is Anna 30, Ben 45, Carl 480 at this point. Moving row 1 up gives Ben,
            // Anna, Carl, and the selection follows the moved turn. Moves past either end change
            // nothing.
            editor.ui.TheList->setCurrentRow(1);
            editor.ui.UpButton->click(); // Ben first
            QCOMPARE(SelectedRow(editor.ui.TheList), 0);
            editor.ui.UpButton->click(); // nothing above
            editor.ui.TheList->setCurrentRow(2);
            editor.ui.DownButton->click(); // nothing below
            QCOMPARE(SelectedRow(editor.ui.TheList), 2);

            // The picker opens on the values of the turn being edited. Replacing them turns the
            // list into Ben 45, Anna 30, Anna 5.
            OnNextModal<TAddAName>([](TAddAName* picker) {
                QCOMPARE(SelectedRow(picker->ui.TheList), 2); // Carl found in the list
                QCOMPARE(picker->ui.Minutes->text(), "480");
                picker->ui.TheList->setCurrentRow(0);
                picker->ui.Minutes->setText("5");
                picker->ui.OkButton->click();
            });
            editor.ui.EditButton->click();
            QCOMPARE(editor.TheSched.Entries[2].UserName.Str(), "Anna");

            // Moving Ben down gives Anna 30, Ben 45, Anna 5. Deleting row 0 then leaves Ben 45,
            // Anna 5, which is what the file must hold.
            editor.ui.TheList->setCurrentRow(0);
            editor.ui.DownButton->click();
            QCOMPARE(SelectedRow(editor.ui.TheList), 1);
            editor.ui.TheList->setCurrentRow(0);
            editor.ui.DeleteButton->click(); // Anna 30 goes, Ben moves up into row 0
            QCOMPARE(SelectedRow(editor.ui.TheList), 0);
            editor.ui.OkButton->click();
        });
        const TSchedRec r = Stored(0);
        QCOMPARE(Turns(r), (QStringList{"Ben 45", "Anna 5"}));
        // The slot freed by the deletion has its length and minutes cleared and does not keep a
        // copy of the last turn.
        QCOMPARE(r.Entries[2].UserName.Length, uint8_t(0));
        QCOMPARE(int(r.Entries[2].TurnMinutes), 0);
        // Entry n starts at 105 + 28n, so the second one is at 133. Its name begins at 134 and its
        // minutes are at 133 + 1 + 25 = 159.
        QByteArray expected(kRec, '\0');
        expected[0] = 7;
        expected.replace(1, 7, "Evening");
        expected[101] = 1;
        expected[103] = 2;
        expected[105] = 3;
        expected.replace(106, 3, "Ben");
        expected[131] = 45;
        expected[133] = 4;
        expected.replace(134, 4, "Anna");
        expected[159] = 5;
        // Bytes past a length keep what was there before, as in the file format.
        const QByteArray bytes = FileBytes();
        QCOMPARE(bytes.size(), kRec);
        // Only lengths and numbers are compared byte by byte. 102, 104, 132 and 160 are the high
        // bytes of little-endian numbers, and 161 is the length of the emptied third entry.
        for (int offset : {0, 101, 102, 103, 104, 105, 131, 132, 133, 159, 160, 161})
            QVERIFY2(bytes[offset] == expected[offset], qPrintable(QString("offset %1").arg(offset)));
        QCOMPARE(bytes.mid(1, 7), expected.mid(1, 7));
        QCOMPARE(bytes.mid(106, 3), expected.mid(106, 3));
        QCOMPARE(bytes.mid(134, 4), expected.mid(134, 4));
    }

    void deletingLastAndOnlyTurns()
    {
        AddSchedule("S", {{"Anna", 1}, {"Ben", 2}});
        TAddANewSched editor(nullptr, Files);
        editor.EditRecNo = 0;
        SchedFile::LoadARec(Files.SchedulesFile(), 0, editor.TheSched);
        // The zero timer fires only once exec runs the event loop, so these steps act on an open
        // dialog.
        QTimer::singleShot(0, &editor, [&] {
            editor.ui.TheList->setCurrentRow(1);
            editor.DeleteButtonClick();
            // Deleting the last row selects the new last one; with no row left the selection is -1
            // and the buttons that need a turn go off.
            QCOMPARE(SelectedRow(editor.ui.TheList), 0);
            editor.DeleteButtonClick();
            QCOMPARE(SelectedRow(editor.ui.TheList), -1);
            QCOMPARE(editor.ui.TheList->count(), 0);
            QVERIFY(!editor.ui.DeleteButton->isEnabled() && !editor.ui.UpButton->isEnabled());
            editor.ui.CancelButton->click();
        });
        editor.exec();
        QCOMPARE(Turns(Stored(0)), (QStringList{"Anna 1", "Ben 2"})); // Cancel wrote nothing
    }

    void editOfMissingUserStartsOnFirstName()
    {
        // Neither name is in the users file, so the picker cannot find them and starts on row 0.
        // The second is also longer than the 25 bytes of the name field and is cut to fit.
        AddSchedule("S", {{"Zoe", 10}, {std::string(30, 'L'), 10}});
        TAddANewSched editor(nullptr, Files);
        editor.EditRecNo = 0;
        SchedFile::LoadARec(Files.SchedulesFile(), 0, editor.TheSched);
        QTimer::singleShot(0, &editor, [&] {
            for (int row : {0, 1}) {
                editor.ui.TheList->setCurrentRow(row);
                OnNextModal<TAddAName>([](TAddAName* picker) {
                    QCOMPARE(SelectedRow(picker->ui.TheList), 0);
                    picker->ui.CancelButton->click();
                });
                editor.EditButtonClick();
            }
            editor.close();
        });
        editor.exec();
        QCOMPARE(editor.TheSched.Entries[1].UserName.Str(), std::string(25, 'L'));
    }

    void hundredTurns()
    {
        RunNewEditor([](TAddANewSched& editor) {
            editor.ui.AddInfo->setText("Full");
            for (int i = 0; i < 100; ++i) {
                // Minutes run from 1 to 100, so the entry at index 99 must hold 100. That shows
                // the last slot is usable before Add is disabled.
                PickNext(i % 3, QString::number(i + 1));
                editor.ui.AddButton->click();
            }
            QCOMPARE(editor.ui.TheList->count(), 100);
            QVERIFY(!editor.ui.AddButton->isEnabled());
            editor.ui.OkButton->click();
        });
        const TSchedRec r = Stored(0);
        QCOMPARE(int(r.EntryCount), 100);
        QCOMPARE(int(r.Entries[99].TurnMinutes), 100);
    }

    void damagedRecordShownAsHundredTurns()
    {
        TSchedRec r{};
        r.SchedName.Assign("Damaged");
        r.RepeatCount = 1;
        r.EntryCount = 300;
        // The lengths are overwritten after Assign, which sets them itself. 200 exceeds the 100
        // name bytes, 90 the 25 user name bytes, and 300 the 100 entries.
        r.SchedName.Length = 200;
        for (auto& e : r.Entries) e.UserName.Assign(std::string(25, 'u')), e.UserName.Length = 90, e.TurnMinutes = 1;
        SchedFile::SaveList(nullptr, Files.SchedulesFile(), r, -1);
        TAddANewSched editor(nullptr, Files);
        editor.EditRecNo = 0;
        SchedFile::LoadARec(Files.SchedulesFile(), 0, editor.TheSched);
        QTimer::singleShot(0, &editor, [&] {
            QCOMPARE(editor.ui.TheList->count(), 100);
            QCOMPARE(editor.ui.AddInfo->text().size(), 100);
            editor.ui.OkButton->click();
        });
        editor.exec();
        // Saving writes the limited values back, so the stored record is within its bounds again.
        const TSchedRec saved = Stored(0);
        QCOMPARE(int(saved.EntryCount), 100);
        QCOMPARE(int(saved.Entries[5].UserName.Length), 25);
    }

    // A stored count is shown whole and saved unchanged; the limit is for typing.
    void longRepeatCountShownWholeAndKept_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("150") << 150 << "150";
        QTest::newRow("1,234") << 1234 << "1,234";
    }
    void longRepeatCountShownWholeAndKept()
    {
        QFETCH(int, count);
        TSchedRec r{};
        r.SchedName.Assign("Long");
        r.RepeatCount = uint16_t(count);
        SchedFile::SaveList(nullptr, Files.SchedulesFile(), r, -1);
        TAddANewSched editor(nullptr, Files);
        editor.EditRecNo = 0;
        SchedFile::LoadARec(Files.SchedulesFile(), 0, editor.TheSched);
        RunModal(editor, [&] {
            // The count must survive opening and saving untouched. Reading "1,234" only up to the
            // comma would store 1.
            QTEST(editor.ui.RepeatSched->text(), "text");
            editor.ui.OkButton->click();
        });
        QCOMPARE(int(Stored(0).RepeatCount), count);

        TAddANewSched typing(nullptr, Files);
        typing.EditRecNo = 0;
        SchedFile::LoadARec(Files.SchedulesFile(), 0, typing.TheSched);
        RunModal(typing, [&] {
            typing.ui.RepeatSched->setFocus();
            typing.ui.RepeatSched->end(false);
            // The text is already at or over the two characters allowed for typing, so the key is
            // refused without cutting what is there. Once all is selected, typing "123" replaces
            // it and stops at "12".
            QTest::keyClicks(typing.ui.RepeatSched, "5");
            QTEST(typing.ui.RepeatSched->text(), "text");
            typing.ui.RepeatSched->selectAll();
            QTest::keyClicks(typing.ui.RepeatSched, "123");
            QCOMPARE(typing.ui.RepeatSched->text(), "12");
            typing.ui.CancelButton->click();
        });
    }

    void failedSaveKeepsEditorOpen()
    {
        // A folder that has the name of the schedules file makes opening it for writing fail.
        QVERIFY(QDir(Files.DataFolder).mkdir("ROTASCHD.DAT"));
        MsgBoxTesting::AnswerWith(IDOK);
        // Starts as false and is set inside the loop, so the test also fails if the steps never
        // reach that point.
        bool open = false;
        RunNewEditor([&](TAddANewSched& editor) {
            editor.ui.AddInfo->setText("Week");
            editor.ui.OkButton->click();
            open = editor.isVisible();
        });
        QVERIFY(open);
        QCOMPARE(MsgBoxTesting::Log(), QStringList{"File Error|Unable to add schedule."});
    }

    void rowDrawing()
    {
        TAddANewSched editor(nullptr, Files);
        editor.TheSched.EntryCount = 1;
        editor.TheSched.Entries[0].UserName.Assign("Anna");
        editor.TheSched.Entries[0].TurnMinutes = 1000;
        QImage plain(421, 16, QImage::Format_RGB32), selected(421, 16, QImage::Format_RGB32);
        for (auto [image, state] : {std::pair{&plain, false}, std::pair{&selected, true}}) {
            QPainter p(image);
            editor.TheListDrawItem(&p, image->rect(), 0, state);
        }
        const QPalette& colours = editor.ui.TheList->palette();
        // The bottom right corner is clear of text, so it shows the row's background. A new QImage
        // has undefined contents, so the colour there must come from the drawing method.
        QCOMPARE(QColor(plain.pixel(420, 15)), colours.base().color());
        QCOMPARE(QColor(selected.pixel(420, 15)), colours.highlight().color());
        // The name starts at the left edge, the minutes at half the row.
        auto firstInk = [&](int from) {
            for (int x = from; x < plain.width(); ++x)
                for (int y = 0; y < 16; ++y)
                    if (QColor(plain.pixel(x, y)) != colours.base().color()) return x;
            return -1;
        };
        // The row is 421 wide and its half is 210, so both texts begin 2 to 5 pixels or 0 to 3
        // pixels from their edge. The second scan starts at 100 to pass over the name. No ink
        // gives -1, which fails both checks.
        QVERIFY(firstInk(0) >= 2 && firstInk(0) < 6);
        QVERIFY(firstInk(100) >= 210 && firstInk(100) < 214);
    }

    void listAddEditDelete()
    {
        TAddSchedule list(nullptr, Files);
        MsgBoxTesting::AnswerWith(IDYES);
        QTimer::singleShot(0, &list, [&] {
            // A failed QCOMPARE returns from this lambda at once. The guard still closes the
            // dialog then, so exec below can return.
            const auto finish = qScopeGuard([&] { list.close(); });
            QCOMPARE(list.ui.TheList->count(), 0);
            QVERIFY(!list.ui.EditButton->isEnabled() && !list.ui.DeleteButton->isEnabled());
            // Two schedules may share a name; the deletion below relies on that.
            for (const char* name : {"One", "Two", "Two"}) {
                OnNextModal<TAddANewSched>([name](TAddANewSched* editor) {
                    editor->ui.AddInfo->setText(name);
                    editor->ui.OkButton->click();
                });
                list.AddButtonClick();
                QCOMPARE(SelectedRow(list.ui.TheList), list.ui.TheList->count() - 1);
            }
            list.ui.TheList->setCurrentRow(0);
            OnNextModal<TAddANewSched>([](TAddANewSched* editor) { editor->ui.CancelButton->click(); });
            list.AddButtonClick(); // cancelled: the selection is as before
            QCOMPARE(SelectedRow(list.ui.TheList), 0);

            OnNextModal<TAddANewSched>([](TAddANewSched* editor) {
                QCOMPARE(editor->EditRecNo, 0);
                QCOMPARE(editor->ui.AddInfo->text(), "One");
                editor->ui.AddInfo->setText("First");
                editor->ui.OkButton->click();
            });
            list.EditButtonClick();
            QCOMPARE(Texts(list.ui.TheList), (QStringList{"First", "Two", "Two"}));
            QCOMPARE(SelectedRow(list.ui.TheList), 0);

            // Same names: the one at the selected position goes.
            TSchedRec marked = Stored(2);
            // The repeat count 7 tells the second "Two" from the first. After row 1 is deleted,
            // record 1 must be the marked one; a deletion by name could have removed either.
            marked.RepeatCount = 7;
            SchedFile::SaveList(nullptr, Files.SchedulesFile(), marked, 2);
            list.ui.TheList->setCurrentRow(1);
            list.DeleteButtonClick();
            QCOMPARE(MsgBoxTesting::Log().last(), "Delete|Are you sure you want to delete Two?");
            QCOMPARE(Texts(list.ui.TheList), (QStringList{"First", "Two"}));
            QCOMPARE(SelectedRow(list.ui.TheList), 1);
            QCOMPARE(int(Stored(1).RepeatCount), 7);

            MsgBoxTesting::AnswerWith(IDNO);
            list.DeleteButtonClick();
            QCOMPARE(StoredNames(Files.SchedulesFile()), (QStringList{"First", "Two"}));
            MsgBoxTesting::AnswerWith(IDYES);
            list.DeleteButtonClick(); // the last row: the new last one is selected
            QCOMPARE(SelectedRow(list.ui.TheList), 0);
            list.DeleteButtonClick();
            QCOMPARE(SelectedRow(list.ui.TheList), -1);
            QVERIFY(!list.ui.EditButton->isEnabled() && !list.ui.DeleteButton->isEnabled());
            // Deleting the last schedule leaves an empty file behind, not a missing one, for which
            // FileBytes would give 6 bytes.
            QCOMPARE(FileBytes().size(), 0);
        });
        list.exec();
    }

    void deletionThatCannotOpenTheFileReloads()
    {
        AddSchedule("A");
        AddSchedule("B");
        TAddSchedule list(nullptr, Files);
        // Loads the two rows while the file is still there, so that the count of 0 at the end can
        // only come from a reload.
        list.LoadList();
        list.ui.TheList->setCurrentRow(0);
        QFile::remove(Files.SchedulesFile());
        QVERIFY(QDir(Files.DataFolder).mkdir("ROTASCHD.DAT")); // cannot be opened as a file
        MsgBoxTesting::AnswerWith(IDYES);
        list.DeleteButtonClick();
        QCOMPARE(list.ui.TheList->count(), 0); // the list shows what the file holds
    }

    // A deletion that fails after the question leaves every row on its record.
    void failedDeletionKeepsRowsOnTheirRecords()
    {
        for (const char* name : {"A", "B", "C"}) AddSchedule(name);
        TAddSchedule list(nullptr, Files);
        list.LoadList();
        list.ui.TheList->setCurrentRow(0);
        MsgBoxTesting::AnswerWith(IDYES);
        {
            // Two records are left after the deletion, 5810 bytes, but only 2905 may be written.
            // The inner block lifts the limit again before the second deletion.
            FileSizeLimit full(kRec); // no room for the shorter copy
            list.ui.DeleteButton->click();
        }
        QVERIFY(MsgBoxTesting::Log().last().endsWith("|Disk full."));
        QCOMPARE(StoredNames(Files.SchedulesFile()), (QStringList{"A", "B", "C"}));
        QCOMPARE(Texts(list.ui.TheList), (QStringList{"A", "B", "C"}));
        QCOMPARE(SelectedRow(list.ui.TheList), 0);

        // After the failure row 2 must still stand for record 2. Had the rows shifted, this would
        // ask about or remove another schedule than C.
        list.ui.TheList->setCurrentRow(2);
        list.ui.DeleteButton->click();
        QCOMPARE(MsgBoxTesting::Log().last(), "Delete|Are you sure you want to delete C?");
        QCOMPARE(StoredNames(Files.SchedulesFile()), (QStringList{"A", "B"}));
        QCOMPARE(Texts(list.ui.TheList), (QStringList{"A", "B"}));
        QCOMPARE(SelectedRow(list.ui.TheList), 1);
    }

    void longNameInQuestion()
    {
        AddSchedule(std::string(100, 'n'));
        TAddSchedule list(nullptr, Files);
        list.LoadList();
        list.ui.TheList->setCurrentRow(0);
        MsgBoxTesting::AnswerWith(IDNO);
        list.DeleteButtonClick();
        // The question without its title: 32 characters up to the name, 100 for the name and the
        // question mark make 133, so the name is not cut.
        QCOMPARE(MsgBoxTesting::Log().first().section('|', 1).size(), 133);
    }

    void mainWindowSelectionAfterDialog_data()
    {
        QTest::addColumn<int>("before");
        // Zero or more deletes that row once, -1 adds a schedule instead, and -2 deletes row 0
        // until all five are gone.
        QTest::addColumn<int>("deleteRow");
        QTest::addColumn<int>("after");
        QTest::newRow("index kept") << 2 << 2 << 2;
        QTest::newRow("last deleted: new last") << 4 << 4 << 3;
        QTest::newRow("nothing selected stays so") << -1 << -1 << -1;
        QTest::newRow("everything deleted") << 1 << -2 << -1;
    }
    void mainWindowSelectionAfterDialog()
    {
        QFETCH(int, before);
        QFETCH(int, deleteRow);
        for (const char* name : {"S0", "S1", "S2", "S3", "S4"}) AddSchedule(name);
        TMainWin win;
        // Set before LoadList, which would otherwise not read the schedules of this test.
        win.Config.DataFolder = data->path();
        win.FirstActivate = false;
        win.LoadList();
        win.ui.MyList->setCurrentRow(before);
        // Capturing by reference works because the handler runs inside the click on Button2 below,
        // while the locals of this test still exist.
        OnNextModal<TAddSchedule>([&](TAddSchedule* list) {
            if (deleteRow == -1) {
                OnNextModal<TAddANewSched>([](TAddANewSched* editor) {
                    editor->ui.AddInfo->setText("New");
                    editor->ui.OkButton->click();
                });
                list->AddButtonClick();
            }
            // For -2 the loop runs five times on row 0, as the next schedule moves up after each
            // deletion. For a real row it deletes once and leaves at i = 1.
            for (int i = 0; i < 5 && deleteRow != -1; ++i) {
                if (deleteRow == -2) list->ui.TheList->setCurrentRow(0);
                else if (i == 0) list->ui.TheList->setCurrentRow(deleteRow);
                else break;
                MsgBoxTesting::AnswerWith(IDYES);
                list->DeleteButtonClick();
            }
            list->ui.ExitButton->click();
        });
        win.ui.Button2->click();
        QTEST(win.SelectedIndex(), "after");
        QCOMPARE(win.ui.ActSched->isEnabled(), win.SelectedIndex() != -1);
        // Both deleting rows end on S3: without S2 it moves up to index 2, and without S4 it is
        // the new last at index 3.
        if (deleteRow >= 0) QCOMPARE(win.ui.MyList->item(win.SelectedIndex())->text(), "S3");
    }
};

QTEST_MAIN(TestSchedules)
#include "tst_schedules.moc"
