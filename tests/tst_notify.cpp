#include "FakeNotifications.h"
#include "editors/SchedSave.h"
#include "TestSupport.h"
#include "app/ShowIt.h"
#include "app/TrayStatus.h"
#include "app/WarningBanner.h"
#include "app/CycleController.h"
#include "app/main.h"
#include "platform/Announce.h"
#include "platform/DesktopNotification.h"
#include "platform/WorkArea.h"
#include "store/Common.h"
#include "store/SchedFile.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

// Runs on a private session bus (tests/dbus/with-session-bus.sh) with a stand-in
// for the desktop's notification service; one case runs without any bus.
class TestNotify : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    std::unique_ptr<FakeNotifications> service;

    void StartService(FakeNotifications::Answer answer)
    {
        service = std::make_unique<FakeNotifications>();
        // Set before registering, so that the first call to arrive already gets the wanted answer.
        service->answer = answer;
        QVERIFY(service->Register("service"));
    }
    // Does nothing if no service was started. The name, the object and the connection go before
    // the object is deleted, so the bus has no way left to reach it.
    void StopService()
    {
        if (!service) return;
        QDBusConnection bus("service");
        bus.unregisterService("org.freedesktop.Notifications");
        bus.unregisterObject("/org/freedesktop/Notifications");
        QDBusConnection::disconnectFromBus("service");
        service.reset();
    }

    // Every call sent so far on the session bus has reached the service: the bus keeps their order.
    bool Synced()
    {
        // Goes to the same service over the same connection as the notices, so its reply means
        // that the notices sent before it have been delivered.
        const QDBusMessage ping = QDBusMessage::createMethodCall(
            "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "GetCapabilities");
        QDBusPendingCallWatcher watcher(QDBusConnection::sessionBus().asyncCall(ping));
        QSignalSpy done(&watcher, &QDBusPendingCallWatcher::finished);
        return done.wait() && !watcher.isError();
    }

    // One "summary|body" entry for each call, in order of arrival.
    QStringList Received() const
    {
        QStringList texts;
        for (const auto& c : service->calls) texts << c.summary + "|" + c.body;
        return texts;
    }

    // The bus daemon reads its service files again, which makes it notice one that was just added
    // or removed. True only if the daemon confirmed it.
    static bool ReloadBus()
    {
        return QDBusConnection::sessionBus().interface()->call("ReloadConfig").type() == QDBusMessage::ReplyMessage;
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setApplicationName("Rotapass 97");
        // answerDecides expects this name back as the notification's icon and its desktop-entry
        // hint, and the application name above as its sender.
        QGuiApplication::setDesktopFileName("com.example.Rotapass97");
    }
    void cleanup()
    {
        StopService();
    }

    // Sending never waits; the service's answer alone decides whether the notice was given.
    void answerDecides_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("bus");
        QTest::addColumn<bool>("shown");
        QTest::newRow("service answers") << true << int(FakeNotifications::Id) << true << true;
        QTest::newRow("no service") << false << 0 << true << false;
        QTest::newRow("service refuses") << true << int(FakeNotifications::Error) << true << false;
        QTest::newRow("service never answers") << true << int(FakeNotifications::Never) << true << false;
        QTest::newRow("no bus") << false << 0 << false << false;
    }
    void answerDecides()
    {
        QFETCH(bool, running);
        QFETCH(int, answer);
        QFETCH(bool, bus);
        QFETCH(bool, shown);
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "runs under tests/dbus/with-session-bus.sh");
        if (running) StartService(FakeNotifications::Answer(answer));
        // No socket exists at this path, so the connection is never made. Send must cope with that
        // and still report Unanswered later.
        DesktopNotification notice(bus ? QDBusConnection::sessionBus()
                                       : QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "nowhere"),
                                   nullptr);
        // Shortened so that the row in which the service stays silent ends well within the time
        // QTRY_VERIFY allows.
        notice.ReplyTimeoutMs = 300;
        QSignalSpy shownSpy(&notice, &DesktopNotification::Shown);
        QSignalSpy unanswered(&notice, &DesktopNotification::Unanswered);
        notice.Send("Anna: 1 minute left", "Turn 1 of 2, round 1");
        QVERIFY(shownSpy.isEmpty() && unanswered.isEmpty()); // the answer comes later
        QTRY_VERIFY(!shownSpy.isEmpty() || !unanswered.isEmpty());
        QCOMPARE(shownSpy.size(), int(shown));
        // The signal carries both texts back, so that the receiver can show them in another way
        // without having kept them.
        if (!shown)
            QCOMPARE(unanswered.takeFirst(), QVariantList({"Anna: 1 minute left", "Turn 1 of 2, round 1"}));
        // Holds for a refusing or silent service too: exactly one call arrives, so a failure is
        // not followed by a second try.
        if (running) {
            QCOMPARE(service->calls.size(), 1);
            const FakeNotifications::Call& c = service->calls[0];
            QCOMPARE(c.app, "Rotapass 97");
            // 0 means a new notification that replaces no earlier one; the timeout of -1 below
            // leaves the display time to the service.
            QCOMPARE(c.replaces, 0u);
            QCOMPARE(c.icon, "com.example.Rotapass97");
            QCOMPARE(c.summary, "Anna: 1 minute left");
            QCOMPARE(c.body, "Turn 1 of 2, round 1");
            QVERIFY(c.actions.isEmpty());
            QCOMPARE(c.hints.value("desktop-entry"), "com.example.Rotapass97");
            QCOMPARE(c.timeout, -1);
        }
        if (!bus) QDBusConnection::disconnectFromBus("nowhere");
    }

    // A service that is not running but that the bus can start (as most desktops ship theirs) is used.
    void serviceStartedOnDemand()
    {
        const QString services = qEnvironmentVariable("ROTAPASS_TEST_SERVICES");
        QVERIFY2(!services.isEmpty(), "runs under tests/dbus/with-session-bus.sh");
        QTemporaryDir dir;
        const QString record = dir.filePath("record");
        QFile file(services + "/org.freedesktop.Notifications.service");
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Tells the bus which program to start for the name and passes it the path of the record
        // file, through which that separate process reports what it received.
        file.write(QString("[D-BUS Service]\nName=org.freedesktop.Notifications\nExec=\"%1\" \"%2\"\n")
                       .arg(NOTIFY_SERVER_EXE, record)
                       .toUtf8());
        file.close();
        // Also runs when a check below fails. Without it the bus could start this program in later
        // tests that expect no service.
        const auto remove = qScopeGuard([&] {
            file.remove();
            ReloadBus();
        });
        QVERIFY(ReloadBus());
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        // Makes sure that the name is free, so that whatever answers below was started by the bus
        // on demand.
        QVERIFY(!bus->isServiceRegistered("org.freedesktop.Notifications"));

        DesktopNotification notice;
        QSignalSpy shown(&notice, &DesktopNotification::Shown);
        QSignalSpy unanswered(&notice, &DesktopNotification::Unanswered);
        notice.Send("Anna: 1 minute left", "Turn 1 of 2, round 1");
        // Longer than the usual wait, because the bus first has to start a process before it can
        // pass on the call.
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty() || !unanswered.isEmpty(), 10000);
        QCOMPARE(shown.size(), 1);
        QFile got(record);
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(got.readAll(), "Anna: 1 minute left|Turn 1 of 2, round 1\n");
        QTRY_VERIFY(!bus->isServiceRegistered("org.freedesktop.Notifications")); // it has ended
    }

    // The warning a minute before the end reaches the service in minimising mode, also where the
    // desktop has no tray (as here); in hidden mode, or when switched off, there is none.
    void warningBeforeTurnEnds_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("warn");
        QTest::addColumn<QStringList>("received");
        QTest::newRow("minimising") << false << true << QStringList{"Anna: 1 minute left|Turn 1 of 2, round 1 of 1"};
        QTest::newRow("hidden") << true << true << QStringList();
        QTest::newRow("switched off") << false << false << QStringList();
    }
    void warningBeforeTurnEnds()
    {
        QFETCH(bool, hidden);
        QFETCH(bool, warn);
        QFETCH(QStringList, received);
        StartService(FakeNotifications::Id);
        QTemporaryDir data;
        QTimer answer; // answers every notice at once
        // The notice at the start of a turn waits for its OK button, which would hold up
        // ActSchedClick for good. The timer goes on firing meanwhile and presses it, looking every
        // 10 ms and passing over notices that are not visible.
        connect(&answer, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* n = qobject_cast<TShowChange*>(w); n && n->isVisible()) n->ui.OkButton->click();
        });
        answer.start(10);
        {
            TMainWin win;
            win.Config.DataFolder = data.path();
            win.FirstActivate = false;
            win.show();
            win.Config.Values.UseSound = false;
            win.Config.Values.HideIt = hidden;
            win.Config.Values.WarnIt = warn;
            SchedFile::SaveList(nullptr, win.Config.SchedulesFile(), AnnaThenBen("Evening", 3, 3), -1);
            // The schedule was saved after the window had filled its list, so the list must be
            // loaded again before row 0 can be selected.
            win.LoadList();
            win.ui.MyList->setCurrentRow(0);
            win.ActSchedClick();
            // Confirms the setting of this test: with no tray, the notification is expected to
            // arrive all the same.
            QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
            while (win.Cycle.Ticks() < TurnCycle::WarningTick(3)) win.Cycle.MyTimerTimer();
            // Needed most where nothing is expected: without it, an empty list could just mean
            // that a notice was still on its way.
            QVERIFY(Synced());
            QCOMPARE(Received(), received);
            win.close();
        }
        // The window went at the end of the inner block; what is left must go too before the timer
        // and the data folder do.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // Where a screen reader listens, the warning is told to it by the program itself whatever the
    // desktop does with it: its own banner shows beside the notification, once. Without one, the
    // banner stands in only where no service took the notification (and no tray shows a balloon).
    void warningToldToScreenReaders_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("listens");
        QTest::addColumn<bool>("banner");
        QTest::newRow("service, screen reader") << int(FakeNotifications::Id) << true << true;
        QTest::newRow("service") << int(FakeNotifications::Id) << false << false;
        QTest::newRow("service refuses, screen reader") << int(FakeNotifications::Error) << true << true;
        QTest::newRow("service refuses") << int(FakeNotifications::Error) << false << true;
    }
    void warningToldToScreenReaders()
    {
        QFETCH(int, answer);
        QFETCH(bool, listens);
        QFETCH(bool, banner);
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "runs under tests/dbus/with-session-bus.sh");
        StartService(FakeNotifications::Answer(answer));
        AnnounceTesting::AssumeScreenReader(listens);
        QStringList told;
        AnnounceTesting::Listen([&](QWidget* carrier) { told << carrier->accessibleName(); });
        // The callback refers to told, a local variable, so it has to be removed however the test
        // ends. Declared after told, the guard runs before told is destroyed.
        const auto reset = qScopeGuard([] {
            AnnounceTesting::Listen({});
            AnnounceTesting::ResetScreenReader();
        });
        TrayStatus tray([] { return AnnasFirstTurn(); });
        tray.SetVisible(true);
        QSignalSpy shown(tray.Notices, &DesktopNotification::Shown);
        QSignalSpy unanswered(tray.Notices, &DesktopNotification::Unanswered);
        tray.Notify("Anna: 1 minute left");
        // Exactly one of the two signals, once: a notice cannot be both shown and unanswered.
        QTRY_VERIFY(shown.size() + unanswered.size() == 1);
        QCOMPARE(shown.size(), int(answer == FakeNotifications::Id));
        QCOMPARE(service->calls.size(), 1);
        // The pointer is tested first because the banner may not have been made at all.
        QCOMPARE(tray.Banner && tray.Banner->isVisible(), banner);
        QCOMPARE(told, banner ? QStringList{"Anna: 1 minute left. Turn 1 of 2, round 1 of 1"} : QStringList());
        if (!banner) return;
        QCOMPARE(tray.Banner->Body->text(), "Turn 1 of 2, round 1 of 1");
        // Beside a notification, which services put in the top right corner, it keeps to the bottom right.
        const QRect area = PrimaryWorkArea(), at = tray.Banner->frameGeometry();
        QVERIFY(area.contains(at));
        // y grows downwards, so a larger centre means the lower half. The banner must sit there
        // when the service took the notice and in the upper half when it refused.
        QCOMPARE(at.center().y() > area.center().y(), answer == FakeNotifications::Id);
    }

    // With neither a session bus nor a tray the warning is the program's own banner: in the work
    // area, above, taking no focus, told to screen readers; nothing waits for it.
    // tst_notify_nobus runs this with the session bus pointing nowhere.
    void withoutBusOrTray()
    {
        if (QDBusConnection::sessionBus().isConnected()) QSKIP("needs the session bus pointing nowhere (tst_notify_nobus)");
        // Called with 0, the turn text ends in "round 1", without the "of 1" that the default
        // gives in warningToldToScreenReaders.
        TrayStatus tray([] { return AnnasFirstTurn(0); });
        tray.SetVisible(true);
        // Asking for the tray icon is not enough: without a tray it must report itself as not
        // visible.
        QVERIFY(!tray.IsVisible());
        QSignalSpy unanswered(tray.Notices, &DesktopNotification::Unanswered);
        tray.Notify("Anna: 1 minute left");
        QVERIFY(unanswered.isEmpty()); // returned before any answer
        QStringList told;
        // Early enough although Notify has returned: the banner waits for the Unanswered signal,
        // and that comes only once the event loop runs in wait() below.
        AnnounceTesting::Listen([&](QWidget* carrier) { told << carrier->accessibleName(); });
        const auto stop = qScopeGuard([] { AnnounceTesting::Listen({}); });
        QVERIFY(unanswered.wait());
        QCOMPARE(unanswered.takeFirst(), QVariantList({"Anna: 1 minute left", "Turn 1 of 2, round 1"}));

        WarningBanner* banner = tray.Banner;
        // Checked without retrying, so the banner has to be up by the time the signal has been
        // handled.
        QVERIFY(banner && banner->isVisible());
        QCOMPARE(banner->Summary->text(), "Anna: 1 minute left");
        QCOMPARE(banner->Body->text(), "Turn 1 of 2, round 1");
        QCOMPARE(told, QStringList{"Anna: 1 minute left. Turn 1 of 2, round 1"});
        QVERIFY(banner->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(banner->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        QVERIFY(PrimaryWorkArea().contains(banner->frameGeometry()));
        QVERIFY(banner->testAttribute(Qt::WA_ShowWithoutActivating));
        // Cuts the display time to 50 ms and starts it afresh, so the test sees the banner hide
        // itself without waiting out its normal time.
        banner->Shown.setInterval(50);
        banner->Shown.start();
        QTRY_VERIFY(!banner->isVisible());
    }
};

QTEST_MAIN(TestNotify)
#include "tst_notify.moc"
