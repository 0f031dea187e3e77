#include "FakeSessionLock.h"
#include "platform/SessionLock.h"

#include <QDBusPendingCallWatcher>
#include <QtTest>

// Runs on a private session bus and a private system bus (tests/dbus/with-session-bus.sh
// --system-bus) with stand-ins for logind and the screen saver.
class TestSessionLock : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeLogind> logind;
    std::unique_ptr<FakeScreenSaver> saver;

    static QString OwnPid() { return QString::number(QCoreApplication::applicationPid()); }

    // logind with this process in session 2, unless it knows no session; its Lock or its
    // manager refusing or never answering.
    void StartLogind(const QString& how)
    {
        logind = std::make_unique<FakeLogind>();
        if (how != "no session") logind->sessions[OwnPid()] = "2";
        if (how == "refuses") logind->objects.answer = LockAnswer::Refuses;
        if (how == "Lock never answers") logind->objects.answer = LockAnswer::Never;
        if (how == "manager never answers") logind->answers = false;
        QVERIFY(logind->Register("logind"));
    }
    // The screen saver at its usual path, or only at /ScreenSaver; refusing or never answering.
    void StartSaver(const QString& how)
    {
        saver = std::make_unique<FakeScreenSaver>();
        if (how == "/ScreenSaver") saver->path = how;
        if (how == "refuses") saver->answer = LockAnswer::Refuses;
        if (how == "never answers") saver->answer = LockAnswer::Never;
        QVERIFY(saver->Register("saver"));
    }
    void StopServices()
    {
        if (logind) {
            QDBusConnection("logind").unregisterService("org.freedesktop.login1");
            QDBusConnection::disconnectFromBus("logind");
            logind.reset();
        }
        if (saver) {
            QDBusConnection("saver").unregisterService("org.freedesktop.ScreenSaver");
            QDBusConnection::disconnectFromBus("saver");
            saver.reset();
        }
    }

    // Every call sent so far on either bus has reached the stand-ins: a bus keeps the order of a connection's calls.
    bool Synced()
    {
        const auto ping = [](const QDBusConnection& bus, const QString& service, const QString& path, const QString& interface) {
            QDBusPendingCallWatcher watcher(bus.asyncCall(QDBusMessage::createMethodCall(service, path, interface, "Sync")));
            QSignalSpy done(&watcher, &QDBusPendingCallWatcher::finished);
            return done.wait() && !watcher.isError();
        };
        return (!logind || ping(QDBusConnection::systemBus(), "org.freedesktop.login1", "/org/freedesktop/login1",
                                "org.freedesktop.login1.Manager"))
            && (!saver || ping(QDBusConnection::sessionBus(), "org.freedesktop.ScreenSaver", saver->path,
                               "org.freedesktop.ScreenSaver"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::systemBus().isConnected() && QDBusConnection::sessionBus().isConnected(),
                 "runs under tests/dbus/with-session-bus.sh --system-bus");
    }
    void init()
    {
        qunsetenv("XDG_SESSION_ID");
    }
    void cleanup()
    {
        StopServices();
    }

    // logind first; the screen saver only where logind is missing, refuses or stays silent;
    // false when neither locks. Calls that are never answered are given up after the timeout.
    void lockOutcome_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("screenSaver");
        QTest::addColumn<QString>("buses");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QStringList>("loginCalls");
        QTest::addColumn<QStringList>("saverCalls");
        const QString absent = "absent", locks = "locks", both = "both";
        const QStringList found{"GetSessionByPID", "Lock 2"}, none;
        const QStringList saved{"Lock /org/freedesktop/ScreenSaver"};
        QTest::newRow("logind locks") << locks << locks << both << true << found << none;
        QTest::newRow("logind absent") << absent << locks << both << true << none << saved;
        QTest::newRow("logind refuses") << "refuses" << locks << both << true << found << saved;
        QTest::newRow("logind knows no session")
            << "no session" << locks << both << true << QStringList{"GetSessionByPID", "GetSession auto"} << saved;
        QTest::newRow("logind's Lock never answers") << "Lock never answers" << locks << both << true << found << saved;
        // A logind that does not answer is not asked again another way.
        QTest::newRow("logind's manager never answers")
            << "manager never answers" << locks << both << true << QStringList{"GetSessionByPID"} << saved;
        QTest::newRow("screen saver at /ScreenSaver") << absent << "/ScreenSaver" << both << true << none
                                                       << QStringList{"Lock /ScreenSaver"};
        QTest::newRow("screen saver refuses") << absent << "refuses" << both << false << none << saved;
        QTest::newRow("neither there") << absent << absent << both << false << none << none;
        QTest::newRow("both refuse") << "refuses" << "refuses" << both << false << found << saved;
        QTest::newRow("screen saver never answers") << "refuses" << "never answers" << both << false << found << saved;
        QTest::newRow("no system bus") << locks << locks << "session only" << true << none << saved;
        QTest::newRow("no bus") << locks << locks << "none" << false << none << none;
    }
    void lockOutcome()
    {
        QFETCH(QString, login);
        QFETCH(QString, screenSaver);
        QFETCH(QString, buses);
        QFETCH(bool, locked);
        if (login != "absent") StartLogind(login);
        if (screenSaver != "absent") StartSaver(screenSaver);
        const QDBusConnection nowhere = QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "nowhere");
        const auto away = qScopeGuard([] { QDBusConnection::disconnectFromBus("nowhere"); });
        QObject context;
        QList<bool> results;
        LockSession(buses == "both" ? QDBusConnection::systemBus() : nowhere,
                    buses == "none" ? nowhere : QDBusConnection::sessionBus(), 500, &context,
                    [&](bool done) { results << done; });
        QVERIFY(results.isEmpty()); // the answer comes later
        QTRY_VERIFY(!results.isEmpty());
        QVERIFY(Synced());
        QCOMPARE(results, QList<bool>{locked});
        QTEST(logind ? logind->calls : QStringList(), "loginCalls");
        QTEST(saver ? saver->calls : QStringList(), "saverCalls");
    }

    // The session this process runs in; outside one (as GNOME starts programs), the one its
    // environment names; failing that, the account's graphical session ("auto").
    void findsOwnSession_data()
    {
        QTest::addColumn<QStringList>("known"); // logind's sessions, "pid" standing for this process
        QTest::addColumn<QString>("id");        // XDG_SESSION_ID
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("in its session") << QStringList{"pid=2", "c3=c3", "auto=4"} << "c3"
                                        << QStringList{"GetSessionByPID", "Lock 2"};
        QTest::newRow("outside, named by its environment")
            << QStringList{"c3=c3", "auto=4"} << "c3" << QStringList{"GetSessionByPID", "GetSession c3", "Lock c3"};
        QTest::newRow("outside, environment out of date")
            << QStringList{"auto=4"} << "c3" << QStringList{"GetSessionByPID", "GetSession c3", "GetSession auto", "Lock 4"};
        QTest::newRow("outside, no id in its environment")
            << QStringList{"auto=4"} << "" << QStringList{"GetSessionByPID", "GetSession auto", "Lock 4"};
    }
    void findsOwnSession()
    {
        QFETCH(QStringList, known);
        QFETCH(QString, id);
        logind = std::make_unique<FakeLogind>();
        for (const QString& k : known) logind->sessions[k.startsWith("pid=") ? OwnPid() : k.section('=', 0, 0)] = k.section('=', 1);
        QVERIFY(logind->Register("logind"));
        StartSaver("locks");
        if (!id.isEmpty()) qputenv("XDG_SESSION_ID", id.toUtf8());
        QObject context;
        QList<bool> results;
        LockSession(&context, [&](bool done) { results << done; });
        QTRY_VERIFY(!results.isEmpty());
        QVERIFY(Synced());
        QCOMPARE(results, QList<bool>{true});
        QTEST(logind->calls, "calls");
        QVERIFY(saver->calls.isEmpty());
    }

    // Once the caller is gone nothing is called back and nothing more is asked.
    void nothingAfterContextGone()
    {
        StartLogind("locks");
        StartSaver("locks");
        int called = 0;
        {
            QObject context;
            LockSession(&context, [&](bool) { ++called; });
        }
        // Twice: logind's answer has come back, and whatever it would have led to has been sent.
        QVERIFY(Synced());
        QVERIFY(Synced());
        QCOMPARE(logind->calls, QStringList{"GetSessionByPID"});
        QVERIFY(saver->calls.isEmpty());
        QCOMPARE(called, 0);
    }
};

QTEST_MAIN(TestSessionLock)
#include "tst_sessionlock.moc"
