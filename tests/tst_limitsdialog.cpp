// The Limits dialog: its rows from the user names and limits.csv, editing by
// keyboard, what Ok stores and hands to the cycle, and what it refuses.
#include "TestSupport.h"
#include "app/CycleFiles.h"
#include "editors/Limits.h"
#include "platform/MsgBox.h"
#include "platform/WorkArea.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QByteArray kHeader = "User,Minutes a day,Allowed from,Allowed until\r\n";

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}
}

class TestLimitsDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> data;
    Setup Files;

    // Anna with all three limits, Ben with none, Carl with minutes a day, and Dora, who
    // has limits but is no longer among the names (which list Anna twice).
    void ThreeUsers()
    {
        WriteFile(Files.UserNamesFile(), "Anna\r\nBen\r\nCarl\r\nAnna\r\n");
        WriteFile(Files.LimitsFile(), kHeader + "Dora,30,,\r\nCarl,90,,\r\nAnna,60,15:00,19:30\r\n");
    }
    static QLineEdit* Field(TLimits& d, int row, TLimits::Field f) { return d.Rows.at(size_t(row)).Fields[f]; }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        ScreenWidth = 1024;
        ScreenHeight = 768;
    }
    void init()
    {
        data = std::make_unique<QTemporaryDir>();
        Files = Setup::InFolder(data->path());
        MsgBoxTesting::AnswerWith(IDOK);
        MsgBoxTesting::Log().clear();
    }
    void cleanup()
    {
        MsgBoxTesting::Stop();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // A row per name, once each and in file order, then the former user's; each field
    // named for a screen reader; Tab goes along the rows, Up and Down between them.
    void rowsAndKeyboard()
    {
        ThreeUsers();
        CycleFiles kept(Files);
        TLimits dialog(nullptr, Files, kept);
        RunModal(dialog, [&] {
            QTRY_VERIFY(dialog.Loaded() && !dialog.Busy());
            QVERIFY(QTest::qWaitForWindowActive(&dialog)); // keys and mnemonics go to the active window
            QCOMPARE(dialog.windowTitle(), "Limits");
            QStringList users, texts;
            for (const TLimits::Row& row : dialog.Rows) {
                users << row.User + (row.Listed ? "" : " (former)");
                for (QLineEdit* f : row.Fields) texts << f->text();
            }
            QCOMPARE(users, (QStringList{"Anna", "Ben", "Carl", "Dora (former)"}));
            QCOMPARE(texts, (QStringList{"60", "15:00", "19:30", "", "", "", "90", "", "", "30", "", ""}));
            QCOMPARE(AccessibleName(Field(dialog, 0, TLimits::MinutesField)), "Minutes a day for Anna");
            QCOMPARE(AccessibleName(Field(dialog, 2, TLimits::FromField)), "Allowed from for Carl");
            QCOMPARE(AccessibleName(Field(dialog, 3, TLimits::UntilField)), "Allowed until for Dora");
            QVERIFY(dialog.ui.Note->isVisible());
            QCOMPARE(dialog.ui.Note->text(), "Dora is no longer among the user names; emptying the row's fields removes the limits.");
            QCOMPARE(dialog.Rows[3].Fields[0]->parentWidget()->findChild<QLabel*>("Name3")->text(), "Dora (former user)");

            QCOMPARE(dialog.focusWidget(), Field(dialog, 0, TLimits::MinutesField));
            QCOMPARE(Field(dialog, 0, TLimits::MinutesField)->selectedText(), "60"); // typing replaces it
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            QCOMPARE(dialog.focusWidget(), Field(dialog, 1, TLimits::MinutesField));
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Down); // stays in the last row
            QCOMPARE(dialog.focusWidget(), Field(dialog, 3, TLimits::MinutesField));
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Up);
            QCOMPARE(dialog.focusWidget(), Field(dialog, 2, TLimits::MinutesField));
            QTest::keyClick(&dialog, Qt::Key_U, Qt::AltModifier);
            QCOMPARE(dialog.focusWidget(), Field(dialog, 0, TLimits::UntilField));
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Backtab);
            QCOMPARE(dialog.focusWidget(), Field(dialog, 0, TLimits::FromField));
            for (int i = 0; i < 11; ++i) QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            QCOMPARE(dialog.focusWidget(), dialog.ui.OkButton);
            QVERIFY(dialog.frameGeometry().height() <= 768 && dialog.frameGeometry().width() <= 1024);
        });
    }

    // Typed into the fields, Ok stores exactly these lines, leaves out the rows without
    // limits (Dora's, emptied), and the cycle has them at once.
    void okStoresWhatWasTyped()
    {
        ThreeUsers();
        CycleFiles kept(Files);
        TLimits dialog(nullptr, Files, kept);
        RunModal(dialog, [&] {
            QTRY_VERIFY(dialog.Loaded() && !dialog.Busy());
            QVERIFY(QTest::qWaitForWindowActive(&dialog)); // keys and mnemonics go to the active window
            const auto type = [&](int row, TLimits::Field f, const QString& text) {
                QLineEdit* field = Field(dialog, row, f);
                field->setFocus();
                field->selectAll();
                QTest::keyClick(field, Qt::Key_Delete);
                QTest::keyClicks(field, text);
            };
            type(0, TLimits::UntilField, "20:00");
            type(1, TLimits::MinutesField, " 45 ");
            type(2, TLimits::MinutesField, "");
            type(2, TLimits::FromField, "9:05");
            type(2, TLimits::UntilField, "24:00");
            type(3, TLimits::MinutesField, "");
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return); // Ok is the default
            QTRY_VERIFY(!dialog.isVisible());
        });
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(MsgBoxTesting::Log().isEmpty());
        QCOMPARE(FileBytes(Files.LimitsFile()),
                 kHeader + "Anna,60,15:00,20:00\r\nBen,45,,\r\nCarl,,09:05,24:00\r\n");
        const std::vector<UserLimits> expected{{"Anna", 60, 900, 1200}, {"Ben", 45, {}, {}}, {"Carl", {}, 545, 1440}};
        QCOMPARE(kept.Limits(), expected);
    }

    // A field that does not read, or a row whose limits cannot be kept, is named with
    // its user; the focus goes to the field, and nothing is stored.
    void refusals_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("until"); // typed into Allowed until as well
        QTest::addColumn<QString>("message");
        const QString minutes = "Ben: Minutes a day must be from 0 to 1440.";
        const QString from = "Ben: Allowed from must be a time from 00:00 to 23:59.";
        const QString until = "Ben: Allowed until must be a time from 00:01 to 24:00.";
        const QString order = "Ben: Allowed from must come before Allowed until.";
        QTest::newRow("more minutes than a day") << int(TLimits::MinutesField) << "1441" << "" << minutes;
        QTest::newRow("minutes not a number") << int(TLimits::MinutesField) << "1h" << "" << minutes;
        QTest::newRow("negative minutes") << int(TLimits::MinutesField) << "-5" << "" << minutes;
        QTest::newRow("from with a dot") << int(TLimits::FromField) << "9.30" << "" << from;
        QTest::newRow("from 60 minutes past") << int(TLimits::FromField) << "10:60" << "" << from;
        QTest::newRow("from 24:00") << int(TLimits::FromField) << "24:00" << "" << from;
        QTest::newRow("until 00:00") << int(TLimits::UntilField) << "00:00" << "" << until;
        QTest::newRow("until past 24:00") << int(TLimits::UntilField) << "24:01" << "" << until;
        QTest::newRow("until one digit of minutes") << int(TLimits::UntilField) << "9:5" << "" << until;
        QTest::newRow("from after until") << int(TLimits::FromField) << "18:00" << "17:00" << order;
        QTest::newRow("from as until") << int(TLimits::FromField) << "17:00" << "17:00" << order;
    }
    void refusals()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, until);
        QFETCH(QString, message);
        ThreeUsers();
        const QByteArray before = FileBytes(Files.LimitsFile());
        CycleFiles kept(Files);
        const std::vector<UserLimits> known = kept.Limits();
        TLimits dialog(nullptr, Files, kept);
        RunModal(dialog, [&] {
            QTRY_VERIFY(dialog.Loaded() && !dialog.Busy());
            QVERIFY(QTest::qWaitForWindowActive(&dialog)); // keys and mnemonics go to the active window
            QTest::keyClicks(Field(dialog, 1, TLimits::Field(field)), text);
            if (!until.isEmpty()) QTest::keyClicks(Field(dialog, 1, TLimits::UntilField), until);
            Field(dialog, 0, TLimits::MinutesField)->setFocus();
            dialog.ui.OkButton->click();
            QCOMPARE(MsgBoxTesting::Log(), QStringList{"Limits|" + message});
            QVERIFY(dialog.isVisible());
            QVERIFY(!dialog.Busy());
            QCOMPARE(dialog.focusWidget(), Field(dialog, 1, TLimits::Field(field)));
        });
        QCOMPARE(FileBytes(Files.LimitsFile()), before);
        QCOMPARE(kept.Limits(), known);
    }

    // Cancel, Escape and the window's close store nothing, also where there was no file.
    void cancelStoresNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("file");
        QTest::newRow("Cancel") << "cancel" << true;
        QTest::newRow("Escape") << "escape" << true;
        QTest::newRow("close, no file") << "close" << false;
    }
    void cancelStoresNothing()
    {
        QFETCH(QString, how);
        QFETCH(bool, file);
        ThreeUsers();
        if (!file) QVERIFY(QFile::remove(Files.LimitsFile()));
        const QByteArray before = FileBytes(Files.LimitsFile());
        CycleFiles kept(Files);
        const std::vector<UserLimits> known = kept.Limits();
        TLimits dialog(nullptr, Files, kept);
        RunModal(dialog, [&] {
            QTRY_VERIFY(dialog.Loaded() && !dialog.Busy());
            QVERIFY(QTest::qWaitForWindowActive(&dialog)); // keys and mnemonics go to the active window
            QTest::keyClicks(Field(dialog, 1, TLimits::MinutesField), "30");
            if (how == "cancel") QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
            if (how == "escape") QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
            if (how == "close") dialog.close();
            QTRY_VERIFY(!dialog.isVisible()); // a mnemonic presses its button a moment later
        });
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(FileBytes(Files.LimitsFile()), before);
        QCOMPARE(kept.Limits(), known);
    }

    // A save that fails says so and keeps the dialog open with what was typed; the next
    // Ok, once the file can be written, stores it.
    void failedSaveKeepsTheDialogOpen()
    {
        WriteFile(Files.UserNamesFile(), "Anna\r\n");
        CycleFiles kept(Files);
        TLimits dialog(nullptr, Files, kept);
        RunModal(dialog, [&] {
            QTRY_VERIFY(dialog.Loaded() && !dialog.Busy());
            QVERIFY(QTest::qWaitForWindowActive(&dialog)); // keys and mnemonics go to the active window
            // A folder where the file goes: no rename replaces it, also for root.
            QVERIFY(QDir().mkdir(Files.LimitsFile()));
            QTest::keyClicks(Field(dialog, 0, TLimits::MinutesField), "60");
            dialog.ui.OkButton->click();
            QTRY_COMPARE(MsgBoxTesting::Log(), QStringList{"File Error|The limits could not be saved."});
            QVERIFY(dialog.isVisible());
            QTRY_VERIFY(!dialog.Busy());
            QVERIFY(dialog.ui.OkButton->isEnabled() && Field(dialog, 0, TLimits::MinutesField)->isEnabled());
            QCOMPARE(Field(dialog, 0, TLimits::MinutesField)->text(), "60");
            QVERIFY(kept.Limits().empty());
            QVERIFY(QDir().rmdir(Files.LimitsFile()));
            dialog.ui.OkButton->click();
            QTRY_VERIFY(!dialog.isVisible());
        });
        QCOMPARE(FileBytes(Files.LimitsFile()), kHeader + "Anna,60,,\r\n");
        QCOMPARE(kept.Limits(), (std::vector<UserLimits>{{"Anna", 60, {}, {}}}));
    }

    // Limits that could not be read are never replaced by the ones shown.
    void unreadableFileIsKept()
    {
        WriteFile(Files.UserNamesFile(), "Anna\r\n");
        QVERIFY(QDir().mkdir(Files.LimitsFile()));
        CycleFiles kept(Files);
        TLimits dialog(nullptr, Files, kept);
        RunModal(dialog, [&] {
            QTRY_VERIFY(dialog.Loaded() && !dialog.Busy());
            QVERIFY(QTest::qWaitForWindowActive(&dialog)); // keys and mnemonics go to the active window
            QVERIFY(dialog.ui.Note->text().contains("could not be read"));
            QTest::keyClicks(Field(dialog, 0, TLimits::MinutesField), "60");
            dialog.ui.OkButton->click();
            QCOMPARE(MsgBoxTesting::Log().size(), 1);
            QVERIFY(MsgBoxTesting::Log()[0].startsWith("File Error|The limits could not be saved: "));
            QVERIFY(dialog.isVisible());
        });
        QVERIFY(QFileInfo(Files.LimitsFile()).isDir());
    }
};

QTEST_MAIN(TestLimitsDialog)
#include "tst_limitsdialog.moc"
