// The owner's windows on a shared server: Computers, with every computer's
// cycle live and the commands for one, and History of one computer or of all.
// Each computer is an engine of its own in this process, with its own folders,
// on a PostgreSQL server of the test's own.
#include "PostgresServer.h"
#include "ServerComputer.h"
#include "Schedules.h"
#include "app/CycleFiles.h"
#include "app/ServerCycle.h"
#include "app/ServerInit.h"
#include "app/ServerLink.h"
#include "app/TurnCycle.h"
#include "info/Computers.h"
#include "info/History.h"
#include "platform/Announce.h"
#include "store/Setup.h"
#include "store/TurnLog.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kWait = 15000; // far more than anything takes: a slow machine is no failure

struct Computer : ServerComputer {
    using ServerComputer::ServerComputer;
    QString User() const { return cycle.Running() ? cycle.Status().User : QString("(idle)"); }
};

QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

// A row of the table as it reads: its cells joined by "|".
QString RowText(const TComputers& w, int row)
{
    QStringList cells;
    for (int c = 0; c < TComputers::Columns; ++c) {
        const QTableWidgetItem* item = w.ui.Table->item(row, c);
        cells << (item ? item->text() : "(none)");
    }
    return cells.join('|');
}

QStringList TableText(const TComputers& w)
{
    QStringList rows;
    for (int r = 0; r < w.ui.Table->rowCount(); ++r) rows << RowText(w, r);
    return rows;
}

int RowOf(const TComputers& w, const QString& computer)
{
    for (int r = 0; r < w.ui.Table->rowCount(); ++r)
        if (w.ui.Table->item(r, TComputers::NameColumn)->text() == computer) return r;
    return -1;
}

ComputerRow Row(const QString& name, const QString& state, qint64 secondsLeft, bool offline = false)
{
    ComputerRow r;
    r.Name = name;
    r.Cycle.State = state;
    r.Cycle.SecondsLeft = secondsLeft;
    r.Cycle.Schedule = state == "idle" ? "" : "Evening";
    r.Cycle.User = state == "idle" ? "" : "Anna";
    r.Offline = offline;
    return r;
}

TurnRecord Turn(const QString& user, const QDateTime& start, qint64 minutes)
{
    TurnRecord r;
    r.Start = start;
    r.End = start.addSecs(60 * minutes);
    r.Schedule = "Evening";
    r.User = user;
    r.Planned = r.Used = minutes;
    r.Ended = kEndedTimeUp;
    return r;
}

const TSchedRec kThree = Schedule({{"Anna", 30}, {"Ben", 20}, {"Carl", 10}}, 1, "Evening");

}

class TestComputers : public QObject {
    Q_OBJECT
    PostgresServer pg;
    QStringList told; // what screen readers were told

    // The window on a's link, shown and filled with every computer's row.
    static void Open(TComputers& w, int rows)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w)); // keys and mnemonics go to the active window
        QTRY_COMPARE_WITH_TIMEOUT(w.ui.Table->rowCount(), rows, kWait);
    }
    static void Select(TComputers& w, const QString& computer)
    {
        const int row = RowOf(w, computer);
        QVERIFY(row >= 0);
        w.ui.Table->setCurrentCell(row, 0);
        QCOMPARE(w.SelectedRow(), row);
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QString failure;
        QVERIFY2(pg.Start(&failure), qPrintable(failure));
        QTemporaryDir seed;
        QString out;
        QCOMPARE(InitServer(pg.Conninfo(), Setup::InFolder(seed.path()), "seed", &out), 0);
        QCOMPARE(pg.Sql("CREATE ROLE owner1 LOGIN IN ROLE rotapass_owner; CREATE ROLE owner2 LOGIN IN ROLE rotapass_owner;"
                        "CREATE ROLE lab1 LOGIN IN ROLE rotapass_computer; CREATE ROLE lab2 LOGIN IN ROLE rotapass_computer; SELECT 'ok'"),
                 "ok");
        AnnounceTesting::Listen([this](QWidget* carrier) { told << carrier->accessibleName(); });
    }
    void init()
    {
        // Every test has the server's computers to itself.
        QCOMPARE(pg.Sql("DELETE FROM rotapass.commands; DELETE FROM rotapass.cycles; DELETE FROM rotapass.turns;"
                        "DELETE FROM rotapass.computers; SELECT 'ok'"),
                 "ok");
        told.clear();
    }
    void cleanupTestCase() { AnnounceTesting::Listen({}); }

    // How a row's state reads, a turn-over notice counting as running and an unknown state as idle.
    void states_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("shown");
        QTest::newRow("running") << "running" << false << "Running";
        QTest::newRow("notice") << "notice" << false << "Running";
        QTest::newRow("paused") << "paused" << false << "Paused";
        QTest::newRow("idle") << "idle" << false << "Idle";
        QTest::newRow("unknown") << "exploded" << false << "Idle";
        QTest::newRow("offline while running") << "running" << true << "Offline";
    }
    void states()
    {
        QFETCH(QString, state);
        QFETCH(bool, offline);
        QFETCH(QString, shown);
        QCOMPARE(TComputers::StateText(TComputers::StateOf(Row("x", state, 0, offline))), shown);
    }

    // Between the server's answers, a running computer's time counts down by the second, a paused
    // one's stands; Pause reads Continue for a paused computer; nothing for an idle or offline one.
    void countDownAndButtons()
    {
        QTemporaryDir dir;
        ServerLink link(Setup::InFolder(dir.path()), "host=/nonexistent", "desk", QuickServerTiming()); // never started: the rows are the test's
        TComputers w(nullptr, link);
        qint64 now = 1000000;
        w.SteadyMs = [&] { return now; };
        emit link.ComputersChanged({Row("a", "running", 125), Row("b", "paused", 125), Row("c", "idle", 0),
                                    Row("d", "running", 600, true), Row("e", "notice", 0)});
        QCOMPARE(TableText(w), (QStringList{"a|Evening|Anna|3 min|Running", "b|Evening|Anna|3 min|Paused", "c||||Idle", "d||||Offline",
                                            "e|Evening|Anna|0 min|Running"}));
        QCOMPARE(w.ui.Table->item(0, TComputers::TimeLeftColumn)->data(Qt::AccessibleTextRole).toString(), "3 minutes left");
        now += 4999;
        w.Tick();
        QCOMPARE(RowText(w, 0), "a|Evening|Anna|3 min|Running"); // a part of a third minute left
        now += 1;
        w.Tick();
        QCOMPARE(RowText(w, 0), "a|Evening|Anna|2 min|Running");
        QCOMPARE(RowText(w, 1), "b|Evening|Anna|3 min|Paused");
        now += 3600000;
        w.Tick();
        QCOMPARE(RowText(w, 0), "a|Evening|Anna|0 min|Running");

        const auto buttons = [&] {
            QString s;
            for (QPushButton* b : {w.ui.PauseButton, w.ui.NextTurnButton, w.ui.AddMinutesButton, w.ui.StopButton})
                s += b->isEnabled() ? "+" : "-";
            return w.ui.PauseButton->text() + " " + s;
        };
        QCOMPARE(w.SelectedRow(), 0); // the first, at once
        QCOMPARE(buttons(), "&Pause ++++");
        w.ui.Table->setCurrentCell(1, 0);
        QCOMPARE(buttons(), "&Continue ++++");
        QCOMPARE(AccessibleName(w.ui.PauseButton), "Continue");
        w.ui.Table->setCurrentCell(2, 0);
        QCOMPARE(buttons(), "&Pause ----");
        w.ui.Table->setCurrentCell(3, 0);
        QCOMPARE(buttons(), "&Pause ----");
        w.ui.Table->setCurrentCell(4, 0); // the computer answers for itself that the notice is up
        QCOMPARE(buttons(), "&Pause ++++");

        // The selection follows its computer through an update; one that went is no longer selected.
        w.ui.Table->setCurrentCell(1, 0);
        emit link.ComputersChanged({Row("0", "idle", 0), Row("a", "running", 60), Row("b", "running", 60)});
        QCOMPARE(w.SelectedRow(), 2);
        QCOMPARE(buttons(), "&Pause ++++");
        emit link.ComputersChanged({Row("0", "idle", 0), Row("a", "running", 60)});
        QCOMPARE(w.SelectedRow(), -1);
        QCOMPARE(buttons(), "&Pause ----");
    }

    // The rows come from the server and follow it while the window is open: running with its user
    // and time left, paused, idle, and offline once a computer's link is gone; none once it is closed.
    void rowsLive()
    {
        Computer a("a"), b("b"), c("c");
        a.Connect(pg.Conninfo("owner1"));
        b.Connect(pg.Conninfo("lab1"));
        c.Connect(pg.Conninfo("lab2"));
        QTRY_VERIFY_WITH_TIMEOUT(a.Online() && b.Online() && c.Online(), kWait);
        QVERIFY(a.cycle.Activate(kThree));
        QVERIFY(b.cycle.Activate(Schedule({{"Dora", 45}}, 1, "Morning")));
        b.cycle.Pause(b.cycle.Token());

        TComputers w(nullptr, *a.link);
        Open(w, 3);
        QTRY_COMPARE_WITH_TIMEOUT(TableText(w), (QStringList{"a|Evening|Anna|30 min|Running", "b|Morning|Dora|45 min|Paused", "c||||Idle"}),
                                  kWait);
        QVERIFY(c.cycle.Activate(kThree));
        QTRY_COMPARE_WITH_TIMEOUT(RowText(w, 2), "c|Evening|Anna|30 min|Running", kWait);
        c.Disconnect();
        QTRY_COMPARE_WITH_TIMEOUT(RowText(w, 2), "c||||Offline", kWait);
        QCOMPARE(RowText(w, 0), "a|Evening|Anna|30 min|Running");

        // Closed, the window no longer has the server asked; once the link has answered a question
        // asked after the close, no row sent before it is still on its way.
        w.close();
        QSignalSpy answered(a.link.get(), &ServerLink::TurnsAnswered);
        a.link->AskTurns(QDateTime::currentDateTime(), QDateTime::currentDateTime(), "a");
        QTRY_COMPARE_WITH_TIMEOUT(answered.count(), 1, kWait);
        QSignalSpy rows(a.link.get(), &ServerLink::ComputersChanged);
        QTest::qWait(1000); // three heartbeats, each of which would bring the rows
        QCOMPARE(rows.count(), 0);
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(rows.count() > 0, kWait);
    }

    // The window by keys alone, every control named for a screen reader: each command from its
    // button reaches the chosen computer once, and its answer is shown and told.
    void commandsByKeyboard()
    {
        Computer a("a"), b("b");
        a.Connect(pg.Conninfo("owner1"));
        b.Connect(pg.Conninfo("lab1"));
        QTRY_VERIFY_WITH_TIMEOUT(a.Online() && b.Online(), kWait);
        QVERIFY(b.cycle.Activate(kThree));
        QSignalSpy applied(b.tie, &ServerCycle::Applied);
        QSignalSpy appliedOnA(a.tie, &ServerCycle::Applied);

        TComputers w(nullptr, *a.link);
        QCOMPARE(w.windowTitle(), "Computers");
        Open(w, 2);
        QTRY_COMPARE_WITH_TIMEOUT(RowText(w, 1), "b|Evening|Anna|30 min|Running", kWait);
        QCOMPARE(AccessibleName(w.ui.Table), "Computers and their cycles");
        QCOMPARE(AccessibleName(w.ui.Status), w.ui.Status->text());
        QStringList names;
        for (QWidget* b : {w.ui.PauseButton, w.ui.NextTurnButton, w.ui.AddMinutesButton, w.ui.StopButton, w.ui.CloseButton})
            names << AccessibleName(b);
        QCOMPARE(names, (QStringList{"Pause", "Next Turn", "Add 5 Minutes", "Stop Cycle", "Close"}));

        // Alt+M to the table, Down to b, Tab to Pause, and Space.
        QTest::keyClick(&w, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(w.focusWidget(), w.ui.Table);
        QTest::keyClick(w.ui.Table, Qt::Key_Down);
        QCOMPARE(w.SelectedRow(), 1);
        QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.ui.PauseButton);
        QTest::keyClick(w.focusWidget(), Qt::Key_Space);
        QVERIFY(!w.ui.PauseButton->isEnabled()); // while it waits
        QCOMPARE(w.focusWidget(), w.ui.Table); // not on to Close, where Enter would close the window
        QTRY_COMPARE_WITH_TIMEOUT(w.ui.Status->text(), "Done: Paused.", kWait);
        QCOMPARE(told.last(), "Done: Paused.");
        QCOMPARE(AccessibleName(w.ui.Status), "Done: Paused.");
        QVERIFY(b.cycle.Paused());
        QTRY_COMPARE_WITH_TIMEOUT(w.ui.PauseButton->text(), "&Continue", kWait);
        QCOMPARE(w.focusWidget(), w.ui.PauseButton); // back where it was
        QTest::keyClick(w.focusWidget(), Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(w.ui.Status->text(), "Done: Continued.", kWait);
        QVERIFY(!b.cycle.Paused());
        QTRY_COMPARE_WITH_TIMEOUT(w.ui.PauseButton->text(), "&Pause", kWait);

        QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(w.ui.Status->text(), "Done: The next turn has begun.", kWait);
        QCOMPARE(b.User(), "Ben");
        QTRY_COMPARE_WITH_TIMEOUT(RowText(w, 1), "b|Evening|Ben|20 min|Running", kWait);

        QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(w.ui.Status->text(), "Done: 5 minutes added.", kWait);
        QTRY_COMPARE_WITH_TIMEOUT(RowText(w, 1), "b|Evening|Ben|25 min|Running", kWait);

        QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(w.ui.Status->text(), "Done: The cycle was stopped.", kWait);
        QVERIFY(!b.cycle.Running());
        QTRY_COMPARE_WITH_TIMEOUT(RowText(w, 1), "b||||Idle", kWait);
        QVERIFY(!w.ui.StopButton->isEnabled());

        // Once each, all on b.
        QStringList commands;
        for (const QList<QVariant>& s : applied) commands << s[0].value<ServerCommand>().Command + (s[1].toBool() ? "" : " (refused)");
        QCOMPARE(commands, (QStringList{"pause", "continue", "next-turn", "add-minutes", "stop"}));
        QCOMPARE(appliedOnA.count(), 0);
        QCOMPARE(told, (QStringList{"Done: Paused.", "Done: Continued.", "Done: The next turn has begun.", "Done: 5 minutes added.",
                                    "Done: The cycle was stopped."}));

        // Escape closes it.
        QTest::keyClick(w.focusWidget(), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    // Two owners press Next Turn at once, each for the turn they saw: the turn advances once, and
    // the second owner hears the computer's own answer.
    void twoOwnersAdvanceOneTurn()
    {
        Computer a("a"), d("d"), b("b");
        a.Connect(pg.Conninfo("owner1"));
        d.Connect(pg.Conninfo("owner2"));
        b.Connect(pg.Conninfo("lab1"));
        QTRY_VERIFY_WITH_TIMEOUT(a.Online() && d.Online() && b.Online(), kWait);
        QVERIFY(b.cycle.Activate(kThree));
        TComputers first(nullptr, *a.link), second(nullptr, *d.link);
        for (TComputers* w : {&first, &second}) {
            w->show();
            QTRY_COMPARE_WITH_TIMEOUT(w->ui.Table->rowCount(), 3, kWait);
            QTRY_COMPARE_WITH_TIMEOUT(RowText(*w, RowOf(*w, "b")), "b|Evening|Anna|30 min|Running", kWait);
            Select(*w, "b");
        }
        first.ui.NextTurnButton->click();
        second.ui.NextTurnButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!first.ui.Status->text().isEmpty() && !second.ui.Status->text().isEmpty(), kWait);
        QStringList answers{first.ui.Status->text(), second.ui.Status->text()};
        answers.sort(); // whichever came first
        QCOMPARE(answers, (QStringList{"Done: The next turn has begun.", "Not done: That turn has ended already."}));
        QCOMPARE(b.User(), "Ben");
    }

    // A computer gone from the server while its row still shows it running: the command is not done.
    void commandToAnOfflineComputer()
    {
        Computer a("a"), b("b");
        a.Connect(pg.Conninfo("owner1"));
        b.Connect(pg.Conninfo("lab1"));
        QTRY_VERIFY_WITH_TIMEOUT(a.Online() && b.Online(), kWait);
        QVERIFY(b.cycle.Activate(kThree));
        TComputers w(nullptr, *a.link);
        Open(w, 2);
        QTRY_COMPARE_WITH_TIMEOUT(RowText(w, 1), "b|Evening|Anna|30 min|Running", kWait);
        Select(w, "b");
        b.Disconnect();
        w.ui.PauseButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(w.ui.Status->text(), "Not done: The computer did not answer in time.", kWait);
        QCOMPARE(told, QStringList{"Not done: The computer did not answer in time."});
        QVERIFY(!b.cycle.Paused());
        QTRY_COMPARE_WITH_TIMEOUT(RowText(w, 1), "b||||Offline", kWait);
        QVERIFY(!w.ui.PauseButton->isEnabled());
    }

    // History of all computers together, of one other, and of this one from its own record; and of
    // this one alone, said so, while the server cannot be reached.
    void historyAcrossComputers()
    {
        Computer a("a"), b("b"), c("c");
        a.Connect(pg.Conninfo("owner1"));
        b.Connect(pg.Conninfo("lab1"));
        c.Connect(pg.Conninfo("lab2"));
        QTRY_VERIFY_WITH_TIMEOUT(a.Online() && b.Online() && c.Online(), kWait);
        const QDate today = QDate::currentDate();
        const QDateTime yesterday(today.addDays(-1), QTime(12, 0));
        const QDateTime before(today.addDays(-2), QTime(12, 0));
        const auto record = [](Computer& on, const TurnRecord& t) {
            QVERIFY(AppendTurnRecord(t, on.setup.TurnLogFile()));
            on.link->TurnRecorded();
        };
        record(a, Turn("Anna", yesterday, 30));
        record(b, Turn("Anna", yesterday.addSecs(3600), 15));
        record(b, Turn("Ben", before, 20));
        record(c, Turn("Carl", before, 10));
        record(c, Turn("Carl", QDateTime(today.addDays(-30), QTime(12, 0)), 99)); // long before the week
        QTRY_COMPARE_WITH_TIMEOUT(pg.Sql("SELECT count(*) FROM rotapass.turns"), "5", kWait);

        const auto week = [](const THistory& h) {
            QStringList rows;
            for (const UserWeek& u : h.Shown.Users)
                rows << QString("%1 %2 %3").arg(u.User).arg(u.Days[kHistoryDays - 3]).arg(u.Days[kHistoryDays - 2]);
            return rows;
        };
        THistory h(nullptr, a.setup.TurnLogFile(), today, {}, QTimeZone::systemTimeZone(), a.link.get());
        QVERIFY(h.ui.ComputerChoice->isVisibleTo(&h));
        QCOMPARE(h.ui.ComputerLabel->text(), "&Computer:");
        QCOMPARE(h.ui.ComputerLabel->buddy(), h.ui.ComputerChoice);
        QCOMPARE(h.ui.ComputerChoice->itemText(0), "All computers");
        h.show();
        QVERIFY(QTest::qWaitForWindowActive(&h));
        QTRY_VERIFY_WITH_TIMEOUT(h.Answered(), kWait);
        QCOMPARE(h.Computers(), (QStringList{"a", "b", "c"}));
        // The choice first by Tab, named for a screen reader, then the table and Close as before.
        QCOMPARE(h.focusWidget(), h.ui.ComputerChoice);
        QCOMPARE(h.ui.ComputerChoice->accessibleName(), "Computer"); // on Linux a screen reader has it from the label, its buddy
        QTest::keyClick(h.focusWidget(), Qt::Key_Tab);
        QCOMPARE(h.focusWidget(), h.ui.Table);
        QTest::keyClick(h.focusWidget(), Qt::Key_Tab);
        QCOMPARE(h.focusWidget(), h.ui.CloseButton);
        QCOMPARE(week(h), (QStringList{"Anna 0 45", "Ben 20 0", "Carl 10 0"}));
        QCOMPARE(h.ui.Table->verticalHeaderItem(0)->toolTip(), "Anna, on a, b");
        QVERIFY(h.ui.Note->isHidden());

        const auto choose = [&](const QString& computer) { h.ui.ComputerChoice->setCurrentIndex(h.ui.ComputerChoice->findText(computer)); };
        h.ui.ComputerChoice->setFocus();
        QTest::keyClick(h.ui.ComputerChoice, Qt::Key_Down);
        QTest::keyClick(h.ui.ComputerChoice, Qt::Key_Down);
        QCOMPARE(h.ui.ComputerChoice->currentText(), "b");
        QCOMPARE(week(h), (QStringList{"Anna 0 15", "Ben 20 0"}));
        QCOMPARE(h.ui.Table->verticalHeaderItem(0)->toolTip(), "Anna"); // as for one computer
        choose("a");
        QCOMPARE(week(h), QStringList{"Anna 0 30"});
        choose("c");
        QCOMPARE(week(h), QStringList{"Carl 10 0"});
        QCOMPARE(h.ui.Table->columnCount(), kHistoryDays + 2);

        // Without a link, as it always was: no choice, and no room kept for one.
        THistory plain(nullptr, a.setup.TurnLogFile(), today);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QVERIFY(!plain.ui.ComputerChoice->isVisible() && !plain.ui.ComputerLabel->isVisible());
        QCOMPARE(plain.ui.Caption->y(), plain.layout()->contentsMargins().top());
        QCOMPARE(week(plain), QStringList{"Anna 0 30"});

        // A turn of this computer that has not reached the server is in its view all the same.
        QVERIFY(AppendTurnRecord(Turn("Dora", yesterday, 7), a.setup.TurnLogFile()));
        Computer away("a");
        away.Connect("host=/nonexistent/socket connect_timeout=1");
        THistory alone(nullptr, a.setup.TurnLogFile(), today, {}, QTimeZone::systemTimeZone(), away.link.get());
        QTRY_VERIFY_WITH_TIMEOUT(alone.Answered(), kWait);
        QCOMPARE(alone.Computers(), QStringList{"a"});
        QCOMPARE(week(alone), (QStringList{"Anna 0 30", "Dora 0 7"}));
        QCOMPARE(alone.ui.Note->text(), "The server cannot be reached: only this computer's turns are shown.");
    }
};

QTEST_MAIN(TestComputers)
#include "tst_computers.moc"
