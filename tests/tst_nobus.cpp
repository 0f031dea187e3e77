// The real program in a session without a bus (no address, no bus socket): nothing in it,
// Qt's menu bar and accessibility included, launches one that outlives it, and a screen
// reader's bus named on the root window is still found. Run on a private X server with a
// window manager (tests/x11/with-window-manager.sh); the X server is what lets a bus be
// launched at all.
#include "platform/X11.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <unistd.h>
#include <xcb/xcb.h>

class TestNoBus : public QObject {
    Q_OBJECT

    // The processes whose environment holds the line mark.
    static QList<pid_t> Marked(const QByteArray& mark)
    {
        QList<pid_t> found;
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool number = false;
            const pid_t pid = pid_t(entry.toInt(&number));
            if (!number || pid == ::getpid()) continue;
            QFile environ("/proc/" + entry + "/environ");
            if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(mark)) found << pid;
        }
        return found;
    }

    // The window manager manages a window of the process.
    static bool Managed(qint64 pid)
    {
        for (const uint32_t window : X11::Property32(X11::Root(), "_NET_CLIENT_LIST"))
            if (X11::Property32(window, "_NET_WM_PID").value(0) == uint32_t(pid)) return true;
        return false;
    }

    static void SetRootText(const char* name, const QByteArray& text)
    {
        auto* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        if (text.isEmpty()) xcb_delete_property(c, X11::Root(), X11::Atom(name));
        else X11::SetPropertyText(X11::Root(), name, "STRING", text);
        X11::Flush();
    }

    // Starts the program with no session bus, folders of its own and the mark in its
    // environment; returns once its main window is managed.
    void Start(QProcess& program, const QTemporaryDir& run, const QByteArray& mark)
    {
        for (const char* dir : {"config", "data", "state", "runtime"}) QVERIFY(QDir(run.path()).mkdir(dir));
        QVERIFY(QFile::setPermissions(run.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.remove("AT_SPI_BUS_ADDRESS");
        env.insert("HOME", run.path()); // where a launched bus would note its address
        env.insert("XDG_CONFIG_HOME", run.path() + "/config");
        env.insert("XDG_DATA_HOME", run.path() + "/data");
        env.insert("XDG_STATE_HOME", run.path() + "/state");
        env.insert("XDG_RUNTIME_DIR", run.path() + "/runtime");
        env.insert(QString::fromLatin1(mark.left(mark.indexOf('='))), QString::fromLocal8Bit(mark.mid(mark.indexOf('=') + 1)));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(ROTAPASS_EXE, {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(Managed(program.processId()), 20000);
    }

    static void End(QProcess& program)
    {
        QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(X11::Available(), "needs an X server: run under tests/x11/with-window-manager.sh");
    }

    // With dbus-launch installed, any reach for the session bus would launch one, which stays.
    void endsLeavingNoBus()
    {
        if (QStandardPaths::findExecutable("dbus-launch").isEmpty()) QSKIP("dbus-launch missing: no bus can be launched here");
        SetRootText("AT_SPI_BUS", {});
        QTemporaryDir run;
        const QByteArray mark = "ROTAPASS_NOBUS_RUN=" + QFile::encodeName(run.path());
        QProcess program;
        Start(program, run, mark);
        End(program);
        const QList<pid_t> left = Marked(mark);
        for (const pid_t pid : left) ::kill(pid, SIGKILL);
        QVERIFY2(left.isEmpty(), qPrintable(QString("%1 process(es) left, as dbus-launch leaves a bus").arg(left.size())));
        QVERIFY(!QDir(run.path() + "/.dbus").exists());
    }

    // The program connects to the bus the root window names: the test's own bus stands in for it.
    void findsTheAccessibilityBusOnTheRootWindow()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) QSKIP("no bus of the test's own to stand in for a screen reader's");
        SetRootText("AT_SPI_BUS", qgetenv("DBUS_SESSION_BUS_ADDRESS"));
        const auto unset = qScopeGuard([] { SetRootText("AT_SPI_BUS", {}); });
        QTemporaryDir run;
        QProcess program;
        Start(program, run, "ROTAPASS_NOBUS_RUN=" + QFile::encodeName(run.path()));
        const auto connected = [&] {
            for (const QString& name : bus.interface()->registeredServiceNames().value())
                if (name.startsWith(':') && bus.interface()->servicePid(name).value() == uint(program.processId())) return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(connected(), 10000);
        End(program);
    }
};

QTEST_MAIN(TestNoBus)
#include "tst_nobus.moc"
