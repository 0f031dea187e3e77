// The shared server in the program's windows: Options > Server and the settings it
// writes, and a window that takes in the edits of another computer and hands on its own.
#include "PostgresServer.h"
#include "ServerComputer.h"
#include "TestSupport.h"
#include "app/ServerInit.h"
#include "app/ServerSession.h"
#include "app/main.h"
#include "editors/EditBox1.h"
#include "editors/Sched1.h"
#include "editors/Sched2.h"
#include "editors/SchedSave.h"
#include "editors/Server.h"
#include "info/Computers.h"
#include "info/History.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"
#include "store/UserFile.h"

#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// In milliseconds. The waits below end as soon as their condition holds, so only a failing check
// spends the whole of it.
constexpr int kWait = 15000; // far more than anything takes

// The folder comes from the environment on each call, so XDG_CONFIG_HOME has to be set for the
// run; unset, the path would be /ROTAPASS.INI in the root folder.
QString IniPath()
{
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + "/ROTAPASS.INI";
}

// A missing file reads the same as an empty one. The tests compare these bytes whole, so the order
// of the keys and the line ends count too.
QByteArray Ini()
{
    QFile f(IniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A widget without an accessible interface gives an empty name and so fails the same check as one
// that has no name.
QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

// Another computer of the same server, without a window.
struct Other {
    // The order of these members matters: the folder exists before the setup and the link are
    // built on it, and the link is destroyed before the folder is removed.
    QTemporaryDir dir;
    Setup setup = Setup::InFolder(dir.path());
    ServerLink link;
    // Starting does not wait for the connection; a test waits for Online() or for the server's
    // data in this computer's files before it edits.
    explicit Other(const QString& conninfo) : link(setup, conninfo, "other", QuickServerTiming()) { link.Start(); }
};
}

// The test functions run in the order they are declared and share one database, so each finds what
// the ones before it left there. editsTravelBothWays() counts on the names and the schedule that
// initTestCase() put in, and refusedSave() therefore reads the list at its start instead of
// expecting fixed names.
class TestServerGui : public QObject {
    Q_OBJECT
    PostgresServer pg;
    // Replaced by init() before each test, so no test sees the local files of another. The
    // settings file is not in it: that one is shared and written anew by Window().
    std::unique_ptr<QTemporaryDir> data;

    QString Value(const QString& sql) { return pg.Sql(sql); }
    // Joined in position order, so one comparison checks both the contents and the order.
    QString ServerNames() { return Value("SELECT string_agg(name, ',' ORDER BY position) FROM rotapass.user_names"); }
    QString ServerSchedules() { return Value("SELECT string_agg(name, ',' ORDER BY position) FROM rotapass.schedules"); }

    // A window as the program starts it, with these settings and its files in a folder of its own.
    std::unique_ptr<TMainWin> Window(const QByteArray& misc)
    {
        // Truncating drops the settings of the window before, and closing the file puts the new
        // ones on disk before the main window is constructed.
        QFile f(IniPath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return nullptr;
        f.write("[Misc]\n" + misc);
        f.close();
        auto win = std::make_unique<TMainWin>();
        win->Config.DataFolder = win->Config.StateFolder = data->path();
        win->FirstActivate = false;
        // The folders and this timing are set before the window is shown, because the link is made
        // only after that.
        win->Session()->Timing = QuickServerTiming();
        return win;
    }
    // Gives null when a link exists too early or is not online in time. The callers check for it,
    // since QVERIFY cannot be used in a function that returns a value.
    std::unique_ptr<TMainWin> LinkedWindow()
    {
        auto win = Window("Server=" + pg.Conninfo("owner1").toUtf8() + "\nComputer Name=window\n");
        // Nothing is linked while the program starts; once its window is up, at once.
        if (win->Session()->Link()) return nullptr;
        win->show();
        // Link() is null until the session has made one, so it is tested before Online() is asked.
        if (!QTest::qWaitFor([&] { return win->Session()->Link() && win->Session()->Link()->Online(); }, kWait)) return nullptr;
        return win;
    }

private slots:
    void initTestCase()
    {
        // The tests close one window after another, and by default closing the last one would make
        // the application quit.
        QApplication::setQuitOnLastWindowClosed(false);
        QString failure;
        QVERIFY2(pg.Start(&failure), qPrintable(failure));
        // This folder only supplies the first contents of the server and is gone when the function
        // returns.
        QTemporaryDir first;
        const Setup files = Setup::InFolder(first.path());
        QCOMPARE(UserFile::SaveNames(files.UserNamesFile(), {"Anna", "Ben"}), 0);
        QVERIFY(SchedFile::SaveList(files.SchedulesFile(), AnnaThenBen("Evening", 30, 20), -1));
        QString told;
        QVERIFY2(InitServer(pg.Conninfo(), files, "first", &told) == 0, qPrintable(told));
        // IN ROLE needs rotapass_owner to exist already. The window connects as owner1 and the
        // other computer as owner2; the closing SELECT gives a value to compare when all went
        // through.
        QCOMPARE(pg.Sql("CREATE ROLE owner1 LOGIN IN ROLE rotapass_owner; CREATE ROLE owner2 LOGIN IN ROLE rotapass_owner; SELECT 'ok'"), "ok");
    }
    void init()
    {
        data = std::make_unique<QTemporaryDir>();
        // Message boxes are answered without a user, and the log starts empty so that a test can
        // compare it whole.
        MsgBoxTesting::AnswerWith(IDOK);
        MsgBoxTesting::Log().clear();
    }
    void cleanup() { MsgBoxTesting::Stop(); }

    // By keyboard: a connection string libpq will not take is refused with its reason and
    // nothing is written; a good one is written with the name and links at once; empty unlinks.
    void serverDialog()
    {
        // A setting the dialog has nothing to do with; it has to come through both saves below
        // unchanged.
        auto win = Window("Hide It=No\n");
        QVERIFY(win);
        win->show();
        // That no link appears cannot be polled for, so this gives one a moment to turn up.
        QTest::qWait(50);
        QVERIFY(!win->Session()->Link());
        const QByteArray before = Ini();
        const QString conninfo = pg.Conninfo("owner1");

        // A failed check inside the handler leaves only the handler. This stays false then, or if
        // the dialog never opened, and stops the test after the trigger.
        bool checked = false;
        OnNextModal<TServer>([&](TServer* d) {
            QCOMPARE(d->windowTitle(), "Server");
            QTRY_COMPARE(QApplication::focusWidget(), d->ui.Connection);
            QCOMPARE(d->ui.ComputerName->text(), Setup::HostName());
            QCOMPARE(d->ui.State->text(), "No server is set: this computer keeps its own files only.");
            QVERIFY(d->ui.State->isReadOnly());
            for (QWidget* w : d->findChildren<QWidget*>())
                if (w->focusPolicy() != Qt::NoFocus && w->isVisible()) QVERIFY2(!AccessibleName(w).isEmpty(), qPrintable(w->objectName()));
            // The focus starts in Connection, so five Tabs go through the other four controls and
            // come back to it.
            const QList<QWidget*> order{d->ui.ComputerName, d->ui.State, d->ui.OkButton, d->ui.CancelButton, d->ui.Connection};
            for (QWidget* next : order) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), next);
            }
            QTest::keyClick(d, Qt::Key_N, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), d->ui.ComputerName);
            d->ui.ComputerName->setText("Lab 7");
            QTest::keyClick(d, Qt::Key_C, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), d->ui.Connection);
            // The word port has no "=" after it, so libpq refuses the string while parsing it,
            // whether or not a host db exists.
            d->ui.Connection->setText("host=db port");
            QTest::keyClick(d->ui.Connection, Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(MsgBoxTesting::Log(),
                                      QStringList{"Server|The connection string cannot be used: missing \"=\" after \"port\" in connection info string"},
                                      kWait);
            QVERIFY(d->isVisible());
            // The dialog can still be busy after the message; the focus and the file are looked at
            // once it has finished.
            QTRY_VERIFY(!d->Busy());
            QCOMPARE(QApplication::focusWidget(), d->ui.Connection);
            QCOMPARE(Ini(), before);

            // The spaces around the string must not reach the settings: the file and Config are
            // compared with the bare string below.
            d->ui.Connection->setText(" " + conninfo + " ");
            QTest::keyClick(d, Qt::Key_O, Qt::AltModifier);
            QTRY_VERIFY_WITH_TIMEOUT(!d->isVisible(), kWait);
            checked = true;
        });
        win->ui.MenuServer->trigger();
        QVERIFY(checked);
        QCOMPARE(Ini(), "[Misc]\nHide It=No\nServer=" + conninfo.toUtf8() + "\nComputer Name=Lab 7\n");
        QCOMPARE(win->Config.Values.Server, conninfo);
        // The link has to exist as soon as the dialog has closed; only getting online is waited
        // for.
        ServerLink* link = win->Session()->Link();
        QVERIFY(link);
        QCOMPARE(link->Computer, "Lab 7");
        QTRY_VERIFY_WITH_TIMEOUT(link->Online(), kWait);

        // Cancel writes nothing; emptied, the connection unlinks; the host name is not written.
        OnNextModal<TServer>([&](TServer* d) {
            QCOMPARE(d->ui.State->text(), "Connected to the server.");
            d->ui.Connection->clear();
            QTest::keyClick(d, Qt::Key_Escape);
        });
        win->ui.MenuServer->trigger();
        QVERIFY(win->Session()->Link());
        OnNextModal<TServer>([&](TServer* d) {
            d->ui.Connection->clear();
            // The computer's own host name is stored as an empty value, so the file ends with
            // "Computer Name=" and nothing after it.
            d->ui.ComputerName->setText(Setup::HostName());
            QTest::keyClick(d, Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!d->isVisible(), kWait);
        });
        win->ui.MenuServer->trigger();
        QVERIFY(!win->Session()->Link());
        QCOMPARE(Ini(), "[Misc]\nHide It=No\nServer=\nComputer Name=\n");
        // The one entry is the refused connection string; cancelling and unlinking have added
        // none.
        QVERIFY(MsgBoxTesting::Log().size() == 1);
    }

    // Another computer's edits reach the window's list and an open editor; the window's own reach the server.
    void editsTravelBothWays()
    {
        auto win = LinkedWindow();
        QVERIFY(win);
        QTRY_COMPARE_WITH_TIMEOUT(Texts(win->ui.MyList), QStringList{"Evening"}, kWait);
        TAddUserNames names(win.get(), win->Config);
        names.show();
        QTRY_COMPARE_WITH_TIMEOUT(Texts(names.ui.TheList), (QStringList{"Anna", "Ben"}), kWait);

        Other other(pg.Conninfo("owner2"));
        QTRY_VERIFY_WITH_TIMEOUT(other.link.Online(), kWait);
        // The other computer must hold the server's schedules before it saves its own, or its save
        // could be refused as in refusedSave().
        QTRY_COMPARE_WITH_TIMEOUT(StoredNames(other.setup.SchedulesFile()), QStringList{"Evening"}, kWait);
        QCOMPARE(UserFile::SaveNames(other.setup.UserNamesFile(), {"Anna", "Ben", "Carl"}), 0);
        // The file is saved first and the link told afterwards, as this computer has no window to
        // do it.
        other.link.LocalChanged(SharedKind::Names);
        QVERIFY(SchedFile::SaveList(other.setup.SchedulesFile(), Schedule({{"Carl", 15}}, 1, "Morning"), -1));
        other.link.LocalChanged(SharedKind::Schedules);
        QTRY_COMPARE_WITH_TIMEOUT(Texts(names.ui.TheList), (QStringList{"Anna", "Ben", "Carl"}), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(Texts(win->ui.MyList), (QStringList{"Evening", "Morning"}), kWait);

        // The editor has been open since before Carl came in. OK must save Carl along with Dora,
        // which shows that it took in the other computer's edit.
        names.ui.AddInfo->setText("Dora");
        names.ui.AddButton->click();
        names.ui.OkButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(ServerNames(), "Anna,Ben,Carl,Dora", kWait);

        // A schedule added in its editor, and one deleted from the list.
        TAddSchedule list(win.get(), win->Config);
        list.show();
        {
            TAddANewSched editor(&list, win->Config);
            editor.TheSched = Schedule({{"Dora", 10}}, 1, "");
            editor.show();
            editor.ui.AddInfo->setText("Night");
            editor.ui.OkButton->click();
        }
        QTRY_COMPARE_WITH_TIMEOUT(ServerSchedules(), "Evening,Morning,Night", kWait);
        list.LoadList();
        // Rows count from 0: in Evening, Morning, Night this selects Morning.
        SelectRow(list.ui.TheList, 1);
        // Deleting asks first, and the IDOK from init() is not a yes; the answer has to be set
        // before the click.
        MsgBoxTesting::AnswerWith(IDYES);
        list.ui.DeleteButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(ServerSchedules(), "Evening,Night", kWait);
        QTRY_COMPARE_WITH_TIMEOUT(StoredNames(other.setup.SchedulesFile()), (QStringList{"Evening", "Night"}), kWait);
    }

    // A save made while unlinked, after another computer's: refused when the link is back, told
    // in a message that waits for no one, and the window shows the server's schedules.
    void refusedSave()
    {
        auto win = LinkedWindow();
        QVERIFY(win);
        // After editsTravelBothWays() this is "Evening,Night". The server then goes to
        // "Evening,Night,Theirs" while the unlinked window holds "Evening,Night,Mine".
        const QString agreed = ServerSchedules();
        // Both computers must start from the same list, so the window's copy is complete before it
        // is unlinked.
        QTRY_COMPARE_WITH_TIMEOUT(StoredNames(win->Config.SchedulesFile()).join(','), agreed, kWait);
        win->Session()->Stop();

        Other other(pg.Conninfo("owner2"));
        QTRY_COMPARE_WITH_TIMEOUT(StoredNames(other.setup.SchedulesFile()).join(','), agreed, kWait);
        QVERIFY(SchedFile::SaveList(other.setup.SchedulesFile(), Schedule({{"Ben", 5}}, 1, "Theirs"), -1));
        other.link.LocalChanged(SharedKind::Schedules);
        QTRY_COMPARE_WITH_TIMEOUT(ServerSchedules(), agreed + ",Theirs", kWait);

        QVERIFY(SchedFile::SaveList(win.get(), win->Config.SchedulesFile(), Schedule({{"Anna", 5}}, 1, "Mine"), -1));
        win->ReloadList();
        QCOMPARE(Texts(win->ui.MyList).join(','), agreed + ",Mine");
        win->Session()->Restart();
        QMessageBox* box = nullptr;
        // The box is looked up anew on each try, being null until the refusal has come back from
        // the server.
        QTRY_VERIFY_WITH_TIMEOUT((box = win->findChild<QMessageBox*>()) && box->isVisible(), kWait);
        QCOMPARE(box->text(), "The schedules were changed on another computer.");
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        // The server's list replaces the window's while the box is still open, so Mine is gone
        // without waiting for an answer.
        QTRY_COMPARE_WITH_TIMEOUT(Texts(win->ui.MyList).join(','), agreed + ",Theirs", kWait);
        QCOMPARE(ServerSchedules(), agreed + ",Theirs");
        QTest::keyClick(box, Qt::Key_Return);
        QTRY_VERIFY(!win->findChild<QMessageBox*>());
    }

    // File > Computers is there while a server is set, and opens the Computers window on the
    // program's link; History has its computer choice.
    void computersAndHistoryFromTheMenus()
    {
        auto local = Window("");
        local->show();
        QTest::qWait(100);
        QVERIFY(!local->ui.MenuComputers->isVisible());
        // This window is destroyed before the next one rewrites the settings file.
        local.reset();

        auto win = LinkedWindow();
        QVERIFY(win);
        QVERIFY(win->ui.MenuComputers->isVisible());
        QCOMPARE(win->ui.MenuFile->actions().indexOf(win->ui.MenuComputers), win->ui.MenuFile->actions().indexOf(win->ui.MenuHistory) + 1);
        QStringList seen;
        // Has to be called before the trigger, which returns only when the dialog has closed. The
        // timer fires inside the dialog's own event loop, notes what is shown and closes it with
        // Escape.
        const auto look = [&] {
            QTimer::singleShot(0, [&] {
                QWidget* shown = QApplication::activeModalWidget();
                QTRY_VERIFY_WITH_TIMEOUT((shown = QApplication::activeModalWidget()), kWait);
                seen << shown->metaObject()->className() + QString(" ") + shown->windowTitle();
                if (auto* history = qobject_cast<THistory*>(shown)) seen << (history->ui.ComputerChoice->isVisible() ? "choice" : "no choice");
                // Rows in the table show that the window got its data over the link, so Escape
                // waits for them.
                if (auto* computers = qobject_cast<TComputers*>(shown))
                    QTRY_VERIFY_WITH_TIMEOUT(computers->ui.Table->rowCount() > 0, kWait);
                QTest::keyClick(shown, Qt::Key_Escape);
            });
        };
        look();
        win->ui.MenuComputers->trigger();
        look();
        win->ui.MenuHistory->trigger();
        QCOMPARE(seen, (QStringList{"TComputers Computers", "THistory History", "choice"}));

        // Unlinked, it goes.
        win->Session()->Stop();
        QVERIFY(!win->ui.MenuComputers->isVisible());
    }
};

QTEST_MAIN(TestServerGui)
#include "tst_servergui.moc"
