/*
 * Tests a program that shares a computer between users in timed turns, by running its real main
 * window against temporary settings, state and data folders. A typical test saves a schedule,
 * activates it and calls the timer's handler itself, so a one-minute turn passes in two calls
 * rather than in two real waits of thirty seconds. Notices that come up are found among the
 * window's children, noted as text in a list, and answered by a queued action or, when none is
 * queued, by a click on Ok. The window is built anew before each test and destroyed after it, so
 * helpers may use it only in between. Further tests cover the notice and splash windows, the
 * sound, and resuming a cycle after a restart.
 */
#include "MuteSoundServer.h"
#include "platform/WorkArea.h"
#include "editors/SchedSave.h"
#include "TestSupport.h"
#include "app/ShowIt.h"
#include "app/Splash.h"
#include "app/TrayStatus.h"
#include "app/CycleController.h"
#include "app/main.h"
#include "platform/Ansi.h"
#include "platform/FirstExposure.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"
#include "store/Common.h"
#include "store/CycleState.h"
#include "store/TurnLog.h"
#include "platform/StateDir.h"
#include "store/SchedFile.h"
#include "store/UserLimits.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <functional>

namespace {
// The schedule these tests activate, named Test.
TSchedRec Sched(const std::vector<TestTurn>& turns, uint16_t repeat)
{
    // The repeat is the number of rounds. With 0 the cycle goes on without end, which the tests of
    // limits and of hidden mode rely on.
    return Schedule(turns, repeat, "Test");
}
}

// Drives the turn cycle tick by tick; every notice is read and answered from here.
class TestCycle : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    // The settings and state folders last as long as the test object, so init has to empty them by
    // hand, while the data folder is replaced for each test.
    QTemporaryDir state;
    std::unique_ptr<QTemporaryDir> data;
    std::unique_ptr<TMainWin> win;
    // One text for each notice answered, with Line1 and Line2 joined by a bar and Line3 added only
    // when it is filled. An activation notice with an empty Line2 therefore ends in a bar.
    QStringList notices;
    // Answers for the coming notices, used up in order, one for each notice. A queued action takes
    // the place of the click on Ok, so it has to close the notice itself if the notice is to go.
    QList<std::function<void(TShowChange*)>> actions;
    // Ends the chain of timer shots in Watch. Tests that handle a notice themselves clear it
    // first, or the notice would be answered behind their back.
    bool watching = false;

    // Answers each notice as it comes up.
    void Watch()
    {
        // A single shot that sets up its successor, which lets it work inside the event loop of an
        // open notice, where the test's own code is held up.
        QTimer::singleShot(2, this, [this] {
            // Checked before anything touches win, because a shot left over from a finished test
            // can still fire after cleanup has destroyed the window.
            if (!watching) return;
            // The next shot is set before answering, since the action run by Answer may open
            // another notice with a loop of its own, and that one needs a watcher too.
            Watch();
            Answer();
        });
    }

    // Answers the notices a step brought, once a sound before them has played.
    void AnswerAll()
    {
        // While a sound plays the cycle has ended the turn but shows nothing yet, so the first
        // loop waits for the notice. The deadline of 15 seconds keeps a notice that never comes
        // from hanging the test.
        QDeadlineTimer deadline(15000);
        while (win->Cycle.AwaitingNotice() && !Answer() && !deadline.hasExpired()) QTest::qWait(5);
        // One answer can bring up a further notice, so this goes on until none is left.
        while (Answer()) {
        }
    }

    // Reads and answers the notice that is up, if any; true when there was one.
    bool Answer()
    {
        // Looks through the window's children, so notices that lie above one another are found as
        // well; a hidden one or one already answered is skipped.
        for (TShowChange* notice : win->findChildren<TShowChange*>()) {
            if (!notice->isVisible() || notice->property("seen").toBool()) continue;
            // Marked before the answer is given, because an action may tick the cycle and so come
            // back into Answer while this notice is still open. Without the mark the same notice
            // would be read twice.
            notice->setProperty("seen", true);
            notices << notice->ui.Line1->text() + "|" + notice->ui.Line2->text()
                           + (notice->ui.Line3->text().isEmpty() ? QString() : "|" + notice->ui.Line3->text());
            // takeFirst removes the action before it runs, so a notice that opens inside the
            // action gets the next one in the queue, or the plain click.
            if (actions.isEmpty()) notice->ui.OkButton->click();
            else actions.takeFirst()(notice);
            // Leaves after one notice, as the answer may have closed or destroyed others in the
            // list being walked. Callers ask again for the rest.
            return true;
        }
        return false;
    }

    // Puts the schedule alone in a new file, selects it as row 0 and starts it, then answers the
    // activation notice. Message boxes are not answered here, so a test that expects one calls
    // AnswerWith first.
    void Activate(const TSchedRec& rec)
    {
        QFile::remove(win->Config.SchedulesFile());
        SchedFile::SaveList(nullptr, win->Config.SchedulesFile(), rec, -1);
        win->LoadList();
        win->ui.MyList->setCurrentRow(0);
        win->ActSchedClick();
        AnswerAll();
    }

    // Ticks until a notice appears; returns the tick that brought it, or 0.
    int TicksToNotice(int limit)
    {
        // A notice is recognised by the list having grown, so one that Watch answered during the
        // tick counts just as one answered by AnswerAll.
        const qsizetype before = notices.size();
        for (int tick = 1; tick <= limit; ++tick) {
            win->Cycle.MyTimerTimer();
            AnswerAll();
            if (notices.size() != before) return tick;
        }
        return 0;
    }

    // Gives an empty result when the settings file does not exist, so comparing with an empty
    // array also shows that nothing has written it.
    QByteArray Ini()
    {
        QFile f(config.path() + "/ROTAPASS.INI");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // What the program keeps on disk besides its data: settings and cycle state.
    qint64 KeptBytes()
    {
        qint64 total = 0;
        for (const QString& dir : {config.path(), state.path()}) {
            QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) total += QFileInfo(it.next()).size();
        }
        return total;
    }

    // The program ends without its close, as in a crash or a kill, and starts again.
    void Restart()
    {
        // Destroyed without close(), so the steps of an ordinary end, such as removing the cycle
        // state, are not asked for. The old window is gone before the new one is made, and both
        // use the same folders.
        win.reset();
        win = std::make_unique<TMainWin>();
        win->Config.DataFolder = data->path();
        // Cleared before show(), which activates the window. The tests call OfferResume themselves
        // at the point where they want the question.
        win->FirstActivate = false;
        win->show();
        win->Config.Values.UseSound = false;
    }

    void WriteState(const QByteArray& text)
    {
        // init removes the state folder, so it may have to be made again before the file can be
        // opened.
        QDir().mkpath(win->Config.StateFolder);
        QFile f(win->Config.CycleStateFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    // Writes the schedule file anew with these schedules, in this order.
    void Schedules(const std::vector<TSchedRec>& recs)
    {
        QFile::remove(win->Config.SchedulesFile());
        // Index -1 adds a record at the end, so the position in recs becomes the index in the file
        // and the row in the list.
        for (const TSchedRec& r : recs) SchedFile::SaveList(nullptr, win->Config.SchedulesFile(), r, -1);
    }

    // Takes the record by value and changes the copy. The name is a std::string with its own
    // length, so NUL bytes inside it reach Assign.
    static TSchedRec Named(TSchedRec r, const std::string& name)
    {
        r.SchedName.Assign(name);
        return r;
    }

private slots:
    void initTestCase()
    {
        // Set before the first main window is made, so that the settings and state go to the
        // temporary folders and not to those of the user who runs the tests.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
        // Many tests close the main window. Qt would otherwise take the last window's closing as
        // the end of the application and leave the event loops that later tests need.
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setApplicationName("Rotapass 97");
    }
    // Runs before each test and each data row. The old files are removed before the window is
    // made, so a new window cannot pick up the settings or the cycle of the test before.
    void init()
    {
        QFile::remove(config.path() + "/ROTAPASS.INI");
        QDir(state.path() + "/rotapass").removeRecursively();
        data = std::make_unique<QTemporaryDir>();
        win = std::make_unique<TMainWin>();
        win->Config.DataFolder = data->path();
        win->FirstActivate = false;
        win->show();
        notices.clear();
        actions.clear();
        watching = true;
        Watch();
        win->Config.Values.UseSound = false;
    }
    // Watching stops before the window goes, because Watch reaches through win. The wait at the
    // end gives windows whose deletion is still pending the time to go, so that the next test
    // starts with no top-level widget.
    void cleanup()
    {
        watching = false;
        win.reset();
        MsgBoxTesting::Stop();
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The scale is the smaller of the two side ratios, cut down to a whole percent. For 800x600
    // and 638x478 these are 125.4 and 125.5, giving 125; for 1920x1080 the width would allow 300
    // but the height only 225.
    void scalePercent_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<int>("percent");
        QTest::newRow("800x600, 638x478") << QSize(800, 600) << QSize(638, 478) << 125;
        QTest::newRow("640x480, same size") << QSize(640, 480) << QSize(640, 480) << 100;
        QTest::newRow("1024x768") << QSize(1024, 768) << QSize(640, 480) << 160;
        QTest::newRow("wide 1920x1080") << QSize(1920, 1080) << QSize(640, 480) << 225;
        QTest::newRow("tall 1024x1280") << QSize(1024, 1280) << QSize(640, 480) << 160;
        QTest::newRow("small 320x240") << QSize(320, 240) << QSize(640, 480) << 50;
    }
    void scalePercent()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, outer);
        QTEST(TShowChange::ScalePercent(screen.width(), screen.height(), outer.width(), outer.height()), "percent");
    }

    // A frame only takes room; a stale reading with a side below zero must not blow the notice up.
    // Scaled down, the frame does not shrink with the notice, and all of both still shows.
    void fitPercent_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<QMarginsF>("frame");
        QTest::addColumn<int>("percent");
        const QSizeF large(1920, 1440);
        QTest::newRow("none") << large << QMarginsF() << 300;
        // Scaling up, the frame is added to the design size: 640+2 by 480+21 is 642x501, and 1440
        // / 501 gives 287 percent, less than the width allows.
        QTest::newRow("title bar and borders") << large << QMarginsF(1, 20, 1, 1) << 287;
        QTest::newRow("sides below zero") << large << QMarginsF(-100, -100, 0, 0) << 300;
        // Adding these sides as they are would leave a design of 9x9 and a huge scale. Sides below
        // zero count as nothing, so the result stays at 300.
        QTest::newRow("nearly the whole design below zero") << large << QMarginsF(-630, -470, -1, -1) << 300;
        QTest::newRow("smaller screen, no frame") << QSizeF(512, 384) << QMarginsF() << 80;
        // Scaling down, the frame is taken off the screen instead: (384 - 20.5) / 480 gives 75
        // percent. Adding it to the design would give 384 / 500.5, or 76, and the notice with its
        // full title bar would not fit.
        QTest::newRow("smaller screen, title bar") << QSizeF(512, 384) << QMarginsF(0, 20.5, 0, 0) << 75;
    }
    void fitPercent()
    {
        QFETCH(QSizeF, screen);
        QFETCH(QMarginsF, frame);
        QTEST(TShowChange::FitPercent(screen, QSizeF(640, 480), frame), "percent");
    }

    // Checks the flags, the colour and the scaled layout of a notice that is really shown, with
    // its frame counted in.
    void noticeWindow()
    {
        watching = false;
        ScreenWidth = 1264;
        ScreenHeight = 906; // twice the client area
        TShowChange notice(win.get());
        QVERIFY(notice.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(notice.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
        QVERIFY(notice.autoFillBackground());
        QCOMPARE(notice.palette().color(QPalette::Window), QColor(Qt::red));
        bool escapeIgnored = false;
        // Queued before exec(), which does not return until the notice closes, so the checks run
        // inside its event loop.
        QTimer::singleShot(0, [&] {
            // A failed QVERIFY or QCOMPARE returns from this lambda at once. The guard still
            // closes the notice then, without which exec() would never come back.
            const auto closeAnyway = qScopeGuard([&] { notice.close(); }); // the window manager's close acts as Ok
            QTest::keyClick(&notice, Qt::Key_Escape);
            escapeIgnored = notice.isVisible();
            // What the window manager adds round the notice; it is zero where windows get no
            // frame.
            const QSize frame = notice.frameGeometry().size() - notice.size();
            const int m = TShowChange::ScalePercent(1264, 906, 632 + frame.width(), 453 + frame.height());
            // Without a frame the scale is exactly 200. A title bar of 20 pixels makes it 906 *
            // 100 / 473 = 191, so the range leaves room for a thin frame and still catches a wrong
            // screen size.
            QVERIFY(m > 190 && m <= 200);
            QCOMPARE(notice.pos(), QPoint(0, 0));
            // Multiplied before dividing, in whole numbers. The expected sizes have to round in
            // the same way as the notice does, or they would differ by a pixel.
            QCOMPARE(notice.size(), QSize(632 * m / 100, 453 * m / 100));
            QCOMPARE(notice.ui.OkButton->geometry(), QRect(264 * m / 100, 348 * m / 100, 93 * m / 100, 57 * m / 100));
            QCOMPARE(notice.ui.Line1->font().pixelSize(), 21 * m / 100);
            QCOMPARE(notice.ui.OkButton->font().pixelSize(), 27 * m / 100);
            QCOMPARE(notice.font().pixelSize(), 13 * m / 100);
            QCOMPARE(notice.windowTitle(), "Rotapass 97");
        });
        notice.exec();
        // Carried out of the lambda because the guard has closed the notice by now, and its
        // visibility no longer tells what Escape did.
        QVERIFY(escapeIgnored);

        QVERIFY(!notice.isVisible());
    }

    // Screen readers get the notice as an alert with its two lines.
    void noticeIsAnAlert()
    {
        watching = false;
        const std::unique_ptr<TShowChange> notice = std::make_unique<TShowChange>(win.get());
        notice->ui.Line1->setText("Time is up for Anna.");
        notice->ui.Line2->setText("It is now the turn for Ben.");
        // Asks Qt's accessibility layer for the object, which is the same way a screen reader's
        // bridge gets at it.
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(notice.get());
        QVERIFY(alert);
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QCOMPARE(alert->text(QAccessible::Name), "Time is up for Anna. It is now the turn for Ben.");
    }

    // Input that reaches Ok within the grace period was meant for another window.
    void noticeGracePeriod_data()
    {
        QTest::addColumn<int>("shownMs");
        QTest::addColumn<bool>("closes");
        QTest::newRow("at once") << 0 << false;
        // The two rows lie 50 ms to either side of 1.5 seconds, so they pin the length of the
        // grace period without depending on exact timing.
        QTest::newRow("just under") << 1450 << false;
        QTest::newRow("just over") << 1550 << true;
    }
    void noticeGracePeriod()
    {
        QFETCH(int, shownMs);
        QFETCH(bool, closes);
        watching = false;
        // The ways to press Ok: Space, Return, the mnemonic Alt+O and the mouse. Each takes its
        // own route through Qt to the button, so each is tried on a notice of its own.
        const std::function<void(TShowChange&)> inputs[] = {
            [](TShowChange& n) { QTest::keyClick(n.ui.OkButton, Qt::Key_Space); },
            [](TShowChange& n) { QTest::keyClick(n.ui.OkButton, Qt::Key_Return); },
            [](TShowChange& n) { QTest::keyClick(n.ui.OkButton, Qt::Key_O, Qt::AltModifier); },
            [](TShowChange& n) { QTest::mouseClick(n.ui.OkButton, Qt::LeftButton); },
        };
        for (const auto& input : inputs) {
            TShowChange notice(win.get());
            bool closed = false;
            RunModal(notice, [&] {
                QVERIFY(QTest::qWaitForWindowActive(&notice)); // where its Alt+O works
                // Moves the moment of exposure into the past, so the test need not wait out the
                // grace period.
                notice.Exposure->SetExposedMsAgo(shownMs);
                input(notice);
                // A mnemonic clicks after a moment.
                closed = QTest::qWaitFor([&] { return !notice.isVisible(); }, closes ? 2000 : 300);
            });
            // The distance from the start of the array is the index of the input, which tells in a
            // failure which of them it was.
            QVERIFY2(closed == closes, qPrintable(QString("input %1").arg(&input - inputs)));
        }
    }

    // Keys that a screen reader's listener has seen come back to the program posted
    // again, without the server's time or with one from elsewhere; they count from
    // when they arrive. Keys with the server's time count from when they were made.
    void noticeKeysWithoutServerTime_data()
    {
        const uint32_t exposed = 1000000; // the exposure, in the server's time
        QTest::addColumn<int>("shownMs");
        QTest::addColumn<uint>("stamp");
        QTest::addColumn<bool>("closes");
        QTest::newRow("no time, at first") << 300 << 0u << false;
        QTest::newRow("no time, later") << 3000 << 0u << true;
        // An hour before the exposure, so the time cannot belong to a key made for this notice.
        // The key counts from its arrival, 300 ms after the exposure, and is refused.
        QTest::newRow("stale time, at first") << 300 << uint(exposed - 3600000) << false;
        QTest::newRow("stale time, later") << 3000 << uint(exposed - 3600000) << true;
        // The server's clock stands near 1000300 here, so a key stamped 1005000 cannot have been
        // made yet. Its arrival counts instead, and that is within the grace period.
        QTest::newRow("time ahead of the server's, at first") << 300 << uint(exposed + 5000) << false;
        // Made 200 ms after the exposure and handled only at 3000 ms. The time it was made
        // decides, so a slow program does not turn an early key into an answer.
        QTest::newRow("made at first, handled later") << 3000 << uint(exposed + 200) << false;
        QTest::newRow("made later") << 3000 << uint(exposed + 2000) << true;
    }
    void noticeKeysWithoutServerTime()
    {
        QFETCH(int, shownMs);
        QFETCH(uint, stamp);
        QFETCH(bool, closes);
        watching = false;
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_O, Qt::AltModifier}};
        for (const auto& pressed : keys) {
            const Qt::Key key = pressed.first;
            const Qt::KeyboardModifiers modifiers = pressed.second;
            TShowChange notice(win.get());
            bool closed = false;
            RunModal(notice, [&] {
                QVERIFY(QTest::qWaitForWindowActive(&notice));
                // The second value ties the exposure to the server's clock, which gives the stamps
                // of the rows something to be measured against.
                notice.Exposure->SetExposedMsAgo(shownMs, 1000000);
                const QString text = key == Qt::Key_Return ? "\r" : key == Qt::Key_Space ? " " : "o";
                for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    auto* e = new QKeyEvent(type, key, modifiers, text);
                    e->setTimestamp(stamp);
                    // Posted rather than sent, so the key comes through the event queue like a
                    // returned one. The queue takes over the event and deletes it, which is why it
                    // is made with new.
                    QCoreApplication::postEvent(notice.ui.OkButton, e);
                }
                closed = QTest::qWaitFor([&] { return !notice.isVisible(); }, closes ? 2000 : 300);
            });
            QVERIFY2(closed == closes, qPrintable(QKeySequence(key | modifiers).toString()));
        }
    }

    // The minutes left come from the turn's start on the monotonic clock, extensions included.
    void timeLeft_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("elapsedS");
        QTest::addColumn<int>("extensions");
        QTest::addColumn<int>("minutesLeft");
        QTest::newRow("just started") << 10 << 0 << 0 << 10;
        // 600 - 170 leaves 430 seconds, or 7.2 minutes, shown as 8. Because of the rounding up, 0
        // appears only when the time is really over.
        QTest::newRow("partly gone, rounded up") << 10 << 170 << 0 << 8;
        QTest::newRow("last seconds") << 10 << 599 << 0 << 1;
        QTest::newRow("over") << 10 << 700 << 0 << 0;
        QTest::newRow("extended") << 10 << 170 << 1 << 13;
        // 60 seconds and two extensions of 300 make 660; less the 90 gone, 570 are left, shown as
        // 10. The overrun counts against the extensions.
        QTest::newRow("extended twice after running out") << 1 << 90 << 2 << 10;
    }
    void timeLeft()
    {
        QFETCH(int, minutes);
        QFETCH(int, elapsedS);
        QFETCH(int, extensions);
        TurnClock::Clock::time_point now = TurnClock::Clock::now();
        // The cycle reads this variable instead of the real clock, so adding to it lets time pass
        // at once. No tick is sent, so the turn does not end even when the clock has passed its
        // end.
        win->Cycle.Now = [&] { return now; };
        Activate(Sched({{"Anna", uint16_t(minutes)}, {"Ben", 1}}, 2));
        now += std::chrono::seconds(elapsedS);
        for (int i = 0; i < extensions; ++i) win->Controller->AddFiveMinutes();
        const TurnStatus s = win->Cycle.Status();
        QTEST(s.MinutesLeft, "minutesLeft");
        QCOMPARE(TrayStatus::ToolTip(s), QString("Anna: %1 min left (turn 1 of 2, round 1 of 2)").arg(s.MinutesLeft));
    }

    // Next Turn is a time-up now: the notice, then the next user's full turn; not while a notice is up.
    void nextTurnActsAsTimeUp()
    {
        Activate(Sched({{"Anna", 10}, {"Ben", 1}}, 1));
        // One tick first, so that the later check for zero ticks shows that the next turn starts
        // afresh.
        win->Cycle.MyTimerTimer();
        // Queued before NextTurn, because the notice can be answered as soon as an event loop
        // runs. Timing() is false inside it, and the second NextTurn must bring no further notice.
        actions << [&](TShowChange* notice) {
            QVERIFY(!win->Cycle.Timing());
            win->Controller->NextTurn(); // nothing: the turn is already over
            notice->ui.OkButton->click();
        };
        win->Controller->NextTurn();
        AnswerAll();
        QCOMPARE(notices.last(), "Time is up for Anna.|It is now the turn for Ben.");
        // The activation and one time-up. A third entry would mean that NextTurn had been obeyed
        // while the notice was up.
        QCOMPARE(notices.size(), 2);
        QCOMPARE(win->Cycle.Entry(), 2);
        QCOMPARE(win->Cycle.Ticks(), 0);
        QVERIFY(win->Cycle.Timer().isActive());
        QCOMPARE(win->Cycle.Status().MinutesLeft, 1);
        // Ben's single minute in the only round; its end completes the cycle and closes the
        // window.
        QCOMPARE(TicksToNotice(10), 2);
        QVERIFY(win->Closed);
        win->Controller->NextTurn(); // after the end: nothing
        win->Controller->AddFiveMinutes();
        QCOMPARE(notices.size(), 3);
    }

    // While a cycle runs, where it stands is kept in its own file, and the settings file is left alone
    // until the close writes it; an ordinary end removes the state.
    void cycleStateKeptWhileRunning()
    {
        Activate(Sched({{"Anna", 10}, {"Ben", 5}}, 2));
        for (int i = 0; i < 3; ++i) win->Cycle.MyTimerTimer();
        std::optional<CycleState> saved = win->Kept.State.Load();
        QVERIFY(saved);
        QCOMPARE(saved->Schedule.SchedName.Str(), "Test");
        QCOMPARE(int(saved->Schedule.EntryCount), 2); // a packed field: no reference to it
        QCOMPARE(saved->Schedule.Entries[1].UserName.Str(), "Ben");
        QCOMPARE(saved->Entry, 1);
        QCOMPARE(saved->Round, 1);
        // The clock is the real one here and the three ticks are sent at once, so hardly any of
        // the ten minutes has gone. The time left follows the clock and not the number of ticks.
        QVERIFY(saved->MsLeft > 590000 && saved->MsLeft <= 600000);
        QCOMPARE(Ini(), QByteArray());
        // The running cycle's own state is never offered for resuming (a late first activation).
        MsgBoxTesting::AnswerWith(IDNO);
        win->Controller->OfferResume();
        QVERIFY(MsgBoxTesting::Log().isEmpty());
        QVERIFY(QFile::exists(win->Config.CycleStateFile()));
        // The state is written again when the turn changes, now with Ben's five minutes, which are
        // 300000 ms.
        win->Controller->NextTurn();
        AnswerAll();
        saved = win->Kept.State.Load();
        QVERIFY(saved && saved->Entry == 2 && saved->MsLeft > 299000 && saved->MsLeft <= 300000);
        // An ordinary close removes the state file and writes the settings, the reverse of what
        // held while the cycle ran.
        win->close();
        QVERIFY(!QFile::exists(win->Config.CycleStateFile()));
        QVERIFY(!Ini().contains("[Cycle]"));
        QVERIFY(Ini().contains("Last Schedule=0"));
    }

    // At start a saved cycle is offered; one that does not read as a running cycle is dropped unasked.
    void resumeOffer_data()
    {
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("resumed");
        // Ben's minute with five extra makes 6 minutes or 12 ticks; 9 are gone, so 3 ticks or
        // 90000 ms are left. The question rounds this up to 2 minutes. Entries and rounds count
        // from 1.
        const QByteArray ben = "Rotapass 97 cycle state 1\nname=Test\nrepeat=2\nturn=10 Anna\nturn=1 Ben\n"
                               "entry=2\nround=1\nticks=9\nextra=5\nmsleft=90000\n";
        const QString asked = "Confirm|Resume the schedule Test at Ben's turn (2 minutes left)?";
        QTest::newRow("resumed") << ben << int(IDYES) << asked << true;
        QTest::newRow("refused") << ben << int(IDNO) << asked << false;
        QTest::newRow("one minute left") << QByteArray(ben).replace("msleft=90000", "msleft=60000") << int(IDNO)
                                         << "Confirm|Resume the schedule Test at Ben's turn (1 minute left)?" << false;
        // The rows with unusable states answer Yes, so a question asked by mistake would show up
        // as a resumed cycle as well as in the log. Each row changes a copy of the good state in
        // one place.
        QTest::newRow("turn not in schedule") << QByteArray(ben).replace("entry=2", "entry=3") << int(IDYES) << QString() << false;
        QTest::newRow("round past the repeats") << QByteArray(ben).replace("round=1", "round=3") << int(IDYES) << QString() << false;
        QTest::newRow("time left past the turn") << QByteArray(ben).replace("msleft=90000", "msleft=2147483647000") << int(IDYES) << QString() << false;
        QTest::newRow("damaged") << QByteArray(ben).replace("msleft=90000", "msleft=9x") << int(IDYES) << QString() << false;
        QTest::newRow("keys missing") << QByteArray("Rotapass 97 cycle state 1\nname=Test\n") << int(IDYES) << QString() << false;
    }
    void resumeOffer()
    {
        QFETCH(QByteArray, saved);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(bool, resumed);
        QFile::remove(win->Config.SchedulesFile()); // the saved cycle needs no schedule file
        // Known settings are put in place first, so that the comparison below shows that neither
        // the question nor its answer writes this file.
        QFile ini(config.path() + "/ROTAPASS.INI");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Misc]\nHide It=No\n");
        ini.close();
        WriteState(saved);
        MsgBoxTesting::AnswerWith(answer);
        win->Controller->OfferResume();
        QCOMPARE(MsgBoxTesting::Log(), question.isEmpty() ? QStringList() : QStringList{question});
        QCOMPARE(win->Cycle.Timer().isActive(), resumed);
        // The state file stays only for a cycle that goes on. A refused or unreadable one is
        // removed and so is not offered at the next start.
        QCOMPARE(QFile::exists(win->Config.CycleStateFile()), resumed);
        QCOMPARE(Ini(), "[Misc]\nHide It=No\n");
        // A turn not taken up again goes into the record of turns as such.
        const std::vector<TurnRecord> recorded = ReadTurnLog(win->Config.TurnLogFile());
        // The comparison gives 1 or 0: a refusal leaves one record, while a state that was
        // dropped, or a turn that goes on, leaves none.
        QCOMPARE(recorded.size(), size_t(answer == IDNO));
        if (answer == IDNO) QCOMPARE(recorded[0].User + "|" + recorded[0].Ended, "Ben|not resumed");
        if (!resumed) return;
        // Ben's turn goes on with its 90 seconds: three ticks.
        QVERIFY(win->isMinimized());
        QCOMPARE(win->Cycle.Entry(), 2);
        QCOMPARE(win->Cycle.Round(), 1);
        QCOMPARE(win->Cycle.Status().MinutesLeft, 2);
        QCOMPARE(TicksToNotice(10), 3);
        // Round 1 of 2 ends with Ben, so the cycle goes on with Anna.
        QCOMPARE(notices.last(), "Time is up for Ben.|It is now the turn for Anna.");
    }

    // A schedule's name reaches nothing but its own place, and a resumed cycle has it as it was.
    void scheduleNameKeptExactly_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("settings lines") << QByteArray("Evening\n[Misc]\nHide It=Yes");
        // The length is given because the constructor would otherwise stop at the NUL and test
        // only the first three letters.
        QTest::newRow("NUL") << QByteArray("Eve\0ning", 8);
        QTest::newRow("blank and tab at the ends") << QByteArray(" Evening\t");
        QTest::newRow("CR, percent, equals") << QByteArray("50%=\r\n%41 ");
        QTest::newRow("placeholders") << QByteArray("Club %1 %2 100%");
    }
    void scheduleNameKeptExactly()
    {
        QFETCH(QByteArray, name);
        TurnClock::Clock::time_point now = TurnClock::Clock::now();
        win->Cycle.Now = [&] { return now; };
        // Moves the clock and the tick count together, as a real timer of thirty seconds would.
        const auto tick = [&] {
            now += std::chrono::seconds(30);
            win->Cycle.MyTimerTimer();
        };
        // Anna's 100 minutes outlast the 18 ticks, or 9 minutes, sent below, so no change of turn
        // adds to the files between the two measurements.
        Activate(Named(Sched({{"Anna", 100}, {"Ben", 5}}, 1), name.toStdString()));
        for (int i = 0; i < 10; ++i) tick();
        const qint64 kept = KeptBytes();
        for (int i = 0; i < 8; ++i) tick();
        // From tick 10 to tick 18 the time left goes from 5700000 to 5460000 ms. Both numbers keep
        // their count of digits, so rewriting them leaves the file size alone, and a difference
        // would mean that something is being added.
        QCOMPARE(KeptBytes(), kept); // nothing grows tick by tick
        Restart();
        // The first name carries a line that would switch hidden mode on if it got into the
        // settings as text; after the restart the setting must still be off.
        QVERIFY(!win->Config.Values.HideIt);
        QVERIFY(!Ini().contains("Hide It=Yes"));
        MsgBoxTesting::AnswerWith(IDYES);
        win->Controller->OfferResume();
        QCOMPARE(MsgBoxTesting::Log().size(), 1);
        // Compared up to the bracket, so the minutes left play no part. The name goes through
        // FromAnsi, as its stored bytes are not yet the text shown on the screen.
        QVERIFY2(MsgBoxTesting::Log().first().startsWith("Confirm|Resume the schedule " + FromAnsi(name.toStdString()) + " at Anna's turn ("),
                 qPrintable(MsgBoxTesting::Log().first()));
        QVERIFY(win->Cycle.Timer().isActive());
        win->close();
        // Nothing of the cycle is left behind in the settings.
        QCOMPARE(Ini().count('['), 1);
        QVERIFY(!Ini().contains("Hide It=Yes"));
    }

    // The resumed cycle runs the schedule that was activated, as it was then, whatever became of the file.
    void resumeRunsTheActivatedSchedule_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("an earlier schedule deleted") << "delete 0";
        QTest::newRow("its namesake deleted") << "delete 2";
        QTest::newRow("edited after activation") << "edit";
        QTest::newRow("schedule file removed") << "remove";
    }
    void resumeRunsTheActivatedSchedule()
    {
        QFETCH(QString, change);
        const TSchedRec running = Named(Sched({{"Anna", 10}, {"Ben", 5}}, 1), "Evening");
        // The activated schedule stands in the middle, with a namesake of other users after it.
        // Finding it again by index or by name could thus give the wrong users, which the notices
        // would show.
        Schedules({Named(Sched({{"Eve", 3}}, 1), "Other"), running, Named(Sched({{"Carl", 10}, {"Dora", 5}}, 1), "Evening")});
        win->LoadList();
        win->ui.MyList->setCurrentRow(1);
        win->ActSchedClick();
        AnswerAll();
        win->Cycle.MyTimerTimer();
        // Deleting record 0 moves the running schedule from index 1 to 0, and the namesake to the
        // index it had.
        if (change == "delete 0") SchedFile::DeleteARec(win->Config.SchedulesFile(), 0);
        if (change == "delete 2") SchedFile::DeleteARec(win->Config.SchedulesFile(), 2);
        // Index 1 overwrites the running schedule's record under the same name, with other users,
        // times and repeats.
        if (change == "edit") SchedFile::SaveList(nullptr, win->Config.SchedulesFile(), Named(Sched({{"Carl", 1}, {"Dora", 1}, {"Fred", 1}}, 3), "Evening"), 1);
        if (change == "remove") QFile::remove(win->Config.SchedulesFile());
        Restart();
        MsgBoxTesting::AnswerWith(IDYES);
        win->Controller->OfferResume();
        QCOMPARE(MsgBoxTesting::Log().size(), 1);
        QVERIFY2(MsgBoxTesting::Log().first().startsWith("Confirm|Resume the schedule Evening at Anna's turn ("), qPrintable(MsgBoxTesting::Log().first()));
        win->Controller->NextTurn();
        AnswerAll();
        QCOMPARE(notices.last(), "Time is up for Anna.|It is now the turn for Ben.");
        QCOMPARE(win->Cycle.Status().MinutesLeft, 5);
        // Five minutes are ten ticks, and the cycle then completes after one round. Carl's turns
        // or three rounds would point to the edited record.
        QCOMPARE(TicksToNotice(20), 10);
        QCOMPARE(notices.last(), "Time is up for Ben.|Rotapass has completed its cycle.");
    }

    // A turn of the longest stored length, extended, is kept with its time left and resumes.
    void longestTurnResumes()
    {
        // 65535 is the most a 16-bit minute field can hold. The extension brings the turn to 65540
        // minutes, so the time left must be kept in something wider than that field.
        Activate(Sched({{"Anna", 65535}, {"Ben", 1}}, 1));
        win->Controller->AddFiveMinutes();
        win->Cycle.MyTimerTimer();
        Restart();
        MsgBoxTesting::AnswerWith(IDYES);
        win->Controller->OfferResume();
        QCOMPARE(MsgBoxTesting::Log(), QStringList{"Confirm|Resume the schedule Test at Anna's turn (65540 minutes left)?"});
        QVERIFY(win->Cycle.Timer().isActive());
        QCOMPARE(win->Cycle.Status().MinutesLeft, 65540);
    }

    // The settings section that kept a running cycle before is removed, never read.
    void oldCycleSectionRemoved()
    {
        Schedules({Sched({{"Anna", 10}, {"Ben", 1}}, 2)});
        QFile ini(config.path() + "/ROTAPASS.INI");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Misc]\nHide It=No\n[Cycle]\nRecord=0\nName=Test\nEntry=2\nCycle=1\nSeconds Left=2147483647\n");
        ini.close();
        // The new window is the one that meets the old section. The check further down shows the
        // section gone and the rest of the file unchanged.
        Restart();
        MsgBoxTesting::AnswerWith(IDYES);
        win->Controller->OfferResume();
        QCOMPARE(MsgBoxTesting::Log(), QStringList());
        QCOMPARE(Ini(), "[Misc]\nHide It=No\n");
        QVERIFY(!win->Cycle.Timer().isActive());
    }

    // Closing stops the timer; a tick that was already on its way changes nothing.
    void timerStopsAtClose()
    {
        Activate(Sched({{"Anna", 1}, {"Ben", 1}}, 1));
        win->Cycle.MyTimerTimer();
        win->close();
        QVERIFY(!win->Cycle.Timer().isActive());
        // Sent by hand after the close. For Anna's one-minute turn this is the second tick, which
        // would have ended it, yet there is no new notice and the record keeps its one entry.
        win->Cycle.MyTimerTimer();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(ReadTurnLog(win->Config.TurnLogFile()).size(), size_t(1));
        QCOMPARE(ReadTurnLog(win->Config.TurnLogFile())[0].Ended, kEndedClosed);
    }

    // Follows a whole cycle: one minute takes two ticks and two minutes take four. The window
    // stays minimized between turns, and the last time-up closes it and writes the settings.
    void timelineOfTwoTurns()
    {
        Activate(Sched({{"Anna", 1}, {"Ben", 2}}, 1));
        QCOMPARE(notices, QStringList{"It is now the turn for Anna.|"});
        QVERIFY(win->Cycle.Timer().isActive());
        QVERIFY(win->isMinimized());
        QCOMPARE(TicksToNotice(10), 2);
        QCOMPARE(notices.last(), "Time is up for Anna.|It is now the turn for Ben.");
        QVERIFY(win->Cycle.Timer().isActive());
        QVERIFY(win->isMinimized());
        QCOMPARE(TicksToNotice(10), 4);
        QCOMPARE(notices.last(), "Time is up for Ben.|Rotapass has completed its cycle.");
        QVERIFY(!win->isVisible());
        QVERIFY(!win->Cycle.Timer().isActive());
        QVERIFY(win->Closed);
        QVERIFY2(Ini().contains("Last Schedule=0"), Ini().constData()); // closing wrote the settings
        const std::vector<TurnRecord> recorded = ReadTurnLog(win->Config.TurnLogFile());
        QCOMPARE(recorded.size(), size_t(2));
        QCOMPARE(recorded[0].User + " " + QString::number(recorded[0].Used) + " " + recorded[0].Ended, "Anna 1 time up");
        QCOMPARE(recorded[1].User + " " + QString::number(recorded[1].Used) + " " + recorded[1].Ended, "Ben 2 time up");
    }

    // Users whose limits keep them from the computer are passed over, each with a line on the notice.
    void usersPassedOverAreNamed()
    {
        QVERIFY(LimitsFile::Write(win->Config.LimitsFile(), {UserLimits{"Carl", 0, {}, {}}, UserLimits{"Anna", 1, {}, {}}}));
        // Carl may use 0 minutes a day, so he is passed over at once. Anna's only minute is used
        // up by her first turn, so from the second round on she is passed over too.
        Activate(Sched({{"Carl", 1}, {"Anna", 1}, {"Ben", 1}}, 0));
        QCOMPARE(TicksToNotice(2), 2);
        QCOMPARE(TicksToNotice(2), 2);
        QCOMPARE(notices, (QStringList{"It is now the turn for Anna.||Carl has no time left today.",
                                       "Time is up for Anna.|It is now the turn for Ben.",
                                       "Time is up for Ben.|It is now the turn for Ben.|Carl has no time left today.\n"
                                       "Anna has no time left today."}));
        // Ben has had one turn of a minute and is in his second when his limit becomes 2, so the
        // end of this turn uses it up and leaves no one.
        QVERIFY(LimitsFile::Write(win->Config.LimitsFile(), {UserLimits{"Carl", 0, {}, {}}, UserLimits{"Anna", 1, {}, {}},
                                                              UserLimits{"Ben", 2, {}, {}}}));
        // Hands the new limits to the running program directly, so that they count for the turn
        // already under way.
        win->Kept.SetLimits(LimitsFile::Read(win->Config.LimitsFile()));
        QCOMPARE(TicksToNotice(2), 2);
        // No one may go on: the cycle ends, the program stays in view for the owner.
        QCOMPARE(notices.last(), "Time is up for Ben.|No one may use the computer now.|Carl has no time left today.\n"
                                 "Anna has no time left today.\nBen has no time left today.");
        QVERIFY(!win->Cycle.Running());
        QVERIFY(win->isVisible() && !win->isMinimized());
        // Gives a close that is still waiting in the event queue the chance to run, so that the
        // check after it shows the window really stays.
        QTest::qWait(50);
        QVERIFY(win->isVisible());
    }

    // With no one left the session is locked; where nothing can lock it, the notice says so.
    void sessionLockedWhenNoOneIsLeft_data()
    {
        QTest::addColumn<bool>("lock");
        QTest::newRow("lock") << true;
        QTest::newRow("no lock") << false;
    }
    void sessionLockedWhenNoOneIsLeft()
    {
        QFETCH(bool, lock);
        win->Config.Values.LockSession = lock;
        QVERIFY(LimitsFile::Write(win->Config.LimitsFile(), {UserLimits{"Anna", 1, {}, {}}}));
        // Anna's daily minute ends with her first turn, and although the schedule repeats without
        // end there is no one to follow her.
        Activate(Sched({{"Anna", 1}}, 0));
        QString told;
        actions << [&](TShowChange* notice) {
            // There are no buses here: the answer that nothing locked comes at once.
            if (lock) QTRY_VERIFY(notice->ui.Line3->text().endsWith("The session could not be locked."));
            else QTest::qWait(100);
            told = notice->ui.Line3->text();
            notice->ui.OkButton->click();
        };
        QCOMPARE(TicksToNotice(2), 2);
        QCOMPARE(told, lock ? "Anna has no time left today.\nThe session could not be locked." : "Anna has no time left today.");
        QVERIFY(!win->Cycle.Running());
    }

    // The refusal comes as a message box, and neither a notice nor the timer follows. The window
    // stays in view so that another schedule can be chosen.
    void scheduleWithoutTurnsIsRefused()
    {
        MsgBoxTesting::AnswerWith(IDOK);
        Activate(Sched({}, 1));
        QCOMPARE(MsgBoxTesting::Log().size(), 1);
        QVERIFY(MsgBoxTesting::Log().first().startsWith("Error|This schedule has no turns."));
        QVERIFY(notices.isEmpty());
        QVERIFY(!win->Cycle.Timer().isActive());
        QVERIFY(win->isVisible() && !win->isMinimized());
    }

    // The second Activate replaces the schedule file, but Anna's turn goes on to its end from what
    // the cycle already holds.
    void emptyScheduleLeavesRunningCycleAlone()
    {
        Activate(Sched({{"Anna", 1}}, 1));
        MsgBoxTesting::AnswerWith(IDOK);
        Activate(Sched({}, 1));
        QCOMPARE(MsgBoxTesting::Log().size(), 1);
        QVERIFY(win->Cycle.Timer().isActive());
        QCOMPARE(TicksToNotice(10), 2);
        QCOMPARE(notices.last(), "Time is up for Anna.|Rotapass has completed its cycle.");
    }

    void turnEndsWhileActivationNoticeIsOpen()
    {
        QStringList insideActivation;
        // This action answers the activation notice and ends Anna's turn before closing it. The
        // time-up notice opens meanwhile and gets the plain click, as the queue is empty by then.
        actions << [&](TShowChange* activation) {
            QCOMPARE(TicksToNotice(10), 2); // opens above the activation notice
            insideActivation = notices;
            QVERIFY(win->isMinimized());
            QVERIFY(activation->isVisible());
            QCOMPARE(win->Cycle.Entry(), 2);
            activation->ui.OkButton->click();
        };
        Activate(Sched({{"Anna", 1}, {"Ben", 1}}, 1));
        QCOMPARE(insideActivation, (QStringList{"It is now the turn for Anna.|", "Time is up for Anna.|It is now the turn for Ben."}));
        // Returning from the activation must not start the cycle over: Ben is still the one whose
        // turn it is, and the next two ticks end his minute.
        QVERIFY(win->Cycle.Timer().isActive());
        QCOMPARE(win->Cycle.Entry(), 2);
        QCOMPARE(TicksToNotice(10), 2);
        QVERIFY(win->Closed);
    }

    void cycleCompletesWhileActivationNoticeIsOpen()
    {
        // Does not click Ok on the activation notice, so that only the closing of the main window
        // can end it.
        actions << [&](TShowChange*) { QCOMPARE(TicksToNotice(10), 2); };
        Activate(Sched({{"Anna", 1}}, 1));
        // Closing the window ended the activation notice too, and the timer was not started again.
        QVERIFY(win->Closed);
        QVERIFY(!win->Cycle.Timer().isActive());
    }

    void reactivationKeepsTheRunningPeriod()
    {
        Activate(Sched({{"Anna", 1}}, 1));
        // Lets part of the timer's period pass. A timer started again would show nearly the full
        // period afterwards, which is more than what was left here.
        QTest::qWait(150);
        const int left = win->Cycle.Timer().remainingTime();
        Activate(Sched({{"Ben", 2}}, 1));
        QCOMPARE(notices.last(), "It is now the turn for Ben.|");
        QVERIFY(win->Cycle.Timer().remainingTime() <= left);
        QCOMPARE(win->Cycle.Ticks(), 0);
        QCOMPARE(win->Cycle.Timer().timerType(), Qt::PreciseTimer);
    }

    void hiddenModeSwitchedDuringCycle()
    {
        Activate(Sched({{"Anna", 1}}, 0));
        QVERIFY(win->isMinimized());
        // Each call switches hidden mode over. The window follows at the next notice: it comes
        // back while the notice is up and is then hidden again.
        win->MenuHideClick();
        QCOMPARE(TicksToNotice(10), 2);
        QVERIFY(win->isHidden());
        // Brought back from hidden, the window reloads its list.
        TSchedRec other = Sched({{"Ben", 1}}, 1);
        // Added to the file behind the program's back. The count of 2 in the next notice can come
        // only from reading the file again.
        SchedFile::SaveList(nullptr, win->Config.SchedulesFile(), other, -1);
        actions << [&](TShowChange* notice) {
            QVERIFY(win->isVisible() && !win->isMinimized());
            QCOMPARE(win->ui.MyList->count(), 2);
            notice->ui.OkButton->click();
        };
        QCOMPARE(TicksToNotice(10), 2);
        QVERIFY(win->isHidden());
        // Hidden mode is off again, but the window stays hidden until the next notice, after which
        // it is minimized as at the start.
        win->MenuHideClick();
        actions << [&](TShowChange* notice) {
            QVERIFY(win->isVisible());
            notice->ui.OkButton->click();
        };
        QCOMPARE(TicksToNotice(10), 2);
        QVERIFY(win->isVisible() && win->isMinimized());
    }

    void soundOnWithoutAudio_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("muteServer");
        QTest::newRow("no TIMEUP.WAV: the chime, no sound server") << false << false;
        QTest::newRow("TIMEUP.WAV, no sound server") << true << false;
        QTest::newRow("TIMEUP.WAV, a sound server that never answers") << true << true;
    }
    // Nothing can be heard, so the notice does not wait for a ten-second sound: at once without a
    // server, and after a bounded wait when the server takes the connection and says nothing.
    void soundOnWithoutAudio()
    {
        QFETCH(bool, withFile);
        QFETCH(bool, muteServer);
        const QByteArray oldServer = qgetenv("PULSE_SERVER");
        // Kept besides the value, because a variable that is set but empty is not the same as one
        // that is not set, and the guard has to restore either.
        const bool hadServer = qEnvironmentVariableIsSet("PULSE_SERVER");
        const auto restore = qScopeGuard([&] {
            if (hadServer) qputenv("PULSE_SERVER", oldServer);
            else qunsetenv("PULSE_SERVER");
        });
        // Either a socket on which the mute server listens or a path where nothing is, so that
        // connecting fails at once.
        const QString socket = data->path() + (muteServer ? "/mute.sock" : "/no-server-here");
        MuteSoundServer mute(muteServer ? QFile::encodeName(socket) : QByteArray());
        QCOMPARE(mute.Listening(), muteServer);
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
        if (withFile) {
            QFile wave(win->Config.DataFolder + "/TIMEUP.WAV");
            QVERIFY(wave.open(QIODevice::WriteOnly));
            // In 8-bit WAVE data the samples are unsigned and 0x80 is the middle, hence silence.
            // At 8000 bytes a second, 80000 bytes last ten seconds.
            const QByteArray silence(10 * 8000, char(0x80)); // 10 s, 8 kHz, 8-bit mono
            QDataStream out(&wave);
            out.setByteOrder(QDataStream::LittleEndian);
            out.writeRawData("RIFF", 4);
            // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk, 8
            // for the data header and the samples, here 80036.
            out << quint32(36 + silence.size());
            out.writeRawData("WAVEfmt ", 8);
            // A format chunk of 16 bytes: PCM, one channel, 8000 samples and 8000 bytes a second,
            // one byte a frame, 8 bits a sample.
            out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
            out.writeRawData("data", 4);
            out << quint32(silence.size());
            out.writeRawData(silence.constData(), int(silence.size()));
        }
        // The file was closed at the end of the block above, so its length can be read back: 10000
        // ms, or -1 where there is no file.
        QCOMPARE(WaveDurationMs(win->Config.DataFolder + "/TIMEUP.WAV"), withFile ? 10000 : -1);
        MsgBoxTesting::AnswerWith(IDOK);
        Activate(Sched({{"Anna", 1}}, 1));
        // Switched on after the activation, so that the time-up measured below is the first notice
        // for which a sound is tried.
        win->Config.Values.UseSound = true;
        QElapsedTimer t;
        t.start();
        QCOMPARE(TicksToNotice(10), 2);
        // Both limits are far below the ten seconds of the file, so a notice that waited for the
        // whole sound would fail here.
        QVERIFY2(t.elapsed() < (muteServer ? 3000 : 1000), qPrintable(QString::number(t.elapsed())));
        QVERIFY(MsgBoxTesting::Log().isEmpty());
    }

    // The sound plays aside: the program goes on meanwhile (its timers, its windows), and
    // the notice follows when the sound has been heard.
    void soundNeverHoldsTheProgram()
    {
        QFile wave(win->Config.DataFolder + "/TIMEUP.WAV");
        QVERIFY(wave.open(QIODevice::WriteOnly));
        wave.close();
        // Atomic because the sound function sets it on another thread while the timer below reads
        // it on this one.
        std::atomic<bool> playing = false;
        // Stands in for playing with a sleep of one second, so the test needs no audio device and
        // the length is known.
        win->Controller->PlaySound = [&](const QString&) {
            playing = true;
            QThread::msleep(1000);
            playing = false;
        };
        Activate(Sched({{"Anna", 1}, {"Ben", 1}}, 1));
        win->Config.Values.UseSound = true;
        int turns = 0;
        QTimer loop;
        // Counts the timer's calls that fall within the sound. Were the sound played on this
        // thread, the loop could not run meanwhile and the count would stay at 0.
        connect(&loop, &QTimer::timeout, this, [&] { turns += playing ? 1 : 0; });
        loop.start(10);
        const qsizetype before = notices.size();
        // The two ticks are sent directly and not through TicksToNotice, whose AnswerAll would
        // wait for the notice, while the next check needs the time before it.
        win->Cycle.MyTimerTimer();
        win->Cycle.MyTimerTimer();
        QVERIFY(win->Cycle.AwaitingNotice());
        QTRY_VERIFY_WITH_TIMEOUT(notices.size() > before, 5000);
        QCOMPARE(notices.last(), "Time is up for Anna.|It is now the turn for Ben.");
        // A second at 10 ms allows about 100 calls; 30 are asked for, which leaves room for a slow
        // machine.
        QVERIFY2(turns >= 30, qPrintable(QString::number(turns)));
        QVERIFY(!playing);
        QVERIFY(win->Cycle.Timing());
    }

    void splashWithUserNamesClosesByItself()
    {
        // The existence of this file is what counts, not its content: with it the splash screen
        // runs its timer of 3 seconds and keeps Ok disabled.
        QFile names(win->Config.DataFolder + "/ROTAUSER.DAT");
        QVERIFY(names.open(QIODevice::WriteOnly)); // empty, but there
        names.close();
        TSplashScreen splash(win.get(), win->Config);
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash.MyTimer.isActive());
        QCOMPARE(splash.MyTimer.interval(), 3000);
        QVERIFY(!splash.ui.OkButton->isEnabled());
        splash.MyTimer.setInterval(10); // the same close, sooner
        QElapsedTimer t;
        t.start();
        splash.exec();
        QVERIFY(t.elapsed() < 2000);
        QVERIFY(splash.ui.OkButton->isHidden());
    }

    // The new data folder has no ROTAUSER.DAT, so no timer is started and the splash screen stays
    // until Ok is pressed; Escape does not close it.
    void splashOnFirstRunWaitsForOk()
    {
        TSplashScreen splash(win.get(), win->Config);
        QVERIFY(!splash.MyTimer.isActive());
        QTimer::singleShot(0, [&] {
            QVERIFY(splash.ui.OkButton->isVisible() && splash.ui.OkButton->isEnabled());
            QTest::keyClick(&splash, Qt::Key_Escape);
            QVERIFY(splash.isVisible());
            QTest::keyClick(splash.ui.OkButton, Qt::Key_Return);
        });
        splash.exec();
        QVERIFY(!splash.isVisible());
    }
};

// Creates the QApplication that the widgets need and runs the private slots in the order they are
// declared, with init and cleanup round each data row. The include that follows is needed because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestCycle)
#include "tst_cycle.moc"
