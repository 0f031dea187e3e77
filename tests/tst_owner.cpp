// The owner password: its rules without a window, then its dialog and the
// guard on the main window's controls.
#include "Schedules.h"
#include "TestSupport.h"
#include "app/OwnerLock.h"
#include "editors/SchedSave.h"
#include "app/OwnerPassword.h"
#include "app/ShowIt.h"
#include "app/TrayStatus.h"
#include "app/WindowParking.h"
#include "app/CycleController.h"
#include "app/main.h"
#include "store/CycleState.h"
#include "store/TurnLog.h"
#include "store/SchedFile.h"
#include "platform/Announce.h"
#include "platform/MsgBox.h"
#include "platform/Profile.h"
#include "store/Common.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <tuple>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
TSchedRec Schedule()
{
    return AnnaThenBen("Evening & night", 10, 7);
}

}

class TestOwner : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    QTemporaryDir state;
    // Where the windows made here keep their settings and state, as the environment says.
    const Setup Files = [this] {
        Setup files = Setup::InFolder(state.path() + "/rotapass");
        files.ConfigFolder = config.path();
        return files;
    }();
    std::unique_ptr<QTemporaryDir> data;
    OwnerLock::Clock::time_point now = OwnerLock::Clock::now();
    std::unique_ptr<TMainWin> win;
    QStringList passwords; // answers to the password dialog, in order; none: Cancel
    QStringList seen;      // the modal windows that came up
    QStringList prompts;   // what each password dialog asked for
    QStringList told;      // the password dialogs' status lines after each try
    std::function<void()> whileAsked; // runs once while the password dialog is up
    bool watching = false;

    // Answers every modal window as it comes up: the password dialog with the
    // passwords from the list, one try after another, then Cancel; a notice
    // with Ok, any other window with its close.
    void Watch()
    {
        QTimer::singleShot(2, this, [this] {
            if (!watching) return;
            Watch();
            QWidget* w = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<TOwnerPassword*>(w)) {
                const bool first = !d->property("seen").toBool();
                // The last try is still being checked.
                if (d->Busy() || (!first && !d->ui.Status->isVisible())) return;
                if (first) {
                    d->setProperty("seen", true);
                    seen << "password";
                    prompts << d->ui.Prompt->text();
                    if (whileAsked) std::exchange(whileAsked, nullptr)();
                } else {
                    const bool clipped = d->ui.Status->width() < d->ui.Status->sizeHint().width();
                    told << d->ui.Status->text() + (clipped ? " (clipped)" : "");
                }
                if (passwords.isEmpty()) {
                    d->ui.CancelButton->click();
                } else {
                    d->ui.Password->setText(passwords.takeFirst());
                    d->ui.OkButton->click();
                }
                return;
            }
            if (!w || w->property("seen").toBool()) return;
            w->setProperty("seen", true);
            if (auto* n = qobject_cast<TShowChange*>(w)) {
                seen << "notice";
                n->ui.OkButton->click();
            } else {
                seen << w->metaObject()->className();
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                else w->close();
            }
        });
    }

    void StartWindow()
    {
        data = std::make_unique<QTemporaryDir>();
        win = std::make_unique<TMainWin>();
        win->Config.DataFolder = data->path();
        win->FirstActivate = false;
        win->Owner.Now = [this] { return now; };
        win->show();
        win->Config.Values.UseSound = false;
        win->ui.MenuSound->setChecked(false);
        seen.clear();
        prompts.clear();
        told.clear();
        passwords.clear();
        watching = true;
        Watch();
    }

    void Activate()
    {
        QFile::remove(win->Config.SchedulesFile());
        SchedFile::SaveList(nullptr, win->Config.SchedulesFile(), Schedule(), -1);
        win->LoadList();
        win->ui.MyList->setCurrentRow(0);
        win->ActSchedClick();
        QTRY_VERIFY(!QApplication::activeModalWidget()); // the notice, answered
    }

    // The window with a cycle running and the password "owner" set; message boxes answered with answer.
    void StartGuardedCycle(int answer)
    {
        StartWindow();
        Activate();
        QByteArray password = "owner";
        QVERIFY(win->Owner.Change(password));
        MsgBoxTesting::AnswerWith(answer);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        seen.clear();
    }

    // What the guarded controls can change.
    QString Signature() const
    {
        const TurnCycle& c = win->Cycle;
        return QString("sound %1 hide %2 warn %3 lock %4 cover %5 running %6 paused %7 turn %8 extra %9 closed %10 seen %11")
            .arg(win->Config.Values.UseSound).arg(win->Config.Values.HideIt).arg(win->Config.Values.WarnIt)
            .arg(win->Config.Values.LockSession).arg(win->Config.Values.CoverScreens)
            .arg(c.Running()).arg(c.Paused()).arg(c.Entry()).arg(c.Extension()).arg(win->Closed).arg(seen.join(","));
    }

    QByteArray Ini()
    {
        QFile f(Files.SettingsFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteIni(const QByteArray& text)
    {
        QFile f(Files.SettingsFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    OwnerLock Fresh()
    {
        OwnerLock lock(Files);
        lock.Now = [this] { return now; };
        lock.Load();
        return lock;
    }
    static OwnerLock::Result Check(OwnerLock& lock, const char* password)
    {
        QByteArray bytes(password);
        return lock.Check(bytes);
    }
    static bool Change(OwnerLock& lock, const char* password)
    {
        QByteArray bytes(password);
        return lock.Change(bytes);
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init()
    {
        QFile::remove(Files.SettingsFile());
        QDir(state.path() + "/rotapass").removeRecursively();
        MsgBoxTesting::Log().clear();
    }
    void cleanup()
    {
        watching = false;
        win.reset();
        MsgBoxTesting::Stop();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // Set, change and remove; each is in the file at once, as a hash, and the
    // rest of the file stays byte for byte.
    void setChangeRemove()
    {
        const QByteArray others = "; kept\r\n[Misc]\r\nUse Sound=Yes\r\n[Other]\r\nx=1\r\n";
        WriteIni(others);
        OwnerLock lock = Fresh();
        QVERIFY(!lock.IsSet());
        QCOMPARE(Check(lock, "anything"), OwnerLock::Result::Right);
        QVERIFY(Change(lock, "S3cret pass"));
        QVERIFY(lock.IsSet());
        const QByteArray ini = Ini();
        QVERIFY(ini.contains("Owner Lock=$argon2id$"));
        QVERIFY(!ini.contains("S3cret"));

        OwnerLock read = Fresh();
        QVERIFY(read.IsSet());
        QCOMPARE(Check(read, "S3cret pass"), OwnerLock::Result::Right);
        QCOMPARE(Check(read, "s3cret pass"), OwnerLock::Result::Wrong);
        QVERIFY(Change(read, "Zweites Pa\xc3\x9f"));
        OwnerLock changed = Fresh();
        QCOMPARE(Check(changed, "Zweites Pa\xc3\x9f"), OwnerLock::Result::Right);
        QCOMPARE(Check(changed, "S3cret pass"), OwnerLock::Result::Wrong);

        QVERIFY(Change(changed, ""));
        QVERIFY(!changed.IsSet());
        QVERIFY(!Fresh().IsSet());
        // Every other line as it was.
        QByteArray left = Ini();
        QVERIFY(left.contains("Owner Lock="));
        left.replace("Owner Lock=\r\n", "");
        QCOMPARE(left, others);
    }

    // The same password twice makes two hashes: each is salted.
    void hashesAreSalted()
    {
        QByteArray a = "same", b = "same";
        const std::string ha = OwnerLock::HashOf(a), hb = OwnerLock::HashOf(b);
        QVERIFY(OwnerLock::WellFormed(ha) && OwnerLock::WellFormed(hb));
        QVERIFY(ha != hb);
        QVERIFY(a.isEmpty() && b.isEmpty()); // wiped once used
    }

    // Three wrong in a row and no try is taken for 30 s; a right one ends the row.
    // Script: w wrong, r right, +N N ms later. Results: W wrong, R right, L locked out.
    void lockOut_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("results");
        QTest::newRow("two wrong, then right") << "wwr" << "WWR";
        QTest::newRow("the fourth is not taken") << "wwww" << "WWWL";
        QTest::newRow("not the right one either") << "wwwr" << "WWWL";
        QTest::newRow("a millisecond before 30 s") << "www+29999r" << "WWWL";
        QTest::newRow("at 30 s") << "www+30000r" << "WWWR";
        QTest::newRow("a right one ends the row") << "wwrwwr" << "WWRWWR";
        QTest::newRow("counted anew after the lock") << "www+30000wwr" << "WWWWWR";
        QTest::newRow("locked again after three more") << "www+30000www+29000r" << "WWWWWWL";
        QTest::newRow("tries while locked do not lengthen it") << "www+20000w+10000r" << "WWWLR";
    }
    void lockOut()
    {
        QFETCH(QString, script);
        OwnerLock lock = Fresh();
        QVERIFY(Change(lock, "right"));
        QString results;
        for (qsizetype i = 0; i < script.size(); ++i) {
            if (script[i] == '+') {
                qsizetype end = i + 1;
                while (end < script.size() && script[end].isDigit()) ++end;
                now += std::chrono::milliseconds(script.mid(i + 1, end - i - 1).toInt());
                i = end - 1;
                continue;
            }
            const OwnerLock::Result r = Check(lock, script[i] == 'r' ? "right" : "wrong");
            results += r == OwnerLock::Result::Right ? 'R' : r == OwnerLock::Result::Wrong ? 'W' : 'L';
        }
        QTEST(results, "results");
    }

    // A value the program did not write counts as no password, with a line on stderr that shows no secret.
    void damagedValueIsNoPassword_data()
    {
        QTest::addColumn<QByteArray>("value");
        QByteArray good = "x";
        const std::string hash = OwnerLock::HashOf(good);
        const QByteArray h = QByteArray::fromStdString(hash);
        QTest::newRow("plain text") << QByteArray("hunter2");
        QTest::newRow("cut short") << h.left(h.size() - 5);
        QTest::newRow("Argon2i") << QByteArray(h).replace("$argon2id$", "$argon2i$");
        QTest::newRow("a gigabyte of memory") << QByteArray(h).replace("m=65536", "m=1048576");
        QTest::newRow("many passes") << QByteArray(h).replace("t=2", "t=4000000");
        QTest::newRow("more lanes") << QByteArray(h).replace("p=1", "p=3");
        QTest::newRow("a blank inside") << QByteArray(h).insert(20, ' ');
        QTest::newRow("8-bit byte") << QByteArray(h).replace(h.size() - 3, 1, "\xe9");
    }
    void damagedValueIsNoPassword()
    {
        QFETCH(QByteArray, value);
        WriteIni("[Misc]\r\nOwner Lock=" + value + "\r\n");
        CapturedStderr err;
        OwnerLock lock = Fresh();
        const QByteArray said = err.Text();
        QVERIFY(!lock.IsSet());
        QVERIFY2(said.contains("Owner Lock") && said.contains("damaged"), said.constData());
        QVERIFY(!said.contains(value));
        QCOMPARE(Check(lock, "anything"), OwnerLock::Result::Right);
    }

    // The program's own load and check, in a probe: with the hash module beside it the right
    // password passes; a copy alone in a folder finds none, and the password stays in force
    // with no password passing.
    void passwordHoldsWithoutHashModule_data()
    {
        QTest::addColumn<bool>("alone");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("module beside") << false << QByteArray("set=1 check=right\n");
        QTest::newRow("no module") << true << QByteArray("set=1 check=wrong\n");
    }
    void passwordHoldsWithoutHashModule()
    {
        QFETCH(bool, alone);
        QFETCH(QByteArray, said);
        QByteArray password = "open sesame";
        WriteIni("[Misc]\r\nOwner Lock=" + QByteArray::fromStdString(OwnerLock::HashOf(password)) + "\r\n");
        QTemporaryDir folder;
        QString probe = OWNER_PROBE_EXE;
        if (alone) {
            QVERIFY(QFile::copy(probe, folder.path() + "/owner_probe"));
            probe = folder.path() + "/owner_probe";
        }
        QProcess p;
        p.start(probe, {"open sesame"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.readAllStandardOutput(), said);
        QCOMPARE(p.readAllStandardError().contains("hash module"), alone);
    }

    // A failed write changes nothing: the password in force stays.
    void failedWriteChangesNothing()
    {
        OwnerLock lock = Fresh();
        QVERIFY(Change(lock, "first"));
        QFile::remove(Files.SettingsFile());
        QVERIFY(QDir().mkpath(Files.SettingsFile())); // a folder where the file should be
        QVERIFY(!Change(lock, "second"));
        QVERIFY(!Change(lock, ""));
        QVERIFY(lock.IsSet());
        QCOMPARE(Check(lock, "first"), OwnerLock::Result::Right);
        QDir(Files.SettingsFile()).removeRecursively();
    }

    // The check in two halves, as the dialog makes it: one at a time, the
    // lock-out as for a quick check, and an abandoned one counts nothing.
    void checkInTwoHalves()
    {
        using R = OwnerLock::Result;
        OwnerLock lock = Fresh();
        QVERIFY(Change(lock, "right"));
        QVERIFY(lock.StartCheck());
        QVERIFY(lock.Checking());
        QVERIFY(!lock.StartCheck());
        QCOMPARE(Check(lock, "right"), R::LockedOut); // not even a quick one meanwhile
        QVERIFY(lock.Checking());
        QCOMPARE(lock.FinishCheck(false), R::Wrong);
        QVERIFY(!lock.Checking());
        QVERIFY(lock.StartCheck());
        lock.AbandonCheck();
        QVERIFY(!lock.Checking());
        QVERIFY(lock.StartCheck());
        QCOMPARE(lock.FinishCheck(false), R::Wrong);
        QVERIFY(lock.StartCheck());
        QCOMPARE(lock.FinishCheck(false), R::Wrong);
        QVERIFY(!lock.StartCheck());
        QVERIFY(!lock.Checking());
        now += std::chrono::seconds(30);
        QVERIFY(lock.StartCheck());
        QCOMPARE(lock.FinishCheck(true), R::Right);
        // A hash made elsewhere goes in only when the checker would take it.
        QVERIFY(!lock.ChangeHash("hunter2"));
        QCOMPARE(Check(lock, "right"), R::Right);
        QByteArray other = "other";
        QVERIFY(lock.ChangeHash(OwnerLock::HashOf(other)));
        OwnerLock read = Fresh();
        QCOMPARE(Check(read, "other"), R::Right);
    }

    // The Cycle menu follows Options; its first line is the tray's, and each
    // command works from it, by keyboard as from the mouse.
    void cycleMenu()
    {
        StartWindow();
        MsgBoxTesting::AnswerWith(IDNO);
        QStringList titles;
        for (QAction* a : win->ui.MainMenu1->actions()) titles << a->text();
        QCOMPARE(titles, (QStringList{"&File", "&Options", "&Cycle", "&Help"}));
        QCOMPARE(win->ui.CycleStatus->text(), "No schedule is running.");
        QVERIFY(win->ui.CycleStatus->isEnabled());
        for (QAction* a : {win->ui.CyclePause, win->ui.CycleNext, win->ui.CycleAdd, win->ui.CycleStop})
            QVERIFY(!a->isEnabled());
        Activate();
        QVERIFY(win->Cycle.Running());
        const QString line = "Anna: 10 min left (turn 1 of 2, round 1 of 1)";
        QCOMPARE(win->ui.CycleStatus->text(), line);
        QVERIFY(win->ui.CycleStatus->isEnabled());
        QVERIFY(win->Controller->Tray);
        QCOMPARE(win->Controller->Tray->StatusAction->text(), line);
        QVERIFY(win->Controller->Tray->StatusAction->isEnabled());

        win->ui.CyclePause->trigger();
        QVERIFY(win->Cycle.Paused());
        QCOMPARE(win->ui.CyclePause->text(), "&Continue");
        QCOMPARE(win->ui.CycleStatus->text(), "Paused: " + line);
        QCOMPARE(win->Controller->Tray->StatusAction->text(), "Paused: " + line);
        QCOMPARE(win->Controller->Tray->PauseAction->text(), "Continue");
        QCOMPARE(TrayStatus::ToolTip(win->Cycle.Status()), "Paused: " + line);
        win->ui.CycleAdd->trigger();
        QCOMPARE(win->ui.CycleStatus->text(), "Paused: Anna: 15 min left (turn 1 of 2, round 1 of 1)");
        win->Controller->Tray->PauseAction->trigger();
        QVERIFY(!win->Cycle.Paused());
        QCOMPARE(win->ui.CyclePause->text(), "&Pause");
        win->ui.CycleNext->trigger();
        QTRY_VERIFY(win->Cycle.Timing()); // its notice answered
        QCOMPARE(win->Cycle.Entry(), 2);
        QCOMPARE(win->ui.CycleStatus->text(), "Ben: 7 min left (turn 2 of 2, round 1 of 1)");

        // Asked first; Enter, the default, and No keep it running.
        MsgBoxTesting::Stop();
        auto* enter = new QTimer(win.get());
        connect(enter, &QTimer::timeout, [enter] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            enter->deleteLater();
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
            QTest::keyClick(box, Qt::Key_Return);
        });
        enter->start(10);
        win->ui.CycleStop->trigger();
        QVERIFY(win->Cycle.Running());
        MsgBoxTesting::AnswerWith(IDNO);
        win->ui.CycleStop->trigger();
        QCOMPARE(MsgBoxTesting::Log().last(), "Confirm|Stop the schedule Evening & night?");
        QVERIFY(win->Cycle.Running());
        MsgBoxTesting::AnswerWith(IDYES);
        win->ui.CycleStop->trigger();
        QVERIFY(!win->Cycle.Running());
        QVERIFY(!win->Closed);
        QVERIFY(!QFile::exists(Files.CycleStateFile()));
        QCOMPARE(win->ui.CycleStatus->text(), "No schedule is running.");
        QVERIFY(!win->ui.CycleStop->isEnabled());
        QVERIFY(!win->Controller->Tray->IsVisible());
    }

    // The menus' first line is reached by the keys and read like any item;
    // choosing it closes the menu and changes nothing.
    void stateLineReached_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::newRow("Cycle menu") << false;
        QTest::newRow("tray menu") << true;
    }
    void stateLineReached()
    {
        QFETCH(bool, tray);
        StartWindow();
        MsgBoxTesting::AnswerWith(IDYES);
        Activate();
        TrayStatus* t = win->Controller->Tray;
        QVERIFY(t);
        QMenu* menu = tray ? t->Icon()->contextMenu() : win->ui.MenuCycle;
        QAction* line = tray ? t->StatusAction : win->ui.CycleStatus;
        QAction* below = tray ? t->ShowAction : win->ui.CyclePause;
        const QString text = "Anna: 10 min left (turn 1 of 2, round 1 of 1)";
        menu->popup(win->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu->isVisible());
        menu->setActiveAction(below);
        QTest::keyClick(menu, Qt::Key_Up);
        QCOMPARE(menu->activeAction(), line);
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(menu)->child(int(menu->actions().indexOf(line)));
        QVERIFY(item);
        QCOMPARE(item->text(QAccessible::Name), text);
        QVERIFY(!item->state().disabled);
        const QString before = Signature();
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
        QTest::qWait(30);
        QCOMPARE(Signature(), before);
        QCOMPARE(line->text(), text);
        QVERIFY(MsgBoxTesting::Log().isEmpty());
    }

    // Each change a command makes is told to screen readers as an alert; an addition
    // says the minutes left as the menu's first line then shows them. A refused command says nothing.
    void commandsAnnounced_data()
    {
        QTest::addColumn<QString>("controls"); // chosen one after another
        QTest::addColumn<QStringList>("said");
        const QString left = "Anna: 15 min left (turn 1 of 2, round 1 of 1)";
        QTest::newRow("pause") << "pause" << QStringList{"Paused."};
        QTest::newRow("continue") << "pause,pause" << QStringList{"Paused.", "Continued."};
        QTest::newRow("add") << "add" << QStringList{"5 minutes added. " + left};
        QTest::newRow("add while paused") << "pause,add" << QStringList{"Paused.", "5 minutes added. Paused: " + left};
        // The window put away (in the tray) carries nothing: the banner does, where a screen reader listens.
        QTest::newRow("tray") << "tray pause,tray pause,tray add"
                              << QStringList{"Paused.", "Continued.", "5 minutes added. " + left};
        QTest::newRow("refused") << "guarded pause,guarded add" << QStringList{};
    }
    void commandsAnnounced()
    {
        QFETCH(QString, controls);
        QFETCH(QStringList, said);
        AnnounceTesting::AssumeScreenReader(true);
        const auto reset = qScopeGuard([] { AnnounceTesting::ResetScreenReader(); });
        if (controls.startsWith("guarded")) {
            StartGuardedCycle(IDYES); // the password asked for, then Cancel
        } else {
            StartWindow();
            Activate();
        }
        QStringList heard; // what each alert's carrier is called as it is raised
        QStringList carriers;
        AnnounceTesting::Listen([&](QWidget* carrier) {
            heard << QAccessible::queryAccessibleInterface(carrier)->text(QAccessible::Name);
            carriers << carrier->metaObject()->className();
        });
        const auto stop = qScopeGuard([] { AnnounceTesting::Listen(nullptr); });
        for (const QString& control : controls.split(',')) {
            Ui::MainWin& u = win->ui;
            TrayStatus* t = win->Controller->Tray;
            // The main window's menu is used with the window on screen.
            if (!control.startsWith("tray")) win->Parking->BringBack();
            if (control.endsWith("pause")) (control.startsWith("tray") ? t->PauseAction : u.CyclePause)->trigger();
            if (control.endsWith("add")) (control.startsWith("tray") ? t->AddMinutesAction : u.CycleAdd)->trigger();
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }
        QCOMPARE(heard, said);
        const QString carrier = controls.startsWith("tray") ? "WarningBanner" : "AnnouncementLabel";
        for (const QString& c : carriers) QCOMPARE(c, carrier);
        if (said.isEmpty()) QCOMPARE(seen, (QStringList{"password", "password"}));
    }

    // With a password set, each of these asks for it, naming what it unlocks:
    // a wrong one keeps the dialog open and changes nothing, the right one
    // then lets the control act.
    void guardedControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("done"); // what the right password lets happen
        QTest::addColumn<QString>("action"); // the dialog's "Enter the owner password to ..."
        for (const auto& [c, done, action] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
                 {"users", "seen password,TAddUserNames", "open User Names"},
                 {"schedules", "seen password,TAddSchedule", "open Schedules"},
                 {"limits", "seen password,TLimits", "open Limits"},
                 {"server", "seen password,TServer", "open Server"},
                 {"computers", "seen password", "open Computers"},
                 {"sound", "toggled", "turn Use Sound on"},
                 {"hide", "toggled", "turn Hidden Mode on"},
                 {"warn", "toggled", "turn Warn Before Turn Ends on"},
                 {"lock", "toggled", "turn Lock Session When Time Is Over on"},
                 {"cover", "toggled", "turn Cover Screens at Turn End on"},
                 {"activate", "seen password,notice", "activate the schedule Evening & night"},
                 {"exit", "closed 1", "exit Rotapass 97"},
                 {"close", "closed 1", "exit Rotapass 97"},
                 {"pause", "paused 1", "pause the turn for Anna"},
                 {"next", "turn 2", "go on to the next turn"},
                 {"add", "extra 5", "add 5 minutes to the turn for Anna"},
                 {"stop", "running 0", "stop the schedule Evening & night"},
                 {"tray pause", "paused 1", "pause the turn for Anna"},
                 {"tray next", "turn 2", "go on to the next turn"},
                 {"tray add", "extra 5", "add 5 minutes to the turn for Anna"}})
            QTest::newRow(c) << QString(c) << QString(done) << QString(action);
    }
    void guardedControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, done);
        QFETCH(QString, action);
        StartGuardedCycle(IDYES);
        // Each toggle is asked for the way it would turn.
        for (auto [name, on] : {std::pair{"Use Sound", win->Config.Values.UseSound}, std::pair{"Hidden Mode", win->Config.Values.HideIt},
                                std::pair{"Warn Before Turn Ends", win->Config.Values.WarnIt},
                                std::pair{"Lock Session When Time Is Over", win->Config.Values.LockSession},
                                std::pair{"Cover Screens at Turn End", win->Config.Values.CoverScreens}})
            if (on && action == QString("turn %1 on").arg(name)) action = QString("turn %1 off").arg(name);
        const auto act = [&] {
            Ui::MainWin& u = win->ui;
            if (control == "users") u.MenuUsers->trigger();
            if (control == "schedules") u.MenuSched->trigger();
            if (control == "limits") u.MenuLimits->trigger();
            if (control == "server") u.MenuServer->trigger();
            if (control == "computers") u.MenuComputers->trigger();
            if (control == "sound") u.MenuSound->trigger();
            if (control == "hide") u.MenuHide->trigger();
            if (control == "warn") u.MenuWarn->trigger();
            if (control == "lock") u.MenuLockSession->trigger();
            if (control == "cover") u.MenuCover->trigger();
            if (control == "activate") win->ActSchedClick();
            if (control == "exit") u.MenuExit->trigger();
            if (control == "close") win->close();
            if (control == "pause") u.CyclePause->trigger();
            if (control == "next") u.CycleNext->trigger();
            if (control == "add") u.CycleAdd->trigger();
            if (control == "stop") u.CycleStop->trigger();
            if (control == "tray pause") win->Controller->Tray->PauseAction->trigger();
            if (control == "tray next") win->Controller->Tray->NextTurnAction->trigger();
            if (control == "tray add") win->Controller->Tray->AddMinutesAction->trigger();
            QTest::qWait(30);
            QTRY_VERIFY(!QApplication::activeModalWidget());
        };
        const QString before = Signature();
        passwords = {"Owner"}; // then Cancel
        act();
        QCOMPARE(seen, QStringList{"password"});
        QCOMPARE(prompts, QStringList{"Enter the owner password to " + action + "."});
        QCOMPARE(told, QStringList{"Wrong password."});
        QVERIFY(MsgBoxTesting::Log().isEmpty());
        seen.clear();
        QCOMPARE(Signature(), before);
        QCOMPARE(win->ui.MenuSound->isChecked(), win->Config.Values.UseSound);
        QCOMPARE(win->ui.MenuHide->isChecked(), win->Config.Values.HideIt);
        QCOMPARE(win->ui.MenuWarn->isChecked(), win->Config.Values.WarnIt);
        QCOMPARE(win->ui.MenuLockSession->isChecked(), win->Config.Values.LockSession);
        QCOMPARE(win->ui.MenuCover->isChecked(), win->Config.Values.CoverScreens);
        passwords = {"0wner", "owner"}; // in the same dialog
        act();
        QCOMPARE(seen.value(0), "password");
        QCOMPARE(seen.count("password"), 1);
        QString expected = done;
        if (done == "toggled") {
            const QRegularExpression was(control + " (\\d)");
            expected = control + (before.contains(control + " 1") ? " 0" : " 1");
            QVERIFY(was.match(before).hasMatch());
        }
        QVERIFY2(Signature().contains(expected), qPrintable(Signature() + " lacks " + expected));
    }

    // A command is for the turn it was given in: when that turn ends while the
    // owner types the password, the right password changes nothing.
    void commandForAnEndedTurnDropped_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* c : {"pause", "next", "add", "stop"}) QTest::newRow(c) << QString(c);
    }
    void commandForAnEndedTurnDropped()
    {
        QFETCH(QString, control);
        StartGuardedCycle(IDYES);
        whileAsked = [this] {
            while (win->Cycle.Entry() == 1) win->Cycle.MyTimerTimer();
        };
        passwords = {"owner"};
        Ui::MainWin& u = win->ui;
        QAction* action = control == "pause" ? u.CyclePause : control == "next" ? u.CycleNext : control == "add" ? u.CycleAdd : u.CycleStop;
        action->trigger();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY(win->Cycle.Timing());
        QCOMPARE(seen, (QStringList{"password", "notice"}));
        QCOMPARE(win->Cycle.Entry(), 2);
        QCOMPARE(win->Cycle.Extension(), 0);
        QVERIFY(!win->Cycle.Paused());
        QVERIFY(win->Cycle.Running());
        QCOMPARE(win->Cycle.Status().MinutesLeft, 7);
    }

    // With a password set, only the owner lets a saved cycle go: without it, the cycle is resumed.
    void declineNeedsThePassword_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("resumed");
        QTest::newRow("right password") << QStringList{"owner"} << false;
        QTest::newRow("wrong password") << QStringList{"Owner"} << true;
        QTest::newRow("wrong, then right") << QStringList{"Owner", "owner"} << false;
        QTest::newRow("cancelled") << QStringList{} << true;
    }
    void declineNeedsThePassword()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, resumed);
        StartGuardedCycle(IDYES);
        win->Cycle.MyTimerTimer();
        win.reset(); // killed
        StartWindow();
        QByteArray password = "owner";
        QVERIFY(win->Owner.Change(password));
        QVERIFY(QFile::exists(Files.CycleStateFile()));
        MsgBoxTesting::AnswerWith(IDNO);
        passwords = answers;
        win->Controller->OfferResume();
        QCOMPARE(seen, QStringList{"password"});
        QCOMPARE(win->Cycle.Running(), resumed);
        QCOMPARE(QFile::exists(Files.CycleStateFile()), resumed);
        QCOMPARE(ReadTurnLog(Files.TurnLogFile()).size(), resumed ? size_t(0) : size_t(1));
    }

    // Three wrong passwords in a row: the dialog says when to try again and
    // takes no try meanwhile; for 30 s no dialog comes up at all.
    void lockOutFromTheWindow()
    {
        StartGuardedCycle(IDOK);
        passwords = {"a", "b", "c", "owner"};
        win->ui.CycleAdd->trigger();
        QCOMPARE(seen, QStringList{"password"});
        QCOMPARE(told, (QStringList{"Wrong password.", "Wrong password.", "Wrong password. Try again in 30 seconds.",
                                    "Three wrong passwords. Try again in 30 seconds."}));
        QVERIFY(MsgBoxTesting::Log().isEmpty());
        QCOMPARE(win->Cycle.Extension(), 0);
        passwords = {"owner"};
        win->ui.CycleAdd->trigger();
        QCOMPARE(seen, QStringList{"password"});
        QCOMPARE(MsgBoxTesting::Log(), QStringList{"Owner Password|Three wrong passwords. Try again in 30 seconds."});
        QCOMPARE(win->Cycle.Extension(), 0);
        now += std::chrono::seconds(30);
        win->ui.CycleAdd->trigger();
        QCOMPARE(win->Cycle.Extension(), 5);
    }

    // Setting, changing and removing through the dialog; a mismatch or a wrong
    // current password keeps it open. No field keeps a password after Ok.
    void passwordDialog_data()
    {
        QTest::addColumn<QString>("old"); // the password set before, if any
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("after"); // the password in force afterwards
        QTest::newRow("set") << "" << "" << "one" << "one" << "" << "one";
        QTest::newRow("mismatch") << "" << "" << "one" << "One" << "differ" << "";
        QTest::newRow("nothing typed") << "" << "" << "" << "" << "Type the new password twice." << "";
        QTest::newRow("change") << "old" << "old" << "new" << "new" << "" << "new";
        QTest::newRow("wrong current") << "old" << "olt" << "new" << "new" << "Wrong password." << "old";
        QTest::newRow("remove") << "old" << "old" << "" << "" << "" << "";
        QTest::newRow("mismatch on change") << "old" << "old" << "new" << "" << "differ" << "old";
    }
    void passwordDialog()
    {
        QFETCH(QString, old);
        QFETCH(QString, current);
        QFETCH(QString, fresh);
        QFETCH(QString, repeat);
        QFETCH(QString, message);
        QFETCH(QString, after);
        MsgBoxTesting::AnswerWith(IDOK);
        OwnerLock lock = Fresh();
        QByteArray bytes = old.toUtf8();
        if (!old.isEmpty()) QVERIFY(lock.Change(bytes));
        TOwnerPassword dialog(nullptr, lock, TOwnerPassword::Change);
        QCOMPARE(dialog.windowTitle(), "Owner Password");
        dialog.show();
        QCOMPARE(dialog.ui.Current->isVisible(), !old.isEmpty());
        QVERIFY(!dialog.ui.Password->isVisible());
        for (QLineEdit* field : {dialog.ui.Current, dialog.ui.NewPassword, dialog.ui.Repeat})
            QCOMPARE(field->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.ui.Current->accessibleName(), "Current password");
        QCOMPARE(dialog.ui.NewPassword->accessibleName(), "New password");
        QCOMPARE(dialog.ui.Repeat->accessibleName(), "Repeat password");
        dialog.ui.Current->setText(current);
        dialog.ui.NewPassword->setText(fresh);
        dialog.ui.Repeat->setText(repeat);
        dialog.ui.OkButton->click();
        QTRY_VERIFY(!dialog.Busy());
        QVERIFY(MsgBoxTesting::Log().isEmpty());
        if (message.isEmpty()) {
            QVERIFY(dialog.Accepted);
            QVERIFY(!dialog.isVisible());
        } else {
            QVERIFY(dialog.isVisible());
            QVERIFY(dialog.ui.Status->isVisible());
            QVERIFY2(dialog.ui.Status->text().contains(message), qPrintable(dialog.ui.Status->text()));
            QVERIFY2(dialog.ui.Status->width() >= dialog.ui.Status->sizeHint().width(), "the message is cut off");
        }
        for (QLineEdit* field : {dialog.ui.Current, dialog.ui.NewPassword, dialog.ui.Repeat}) QVERIFY(field->text().isEmpty());
        OwnerLock read = Fresh();
        QCOMPARE(read.IsSet(), !after.isEmpty());
        if (!after.isEmpty()) QCOMPARE(Check(read, after.toUtf8().constData()), OwnerLock::Result::Right);
        QVERIFY(!Ini().contains(("=" + fresh + "\r").toUtf8()) || fresh.isEmpty());
    }

    // The asking dialog: what it unlocks, one masked field, Ok and Cancel, all
    // by keyboard. A wrong password keeps it open with the field empty and in
    // focus, and says so in the dialog, to screen readers too (tst_desktop
    // hears it on the accessibility bus), at every try.
    void askDialog()
    {
        OwnerLock lock = Fresh();
        QByteArray bytes = "pw";
        QVERIFY(lock.Change(bytes));
        TOwnerPassword dialog(nullptr, lock, TOwnerPassword::Ask, "open User Names");
        QCOMPARE(dialog.windowTitle(), "Owner Password");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(dialog.ui.Prompt->isVisible());
        QCOMPARE(dialog.ui.Prompt->text(), "Enter the owner password to open User Names.");
        QCOMPARE(dialog.accessibleDescription(), dialog.ui.Prompt->text());
        QVERIFY(dialog.ui.Password->isVisible());
        QCOMPARE(dialog.ui.PasswordLabel->text(), "&Password");
        QCOMPARE(dialog.ui.PasswordLabel->buddy(), dialog.ui.Password);
        QCOMPARE(dialog.ui.Password->accessibleName(), "Password");
        QCOMPARE(dialog.ui.Password->echoMode(), QLineEdit::Password);
        for (QWidget* w : {static_cast<QWidget*>(dialog.ui.Current), static_cast<QWidget*>(dialog.ui.NewPassword),
                           static_cast<QWidget*>(dialog.ui.Repeat)})
            QVERIFY(!w->isVisible());
        QVERIFY(dialog.ui.OkButton->focusPolicy() & Qt::TabFocus);
        QVERIFY(dialog.ui.CancelButton->focusPolicy() & Qt::TabFocus);

        for (const QString wrong : {"pW", "Pw"}) {
            QTest::keyClicks(dialog.ui.Password, wrong);
            QTest::keyClick(dialog.ui.Password, Qt::Key_Return);
            QTRY_VERIFY(!dialog.Busy());
            QVERIFY(dialog.isVisible());
            QVERIFY(!dialog.Accepted);
            QVERIFY(dialog.ui.Password->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), dialog.ui.Password);
            QVERIFY(dialog.ui.Status->isVisible());
            QCOMPARE(dialog.ui.Status->text(), "Wrong password.");
            QCOMPARE(QAccessible::queryAccessibleInterface(dialog.ui.Status)->text(QAccessible::Name), "Wrong password.");
            QCOMPARE(QAccessible::queryAccessibleInterface(dialog.ui.Password)->text(QAccessible::Description), "Wrong password.");
        }
        QTest::keyClicks(dialog.ui.Password, "pw");
        QTest::keyClick(dialog.ui.Password, Qt::Key_Return);
        QVERIFY(dialog.ui.Password->text().isEmpty());
        QTRY_VERIFY(dialog.Accepted);
        QVERIFY(!dialog.isVisible());
    }

    // While the password is checked or the new one made, the dialog's timers
    // and painting go on, but nothing in it can be used a second time: Ok,
    // Cancel and the fields are disabled, Escape and the window's close do
    // nothing, and the wait cursor and a status line say why. The outcome is
    // the one a quick check would give, with its one message in the status line.
    void staysResponsive_data()
    {
        QTest::addColumn<bool>("ask");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("typed"); // the password, or the current one
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("ask, right") << true << "pw" << "pw" << "" << true << "";
        QTest::newRow("ask, wrong") << true << "pw" << "pW" << "" << false << "Wrong password.";
        QTest::newRow("set") << false << "" << "" << "new" << true << "";
        QTest::newRow("change") << false << "pw" << "pw" << "new" << true << "";
        QTest::newRow("change, wrong current") << false << "pw" << "px" << "new" << false << "Wrong password.";
    }
    void staysResponsive()
    {
        QFETCH(bool, ask);
        QFETCH(QString, old);
        QFETCH(QString, typed);
        QFETCH(QString, fresh);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        MsgBoxTesting::AnswerWith(IDOK);
        OwnerLock lock = Fresh();
        QByteArray bytes = old.toUtf8();
        if (!old.isEmpty()) QVERIFY(lock.Change(bytes));
        TOwnerPassword dialog(nullptr, lock, ask ? TOwnerPassword::Ask : TOwnerPassword::Change);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* status = dialog.findChild<QLabel*>("Status");
        QLineEdit* field = ask ? dialog.ui.Password : old.isEmpty() ? dialog.ui.Repeat : dialog.ui.Current;
        (ask ? dialog.ui.Password : dialog.ui.Current)->setText(typed);
        dialog.ui.NewPassword->setText(fresh);
        dialog.ui.Repeat->setText(fresh);
        const QList<QWidget*> controls{dialog.ui.Password, dialog.ui.Current, dialog.ui.NewPassword,
                                       dialog.ui.Repeat, dialog.ui.OkButton, dialog.ui.CancelButton};

        int busyTicks = 0, paints = 0;
        QStringList faults;
        QTimer timer;
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [&] {
            dialog.update();
            if (dialog.ui.OkButton->isEnabled()) return;
            ++busyTicks;
            for (QWidget* w : controls)
                if (w->isEnabled()) faults << w->objectName() + " enabled";
            if (!status || !status->isVisible()
                || (status->text() != "Checking the password..." && status->text() != "Saving the new password..."))
                faults << "no status";
            else if (status->accessibleName() != status->text())
                faults << "status not named";
            if (!QApplication::overrideCursor() || QApplication::overrideCursor()->shape() != Qt::WaitCursor)
                faults << "no wait cursor";
            // Neither ends it early nor starts a second check.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            dialog.close();
            dialog.OkButtonClick();
            dialog.CancelButtonClick();
            if (!dialog.isVisible()) faults << "closed while busy";
        });
        // The paintings while it is busy.
        struct PaintCount : QObject {
            QPushButton* ok;
            int& n;
            PaintCount(QPushButton* ok, int& n) : ok(ok), n(n) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint && !ok->isEnabled()) ++n;
                return false;
            }
        } counter(dialog.ui.OkButton, paints);
        dialog.installEventFilter(&counter);
        timer.start();
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(!dialog.isVisible() || (dialog.ui.OkButton->isEnabled() && status && status->isVisible()));
        timer.stop();
        QVERIFY2(busyTicks >= 2, qPrintable(QString::number(busyTicks)));
        QVERIFY(paints > 0);
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));

        QCOMPARE(dialog.Accepted, accepted);
        QVERIFY(MsgBoxTesting::Log().isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        for (QWidget* w : controls) QVERIFY(w->isEnabled());
        QCOMPARE(status->isVisible(), !message.isEmpty());
        if (!message.isEmpty()) QCOMPARE(status->text(), message);
        // A wrong password keeps it open, with the focus in the field for the next try.
        QCOMPARE(dialog.isVisible(), !accepted);
        if (dialog.isVisible()) {
            QLineEdit* again = ask ? dialog.ui.Password : dialog.ui.Current;
            QCOMPARE(dialog.focusWidget(), again);
            // And it is usable again, by keyboard.
            QTest::keyClicks(again, old);
            dialog.ui.NewPassword->setText(fresh);
            dialog.ui.Repeat->setText(fresh);
            QTest::keyClick(again, Qt::Key_Return);
            QTRY_VERIFY(!dialog.isVisible());
            QVERIFY(dialog.Accepted);
        }
        // Asking leaves the password as it was; Change has put the new one in force.
        OwnerLock read = Fresh();
        QCOMPARE(Check(read, (ask ? old : fresh).toUtf8().constData()), OwnerLock::Result::Right);
    }

    // Another copy holding the shared count (owner.lock) for longer than its moment never stops
    // this copy's event loop: the hold is waited for beside the hash, and the try still counts
    // once the hold is had, or given up on.
    void sharedHoldWaitedForAside_data()
    {
        QTest::addColumn<bool>("ask");
        QTest::addColumn<int>("releaseMs"); // when the other copy lets go; 0: not during the check
        QTest::addColumn<QByteArray>("count"); // the shared file's "wrong=" line afterwards
        QTest::newRow("wrong password, let go") << true << 700 << QByteArray("wrong=1");
        QTest::newRow("wrong password, held on") << true << 0 << QByteArray("wrong=1");
        QTest::newRow("new password, let go") << false << 700 << QByteArray("wrong=0");
    }
    void sharedHoldWaitedForAside()
    {
        QFETCH(bool, ask);
        QFETCH(int, releaseMs);
        QFETCH(QByteArray, count);
        OwnerLock lock = Fresh();
        if (ask) QVERIFY(Change(lock, "pw"));
        QVERIFY(QDir().mkpath(QFileInfo(lock.LockOutFile()).path()));
        // A new password ends the count of wrong tries that went before.
        if (!ask) {
            QFile before(lock.LockOutFile());
            QVERIFY(before.open(QIODevice::WriteOnly));
            before.write("until=0\nwrong=2\n");
        }
        const QString holdFile = QFileInfo(lock.LockOutFile()).path() + "/owner.lock";
        const int other = ::open(QFile::encodeName(holdFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(other >= 0);
        auto closeOther = qScopeGuard([&] { ::close(other); });
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);

        TOwnerPassword dialog(nullptr, lock, ask ? TOwnerPassword::Ask : TOwnerPassword::Change);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QLineEdit* field = ask ? dialog.ui.Password : dialog.ui.Repeat;
        if (ask) field->setText("pW");
        else dialog.ui.NewPassword->setText("new"), field->setText("new");
        QElapsedTimer since;
        qint64 longestGap = 0, last = 0;
        QTimer ticks;
        ticks.setInterval(5);
        connect(&ticks, &QTimer::timeout, this, [&] {
            longestGap = qMax(longestGap, since.elapsed() - last);
            last = since.elapsed();
            if (releaseMs && since.elapsed() >= releaseMs) ::flock(other, LOCK_UN);
        });
        since.start();
        ticks.start();
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.Busy() && (dialog.Accepted || dialog.ui.Status->text() == "Wrong password."), 10000);
        ticks.stop();
        // Its answer came after the other copy's hold ended, or the wait for it did.
        QVERIFY2(since.elapsed() >= (releaseMs ? releaseMs : 2000), qPrintable(QString::number(since.elapsed())));
        QVERIFY2(longestGap < 1000, qPrintable(QString("the event loop stood still for %1 ms").arg(longestGap)));
        QFile shared(lock.LockOutFile());
        QVERIFY(shared.open(QIODevice::ReadOnly));
        QCOMPARE(shared.readAll().split('\n').value(1), count);
        QCOMPARE(dialog.Accepted, !ask);
    }

    // A second guard while the dialog checks, as from the tray, asks nothing
    // and allows nothing: one check of the password at a time.
    void secondGuardDuringCheck()
    {
        StartGuardedCycle(IDOK);
        passwords = {"owner"};
        int tries = 0;
        QList<bool> answers;
        QTimer timer;
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [&] {
            auto* d = qobject_cast<TOwnerPassword*>(QApplication::activeModalWidget());
            if (!d || d->ui.OkButton->isEnabled() || tries > 0) return;
            ++tries;
            answers << AskOwner(win.get(), win->Owner, "add 5 minutes to the turn for Anna");
            win->Controller->Tray->AddMinutesAction->trigger();
            win->Controller->Tray->NextTurnAction->trigger();
        });
        timer.start();
        win->ui.CycleAdd->trigger();
        timer.stop();
        QCOMPARE(tries, 1);
        QCOMPARE(answers, QList<bool>{false});
        QCOMPARE(seen, QStringList{"password"});
        QVERIFY(MsgBoxTesting::Log().isEmpty());
        QCOMPARE(win->Cycle.Extension(), 5);
        QCOMPARE(win->Cycle.Entry(), 1);
        // Once the check is over the next guard asks again.
        passwords = {"owner"};
        QVERIFY(AskOwner(win.get(), win->Owner, "add 5 minutes to the turn for Anna"));
        QCOMPARE(seen, (QStringList{"password", "password"}));
    }
};

QTEST_MAIN(TestOwner)
#include "tst_owner.moc"
