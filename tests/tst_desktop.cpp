// On a real X server with a window manager: placement, frames, decorations,
// stacking, input and the end of the program.
#include "TestSupport.h"
#include "editors/SchedSave.h"
#include "X11Support.h"
#include "app/ScreenCover.h"
#include "app/ShowIt.h"
#include "app/Splash.h"
#include "app/TrayStatus.h"
#include "app/WarningBanner.h"
#include "app/main.h"
#include "app/WindowParking.h"
#include "app/CycleController.h"
#include "editors/Sched1.h"
#include "info/About.h"
#include "info/History.h"
#include "info/Other.h"
#include "platform/FirstExposure.h"
#include "platform/DesktopNotification.h"
#include "platform/MsgBox.h"
#include "store/Common.h"
#include "store/TurnLog.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <unistd.h>
#include <xcb/xcbext.h>

using namespace X11Test;

// A private accessibility bus, as a screen reader's session has one, with a
// listener on it, so that Qt's programs send it their events and hand it their
// keys. Hears which objects come to show and which take the focus.
class ScreenReader : public QObject {
    Q_OBJECT
public:
    bool Missing = false; // at-spi2-core is not installed: the test is skipped
    QStringList Heard;    // "shown <name>", "focus <name>: <description>"

    void Start()
    {
        const QString launcherExe = "/usr/libexec/at-spi-bus-launcher";
        if (!QFile::exists(launcherExe)) {
            Missing = true;
            QSKIP("at-spi2-core is not installed");
        }
        QDBusConnection session = QDBusConnection::sessionBus();
        QVERIFY(session.isConnected());
        Launcher.setProcessChannelMode(QProcess::ForwardedChannels);
        Launcher.start(launcherExe, {"--launch-immediately"});
        QTRY_VERIFY_WITH_TIMEOUT(session.interface()->isServiceRegistered("org.a11y.Bus"), 10000);
        const QDBusReply<QString> address =
            session.call(QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
        QVERIFY2(address.isValid(), qPrintable(address.error().message()));
        Bus = QDBusConnection::connectToBus(address.value(), "screen-reader");
        QVERIFY(Bus.isConnected());
        QVERIFY(Bus.connect(QString(), QString(), "org.a11y.atspi.Event.Object", "StateChanged", this,
                            SLOT(StateChanged(QDBusMessage))));
        const QDBusMessage registered = Bus.call(QDBusMessage::createMethodCall(
            "org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry", "RegisterEvent")
            << QString("object:"));
        QVERIFY2(registered.type() == QDBusMessage::ReplyMessage, qPrintable(registered.errorMessage()));
    }

    ~ScreenReader() override
    {
        QDBusConnection::disconnectFromBus("screen-reader");
        if (Launcher.state() == QProcess::NotRunning) return;
        Launcher.terminate();
        if (!Launcher.waitForFinished(5000)) Launcher.kill();
        Launcher.waitForFinished(5000);
        QProcess::execute("xprop", {"-root", "-remove", "AT_SPI_BUS"});
    }

    // A program of Qt's that talks to this bus.
    static QProcessEnvironment Environment()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        return env;
    }

private slots:
    void StateChanged(const QDBusMessage& m)
    {
        const QList<QVariant> args = m.arguments();
        const QString state = args.value(0).toString();
        if (args.value(1).toInt() != 1 || (state != "showing" && state != "focused")) return;
        const auto text = [&](const char* property) {
            QDBusMessage get = QDBusMessage::createMethodCall(m.service(), m.path(), "org.freedesktop.DBus.Properties", "Get");
            get << QString("org.a11y.atspi.Accessible") << QString(property);
            return Bus.call(get, QDBus::Block, 2000).arguments().value(0).value<QDBusVariant>().variant().toString();
        };
        Heard << (state == "showing" ? "shown " + text("Name") : "focus " + text("Name") + ": " + text("Description"));
    }

private:
    QProcess Launcher;
    QDBusConnection Bus{QString()};
};

// Orca itself, on the accessibility bus of a ScreenReader started before it, with settings of its
// own; what it speaks is read from its speech log. Only on one screen set-up of each window manager,
// and only where the user runs no Orca of their own (a second one would not start).
class Orca {
public:
    bool Missing = false;

    void Start()
    {
        const QString exe = QStandardPaths::findExecutable("orca");
        if (exe.isEmpty()) {
            Missing = true;
            QSKIP("Orca is not installed");
        }
        if (qEnvironmentVariable("ROTAPASS_TEST_SCREEN") != "1024x768") {
            Missing = true;
            QSKIP("Orca runs on the 1024x768 screen set-up of each window manager");
        }
        if (QProcess::execute("pgrep", {"-u", QString::number(::getuid()), "-x", "orca"}) == 0) {
            Missing = true;
            QSKIP("an Orca of the user's own is running");
        }
        QVERIFY(QDir().mkpath(folder.filePath("prefs")));
        QFile customizations(folder.filePath("prefs/orca-customizations.py"));
        QVERIFY(customizations.open(QIODevice::WriteOnly));
        // Its speech log, written line by line.
        customizations.write(QString("import logging\nh = logging.FileHandler(%1)\nh.setFormatter(logging.Formatter('%(message)s'))\n"
                                     "logging.getLogger('speech').addHandler(h)\n")
                                 .arg(PythonString(SpokenFile())).toUtf8());
        customizations.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", folder.path());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(exe, {"--user-prefs=" + folder.filePath("prefs")});
        QVERIFY2(process.waitForStarted(), "Orca did not start");
        QTRY_VERIFY2_WITH_TIMEOUT(Spoke("Screen reader on."), qPrintable(Spoken().join(" | ")), 30000);
    }

    ~Orca()
    {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
        process.waitForFinished(5000);
    }

    QStringList Spoken() const
    {
        QFile log(SpokenFile());
        QStringList lines;
        if (!log.open(QIODevice::ReadOnly)) return lines;
        static const QRegularExpression said("^SPEECH OUTPUT: '(.*)'$");
        for (const QByteArray& line : log.readAll().split('\n'))
            if (const auto m = said.match(QString::fromUtf8(line).trimmed()); m.hasMatch()) lines << m.captured(1);
        return lines;
    }
    bool Spoke(const QString& text) const { return Spoken().contains(text); }

private:
    QString SpokenFile() const { return folder.filePath("spoken"); }
    static QString PythonString(const QString& text)
    {
        return "'" + QString(text).replace("\\", "\\\\").replace("'", "\\'") + "'";
    }
    QTemporaryDir folder;
    QProcess process;
};

// The accessibility bus with its listener, and Orca on it too where asked.
struct ScreenReaders {
    ScreenReader Listener;
    Orca Speaker; // started last, so that it goes first
    // False when the test has failed or is skipped.
    bool Start(bool orca)
    {
        Listener.Start();
        if (!QTest::currentTestFailed() && !Listener.Missing && orca) Speaker.Start();
        return !QTest::currentTestFailed() && !Listener.Missing && !Speaker.Missing;
    }
};

// A helper program that says what it sees, one line at a time, on its output;
// killed at the end if it is still running.
class SayingProgram {
public:
    SayingProgram(const QString& program, const QProcessEnvironment& env, const QStringList& arguments = {})
    {
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setReadChannel(QProcess::StandardOutput);
        process.start(program, arguments);
    }
    ~SayingProgram()
    {
        if (process.state() != QProcess::NotRunning) process.kill();
        process.waitForFinished(5000);
    }
    // Whether it has said the line by now.
    bool Said(const QString& line)
    {
        while (process.canReadLine()) lines << QString::fromUtf8(process.readLine()).trimmed();
        return lines.contains(line);
    }
    QString All() const { return lines.join(", "); }
    void Kill()
    {
        process.kill();
        process.waitForFinished(5000);
    }

private:
    QProcess process;
    QStringList lines;
};

class TestDesktop : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    QTemporaryDir state;
    QTemporaryDir data;
    std::unique_ptr<TMainWin> win;

    // Waits until the window manager has framed and mapped the window (a tiling one
    // tells the frame only when asked).
    static bool Managed(QWidget* w)
    {
        // A tiling window manager may tell no frame at all.
        return QTest::qWaitFor([&] { return !OffScreen(Id(w)) && (TilingWm() || !Extents(Id(w)).isNull()); }, 5000);
    }

    static void XdoTool(const QStringList& args)
    {
        QCOMPARE(QProcess::execute("xdotool", args), 0);
    }

    // Where the Conventions put a window's frame: centred in the work area by its outer size.
    // One larger than the work area at its left or top edge.
    static QPoint Centred(QSize outer)
    {
        const QRect area = PrimaryWorkArea();
        return {area.x() + qMax(0, (area.width() - outer.width()) / 2), area.y() + qMax(0, (area.height() - outer.height()) / 2)};
    }

    // Gives the window manager time for a correction, and what was corrected a moment to be undone
    // by a late word of the window manager's; the check that follows says whether it holds.
    template <class Predicate>
    static void Settle(Predicate done)
    {
        QDeadlineTimer deadline(5000);
        while (QTest::qWaitFor(done, int(qMax<qint64>(deadline.remainingTime(), 1)))) {
            QTest::qWait(250);
            if (done() || deadline.hasExpired()) return;
        }
        qInfo("still not settled after 5 s");
    }

    // Past the notice's grace period by the program's clock, and with room to spare by the server's,
    // which stamps the keys and took the time of exposure a moment later on a busy machine.
    static void WaitPastGrace(const TShowChange& notice)
    {
        QTRY_VERIFY_WITH_TIMEOUT(notice.Exposure->SinceNow().value_or(0) > TShowChange::GracePeriodMs + 500, 5000);
    }

    // Where a point of Qt's is on the X screen, for xdotool.
    static QPoint Device(QPoint p)
    {
        const QScreen* screen = QGuiApplication::screenAt(p);
        if (!screen) return p;
        const QPoint origin = screen->geometry().topLeft();
        return origin + (p - origin) * screen->devicePixelRatio();
    }

    // Within so many of Qt's logical pixels: a scaled screen places windows no finer.
    static bool Near(QPoint a, QPoint b, int tolerance)
    {
        const int t = qCeil(tolerance * QGuiApplication::primaryScreen()->devicePixelRatio());
        return qAbs(a.x() - b.x()) <= t && qAbs(a.y() - b.y()) <= t;
    }

    // Unmapped, or iconic: a compositing window manager keeps an iconic window mapped but does not show it.
    static bool OffScreen(uint32_t window)
    {
        return !Viewable(window) || X11::Iconic(window);
    }


    // The window manager's process, as the harness started it; 0 where it cannot be told.
    static pid_t WmProcess()
    {
        QProcess pgrep;
        pgrep.start("pgrep", {"-x", QString::fromLocal8Bit(qgetenv("ROTAPASS_TEST_WM"))});
        pgrep.waitForFinished();
        const QList<QByteArray> pids = pgrep.readAllStandardOutput().trimmed().split('\n');
        return pids.size() == 1 ? pid_t(qMax(0, pids[0].toInt())) : 0;
    }

    // Whether the X server answers a request of ours within ms: not while another client holds it grabbed.
    static bool ServerAnswers(int ms)
    {
        xcb_connection_t* c = Conn();
        const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(c);
        xcb_flush(c);
        QDeadlineTimer deadline(ms);
        for (;;) {
            void* reply = nullptr;
            xcb_generic_error_t* error = nullptr;
            if (xcb_poll_for_reply(c, cookie.sequence, &reply, &error)) {
                std::free(reply);
                std::free(error);
                return true;
            }
            if (deadline.hasExpired()) {
                xcb_discard_reply(c, cookie.sequence);
                return false;
            }
            QThread::msleep(2);
        }
    }

    // The tests' stand-in notification service, made startable on the private session bus until this
    // goes; it writes each notification it takes to Record(). The bus starts only what the test
    // brings: a notification daemon installed on the machine is never asked.
    class StartableNotifications {
    public:
        void Make()
        {
            QVERIFY2(Bus(), "runs on the private session bus of tests/x11/with-window-manager.sh");
            const QString services = qEnvironmentVariable("ROTAPASS_TEST_SERVICES");
            QVERIFY2(!services.isEmpty(), "runs under tests/x11/with-window-manager.sh");
            QVERIFY2(!Bus()->activatableServiceNames().value().contains("org.freedesktop.Notifications"),
                     qPrintable(Bus()->activatableServiceNames().value().join(' ')));
            file.setFileName(services + "/org.freedesktop.Notifications.service");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QString("[D-BUS Service]\nName=org.freedesktop.Notifications\nExec=\"%1\" \"%2\"\n")
                           .arg(NOTIFY_SERVER_EXE, Record()).toUtf8());
            file.close();
            QCOMPARE(Bus()->call("ReloadConfig").type(), QDBusMessage::ReplyMessage);
            QVERIFY(Bus()->activatableServiceNames().value().contains("org.freedesktop.Notifications"));
        }
        ~StartableNotifications()
        {
            if (!file.fileName().isEmpty() && file.remove()) Bus()->call("ReloadConfig");
        }
        QString Record() const { return records.filePath("notifications"); }

    private:
        static QDBusConnectionInterface* Bus() { return QDBusConnection::sessionBus().interface(); }
        QTemporaryDir records;
        QFile file;
    };

    // A tray host (trayer) in the screen's top right corner, until this goes. Qt learns that a tray
    // host has gone (an earlier one's) a moment after the server, and the server only once it has seen
    // the host's connection close: Qt would offer that tray still, then none while the new host starts.
    // Each host is let go of here before the next starts.
    class TrayHost {
    public:
        void Start()
        {
            QTRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable() == (TrayOwner() != 0));
            before = TrayOwner(); // i3's bar has a tray of its own
            host.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "64", "--height", "32"});
            QVERIFY2(host.waitForStarted(), "needs the trayer tray host");
            QTRY_VERIFY((tray = TrayOwner()) != 0 && QSystemTrayIcon::isSystemTrayAvailable());
        }
        ~TrayHost()
        {
            if (host.state() == QProcess::NotRunning) return;
            host.kill();
            host.waitForFinished();
            if (tray == before) return;
            if (!QTest::qWaitFor([&] { return TrayOwner() != tray && !QSystemTrayIcon::isSystemTrayAvailable(); }, 5000))
                qWarning("the tray host's tray is still there");
        }

    private:
        QProcess host;
        uint32_t before = 0, tray = 0;
    };

    // Another program's window, on a connection of its own to the X server, green all over; counts the
    // keys and clicks that reach it.
    class OtherClient {
    public:
        static constexpr QRgb Green = qRgb(0, 255, 0);
        OtherClient() : c(xcb_connect(qgetenv("DISPLAY").constData(), nullptr))
        {
            // Hears each change of the active window, as a task bar does.
            const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, XCB_CW_EVENT_MASK, &mask);
        }
        ~OtherClient() { xcb_disconnect(c); }
        // A window at the place (device pixels): a managed one asks for it as the user's choice, which the
        // window manager keeps to where it can; an unmanaged one (a menu, a tooltip) comes on top of the others.
        // The first is the one whose input is counted.
        uint32_t Open(const QRect& where, bool managed = true)
        {
            [&] { QVERIFY(!xcb_connection_has_error(c)); }();
            const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
            const uint32_t id = xcb_generate_id(c);
            const uint32_t values[] = {Green, managed ? 0u : 1u, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_BUTTON_PRESS};
            xcb_create_window(c, XCB_COPY_FROM_PARENT, id, screen->root, int16_t(where.x()), int16_t(where.y()),
                              uint16_t(where.width()), uint16_t(where.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                              screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
            const QByteArray name = "another program";
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, uint32_t(name.size()), name.constData());
            uint32_t hints[18] = {1 | 2, uint32_t(where.x()), uint32_t(where.y()), uint32_t(where.width()), uint32_t(where.height())}; // USPosition, USSize
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
            xcb_map_window(c, id);
            Count();
            if (!Id) Id = id;
            return id;
        }
        void Close(uint32_t window)
        {
            xcb_destroy_window(c, window);
            Count();
        }
        // Everything the server sent before this round trip has been counted.
        void Count()
        {
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                const uint8_t type = e->response_type & 0x7f;
                Keys += type == XCB_KEY_PRESS;
                Clicks += type == XCB_BUTTON_PRESS;
                ActiveChanges += type == XCB_PROPERTY_NOTIFY
                                 && reinterpret_cast<xcb_property_notify_event_t*>(e)->atom == X11::Atom("_NET_ACTIVE_WINDOW");
                std::free(e);
            }
        }
        uint32_t Id = 0;
        int Keys = 0, Clicks = 0, ActiveChanges = 0;

    private:
        xcb_connection_t* c;
    };

    // The window manager stopped (SIGSTOP) at a moment it holds no grab of the server, until this goes.
    // Stopped within a grab, it would hold up every request of ours, so that nothing could let it go on.
    class StoppedWm {
    public:
        explicit StoppedWm(pid_t wm)
        {
            for (int attempt = 0; wm > 0 && attempt < 50; ++attempt) {
                ::kill(wm, SIGSTOP);
                QDeadlineTimer stopped(2000);
                while (!stopped.hasExpired() && !ProcessStopped(wm)) QThread::msleep(1);
                if (ServerAnswers(200)) {
                    pid = wm;
                    return;
                }
                ::kill(wm, SIGCONT);
                QTest::qWait(20);
            }
        }
        ~StoppedWm() { Resume(); }
        StoppedWm(const StoppedWm&) = delete;
        StoppedWm& operator=(const StoppedWm&) = delete;
        void Resume()
        {
            if (pid > 0) ::kill(pid, SIGCONT);
            pid = 0;
        }
        explicit operator bool() const { return pid > 0; }

    private:
        pid_t pid = 0;
    };

    static bool ProcessStopped(pid_t pid)
    {
        QFile stat(QString("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) return false;
        const QByteArray text = stat.readAll();
        const qsizetype end = text.lastIndexOf(')');
        return end > 0 && text.mid(end + 2, 1) == "T";
    }

    static TSchedRec Evening(uint16_t annaMinutes, uint16_t benMinutes)
    {
        return AnnaThenBen("Evening", annaMinutes, benMinutes);
    }

    // Starts the real program on a 100 ms tick, with its own folders in run and one
    // schedule, Evening: Anna for 1 minute, then Ben; it activates it and answers the notices.
    void StartProgram(QProcess& program, const QTemporaryDir& run, bool hidden, uint16_t benMinutes, const QStringList& extra)
    {
        QVERIFY(QDir(run.path()).mkdir("config"));
        QFile ini(run.path() + "/config/ROTAPASS.INI");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QByteArray("[Misc]\nUse Sound=No\nHide It=") + (hidden ? "Yes" : "No") + "\n");
        ini.close();
        SchedFile::SaveList(nullptr, run.path() + "/ROTASCHD.DAT", Evening(1, benMinutes), -1);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", run.path() + "/config");
        env.insert("XDG_STATE_HOME", run.path() + "/state");
        env.insert("PROBE_DATA", run.path());
        env.insert("PROBE_TICK_MS", "100");
        for (const QString& e : extra) env.insert(e.section('=', 0, 0), e.section('=', 1));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(CYCLE_PROBE_EXE);
    }

    static QByteArray IniText(const QTemporaryDir& run)
    {
        QFile f(run.path() + "/config/ROTAPASS.INI");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QByteArray StateText(const QTemporaryDir& run)
    {
        QFile f(run.path() + "/state/rotapass/cycle.state");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    template <class Dialog>
    void CheckPlacement(Dialog& dialog, const std::function<QPoint(QSize)>& expected)
    {
        RunModal(dialog, [&] {
            QVERIFY(Managed(&dialog));
            const uint32_t id = Id(&dialog);
            // Where a window manager tells the frame only once drawn, the window is corrected then.
            const auto placed = [&] {
                const QRect outer = OuterRect(id);
                return outer.size() == (dialog.size() * dialog.devicePixelRatioF()).grownBy(Extents(id))
                    && (TilingWm() || Near(outer.topLeft(), expected(outer.size()), 2));
            };
            Settle(placed);
            QVERIFY2(placed(), qPrintable(Describe(id)));
        });
    }

    // The notice on screen, if one is.
    TShowChange* OpenNotice() const
    {
        for (TShowChange* notice : win->findChildren<TShowChange*>())
            if (notice->isVisible()) return notice;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "runs on a real X server only");
        QVERIFY2(!WmName().isEmpty(), "needs a window manager");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
        QApplication::setQuitOnLastWindowClosed(false);
        QApplication::setApplicationName("Rotapass 97");
    }
    void init()
    {
        win = std::make_unique<TMainWin>();
        win->Config.DataFolder = data.path();
        win->FirstActivate = false;
        win->show();
        QVERIFY(Managed(win.get()));
    }
    void cleanup()
    {
        win.reset();
        MsgBoxTesting::Stop();
    }

    // The notice's frame sits in the work area's top left corner, and the notice is as large as fits
    // there by its real frame. Measured as the server has it, in device pixels.
    void noticeFillsScreenFromCorner()
    {
        TShowChange notice(win.get());
        RunModal(notice, [&] {
            QVERIFY(Managed(&notice));
            const uint32_t id = Id(&notice);
            const qreal ratio = notice.devicePixelRatioF();
            const QRect area = PrimaryWorkArea();
            // The size the rule gives for the frame the window manager actually drew.
            const auto expected = [&] {
                const QMargins f = Extents(id);
                const int across = f.left() + f.right(), down = f.top() + f.bottom();
                const int w = qRound(632 * ratio), h = qRound(453 * ratio);
                // Scaled down, no more than what the frame leaves.
                const int m = qMin(TShowChange::ScalePercent(area.width(), area.height(), w + across, h + down),
                                   qMin((area.width() - across) * 100 / w, (area.height() - down) * 100 / h));
                return std::pair{m, QSizeF(632 * m / 100, 453 * m / 100) * ratio};
            };
            const auto placed = [&] { return Near(OuterRect(id).topLeft(), area.topLeft(), 1); };
            const auto sized = [&] {
                const QSizeF want = expected().second;
                const QSize client = ClientRect(id).size();
                return qAbs(client.width() - want.width()) <= 3 * ratio && qAbs(client.height() - want.height()) <= 3 * ratio;
            };
            const auto seen = [&] {
                const QRect outer = OuterRect(id);
                const auto [m, want] = expected();
                return QString("%1 on %2 (work area %3,%4 %5x%6), %7%: %8x%9 expected, outer %10,%11 %12x%13")
                    .arg(QString(WmName()), Describe(id)).arg(area.x()).arg(area.y()).arg(area.width())
                    .arg(area.height()).arg(m).arg(want.width()).arg(want.height())
                    .arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height());
            };
            // A window manager that tells the frame only once it has drawn it sees the notice corrected.
            Settle([&] { return placed() && sized(); });
            qInfo("%s", qPrintable(seen()));
            QVERIFY2(placed(), qPrintable(seen()));
            QVERIFY2(area.adjusted(-1, -1, 1, 1).contains(OuterRect(id)), qPrintable(seen()));
            QVERIFY2(sized(), qPrintable(seen()));

            // Some window managers tell a first frame, then the one they drew: written here as they would,
            // a larger frame and then the drawn one again, each refits the notice.
            if (TilingWm()) return;
            const QList<uint32_t> drawn = X11::Property32(id, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
            QCOMPARE(drawn.size(), 4);
            const uint32_t more = uint32_t(qRound(40 * ratio));
            for (const QList<uint32_t>& told : {QList<uint32_t>{drawn[0], drawn[1], drawn[2] + more, drawn[3] + more}, drawn}) {
                X11::SetProperty32(id, "_NET_FRAME_EXTENTS", "CARDINAL", told);
                QVERIFY2(QTest::qWaitFor([&] { return placed() && sized(); }, 5000), qPrintable(seen()));
            }
        });
    }

    // Input made within the grace period is ignored even when the program handles it much later,
    // as on a busy machine.
    void noticeJudgesInputByItsTime()
    {
        TShowChange notice(win.get());
        RunModal(notice, [&] {
            QVERIFY(Managed(&notice));
            QTRY_VERIFY(notice.ui.OkButton->hasFocus());
            QTRY_VERIFY(notice.Exposure->Stamped());
            XdoTool({"key", "space"}); // typed while the program waits, so it waits in the queue
            if (notice.Exposure->SinceNow().value_or(0) > 1000) QSKIP("the machine is too busy to type within the grace period");
            QThread::sleep(2); // the program is held up longer
            QTest::qWait(300);
            QVERIFY(notice.isVisible());
            WaitPastGrace(notice);
            XdoTool({"key", "space"});
            QTRY_VERIFY(!notice.isVisible());
        });
    }

    // Asks for a title bar alone, stays above; what the window manager still offers cannot get rid of it.
    void noticeCannotBeMinimisedOrClosedEarly()
    {
        TShowChange notice(win.get());
        RunModal(notice, [&] {
            QVERIFY(Managed(&notice));
            const uint32_t id = Id(&notice);
            const QList<uint32_t> motif = X11::Property32(id, "_MOTIF_WM_HINTS");
            QCOMPARE(motif.mid(0, 3), (QList<uint32_t>{1 | 2, 4, 2 | 8})); // move only; border and title only
            QTRY_VERIFY(HasAtom(id, "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));
            QVERIFY(!HasAtom(id, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MAXIMIZE_HORZ"));

            // Minimised as a pager or a key binding would do it: it comes straight back.
            QSignalSpy states(notice.windowHandle(), &QWindow::windowStateChanged);
            const auto minimisedSeen = [&] {
                return std::any_of(states.begin(), states.end(), [](const QList<QVariant>& s) {
                    return s.value(0).value<Qt::WindowState>() == Qt::WindowMinimized;
                });
            };
            // The window manager may let a request go that comes while it is busy with the window; ask again then.
            // Some window managers offer no minimising for a window that asks for none.
            const bool offered = HasAtom(id, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MINIMIZE");
            for (int attempt = 0; offered && attempt < 3 && !minimisedSeen(); ++attempt) {
                X11::SendToRoot(id, "WM_CHANGE_STATE", {3}); // IconicState
                if (!QTest::qWaitFor(minimisedSeen, 2000)) qInfo("minimising not seen, asking again");
            }
            QVERIFY(minimisedSeen() || !offered);
            QTRY_VERIFY(!OffScreen(id) && !notice.isMinimized());

            // The window manager's close within the grace period is ignored, afterwards it acts as Ok.
            notice.Exposure->SetExposedMsAgo(0);
            X11::SendToRoot(id, "_NET_CLOSE_WINDOW", {0, 2});
            QTest::qWait(200);
            QVERIFY(notice.isVisible());
            // Some window managers offer no close for a window that asks for none.
            if (!HasAtom(id, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_CLOSE")) return;
            notice.Exposure->SetExposedMsAgo(TShowChange::GracePeriodMs);
            X11::SendToRoot(id, "_NET_CLOSE_WINDOW", {0, 2});
            QTRY_VERIFY(!notice.isVisible());
        });
    }

    // Keys and clicks meant for another window do not dismiss a notice nobody has seen yet.
    void noticeIgnoresInputAtFirst()
    {
        TShowChange notice(win.get());
        RunModal(notice, [&] {
            QVERIFY(Managed(&notice));
            QTRY_VERIFY(notice.ui.OkButton->hasFocus());
            const QPoint ok = Device(notice.ui.OkButton->mapToGlobal(notice.ui.OkButton->rect().center()));
            XdoTool({"key", "space", "Return", "alt+o"});
            XdoTool({"mousemove", QString::number(ok.x()), QString::number(ok.y()), "click", "1"});
            QTest::qWait(300);
            QVERIFY(notice.isVisible());
            WaitPastGrace(notice);
            XdoTool({"key", "space"});
            const auto where = [&] {
                return QString("notice %1 (exposed %2 ms ago), focus on %3, active window %4")
                    .arg(Id(&notice)).arg(notice.Exposure->SinceNow().value_or(-1))
                    .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "nothing")
                    .arg(ActiveWindow());
            };
            QTRY_VERIFY2(!notice.isVisible(), qPrintable(where()));
        });
    }

    // With a screen reader's listener on the accessibility bus, Qt hands every key to
    // it and takes back a copy without the server's time. Such keys, Alt+O too, are
    // ignored within the grace period and answer the notice after it.
    // The same with the screens covered, the keyboard held by the notice.
    void noticeTakesKeysPassedOnForAScreenReader_data()
    {
        QTest::addColumn<bool>("orca");
        QTest::addColumn<bool>("covered");
        QTest::newRow("listener") << false << false;
        QTest::newRow("Orca") << true << false;
        QTest::newRow("listener, screens covered") << false << true;
        QTest::newRow("Orca, screens covered") << true << true;
    }
    void noticeTakesKeysPassedOnForAScreenReader()
    {
        QFETCH(bool, orca);
        QFETCH(bool, covered);
        ScreenReaders readers;
        if (!readers.Start(orca)) return;
        SayingProgram probe(NOTICE_PROBE_EXE, ScreenReader::Environment(), covered ? QStringList{"--cover"} : QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(probe.Said("ready"), 10000);
        if (covered) QTRY_VERIFY2_WITH_TIMEOUT(probe.Said("held"), qPrintable(probe.All()), 5000);
        if (orca) {
            // Read out as it comes. Orca reads out no window whose first keys it takes before the
            // window itself, so the keys inside the grace are the listener's row's alone.
            QTRY_VERIFY2_WITH_TIMEOUT(readers.Speaker.Spoke("alert Time is up for Anna. It is now the turn for Ben."),
                                      qPrintable(readers.Speaker.Spoken().join(" | ")), 5000);
        } else {
            XdoTool({"key", "Return", "space", "alt+o"});
            QTest::qWait(500);
            QVERIFY2(!probe.Said("answered"), qPrintable(probe.All()));
        }
        QTRY_VERIFY_WITH_TIMEOUT(probe.Said("grace over"), 5000);
        QVERIFY2(!probe.Said("answered"), qPrintable(probe.All()));
        XdoTool({"key", "Return"});
        QTRY_VERIFY2_WITH_TIMEOUT(probe.Said("answered"), qPrintable(probe.All()), 5000);
        // The keys did come back without the server's time, as for a screen reader.
        QVERIFY2(probe.Said("key 0"), qPrintable(probe.All()));
    }

    // A wrong owner password, typed as a screen reader's user would: the dialog stays,
    // its status line comes to show with the message, and the focus comes back to the
    // field, which carries the message too; the right one then opens what was asked for.
    void wrongPasswordReachesTheScreenReader_data()
    {
        QTest::addColumn<bool>("orca");
        QTest::newRow("listener") << false;
        QTest::newRow("Orca") << true;
    }
    void wrongPasswordReachesTheScreenReader()
    {
        QFETCH(bool, orca);
        ScreenReaders readers;
        if (!readers.Start(orca)) return;
        QTemporaryDir folders;
        QProcessEnvironment env = ScreenReader::Environment();
        env.insert("XDG_CONFIG_HOME", folders.path());
        env.insert("XDG_STATE_HOME", folders.path());
        SayingProgram probe(PASSWORD_PROBE_EXE, env);
        QTRY_VERIFY_WITH_TIMEOUT(probe.Said("ready"), 10000);
        readers.Listener.Heard.clear();
        XdoTool({"type", "wrong"});
        XdoTool({"key", "Return"});
        const QString shown = "shown Wrong password.", focus = "focus Password: Wrong password.";
        QTRY_VERIFY2_WITH_TIMEOUT(readers.Listener.Heard.contains(shown) && readers.Listener.Heard.contains(focus),
                                  qPrintable(readers.Listener.Heard.join(" | ")), 10000);
        QVERIFY2(!probe.Said("rejected"), qPrintable(probe.All()));
        if (orca) QTRY_VERIFY2(readers.Speaker.Spoke("notification Wrong password."), qPrintable(readers.Speaker.Spoken().join(" | ")));
        // Typed into the same field again.
        XdoTool({"type", "pw"});
        XdoTool({"key", "Return"});
        QTRY_VERIFY2_WITH_TIMEOUT(probe.Said("accepted"), qPrintable(probe.All()), 10000);
    }

    // A screen reader is told the warning by the program itself in every set-up: beside the desktop's
    // notification service, beside the tray's balloon, and as the only thing shown where there is neither.
    void warningReachesTheScreenReader_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("orca");
        for (const bool orca : {false, true}) {
            const char* by = orca ? ", Orca" : "";
            QTest::addRow("notification service%s", by) << "service" << orca;
            QTest::addRow("tray balloon%s", by) << "tray" << orca;
            QTest::addRow("neither%s", by) << "neither" << orca;
        }
    }
    void warningReachesTheScreenReader()
    {
        QFETCH(QString, desktop);
        QFETCH(bool, orca);
        if (desktop == "neither" && TrayOwner()) QSKIP("this desktop has a tray of its own");
        ScreenReaders readers;
        if (!readers.Start(orca)) return;
        StartableNotifications notifications;
        if (desktop == "service") notifications.Make();
        TrayHost host;
        if (desktop == "tray") host.Start();
        if (QTest::currentTestFailed()) return;
        SayingProgram probe(WARNING_PROBE_EXE, ScreenReader::Environment(), desktop == "tray" ? QStringList{"--tray"} : QStringList());
        QTRY_VERIFY2_WITH_TIMEOUT(probe.Said("warned"), qPrintable(probe.All()), 15000);
        QVERIFY2(probe.Said("ready"), qPrintable(probe.All()));
        const QString told = "shown Anna: 1 minute left. Turn 1 of 2, round 1 of 1";
        QTRY_VERIFY2_WITH_TIMEOUT(readers.Listener.Heard.contains(told), qPrintable(readers.Listener.Heard.join(" | ")), 10000);
        if (orca)
            QTRY_VERIFY2(readers.Speaker.Spoke("notification Anna: 1 minute left. Turn 1 of 2, round 1 of 1."),
                         qPrintable(readers.Speaker.Spoken().join(" | ")));
        if (desktop == "service") {
            QFile got(notifications.Record());
            QTRY_VERIFY(got.exists());
            QVERIFY(got.open(QIODevice::ReadOnly));
            QCOMPARE(got.readAll(), "Anna: 1 minute left|Turn 1 of 2, round 1 of 1\n");
        }
    }

    // Another program's window, even one the user has just activated, stays below the notice.
    void noticeStaysAboveOtherClient()
    {
        TShowChange notice(win.get());
        RunModal(notice, [&] {
            QVERIFY(Managed(&notice));
            QTRY_VERIFY(HasAtom(Id(&notice), "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));
            const QList<uint32_t> before = Stacking();
            QProcess other;
            other.start("xmessage", {"-geometry", "+0+0", "another program"});
            uint32_t otherId = 0;
            // The window manager may list the notice itself only now.
            QTRY_VERIFY((otherId = [&] {
                for (uint32_t w : Stacking())
                    if (!before.contains(w) && w != Id(&notice)) return w;
                return 0u;
            }()) != 0);
            XdoTool({"windowactivate", QString::number(otherId)});
            // The server's own order: some window managers keep their stacking list by focus, not by layer.
            // The window manager may raise the activated window first and restack a moment later.
            const auto above = [&] {
                const QList<uint32_t> stack = RootChildren();
                return stack.indexOf(TopLevelOf(Id(&notice))) > stack.indexOf(TopLevelOf(otherId));
            };
            QTest::qWait(200);
            const bool stayed = QTest::qWaitFor(above, 10000); // a loaded KWin has taken more than five seconds
            const QList<uint32_t> stack = RootChildren(); // one reading for the whole report
            QVERIFY2(stayed, qPrintable(QString("notice 0x%1 (frame 0x%2 at %3, state %4, above %5), other 0x%6 (frame 0x%7 at %8) of %9")
                                            .arg(Id(&notice), 0, 16)
                                            .arg(TopLevelOf(Id(&notice)), 0, 16)
                                            .arg(stack.indexOf(TopLevelOf(Id(&notice))))
                                            .arg(X11::Property32(Id(&notice), "WM_STATE").value(0))
                                            .arg(HasAtom(Id(&notice), "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"))
                                            .arg(otherId, 0, 16)
                                            .arg(TopLevelOf(otherId), 0, 16)
                                            .arg(stack.indexOf(TopLevelOf(otherId)))
                                            .arg(stack.size())));
            other.kill();
            other.waitForFinished();
        });
    }

    // Put away between notices, the main window leaves the screen in either mode (where the window
    // manager cannot minimise, it is hidden), and comes back where it was.
    void putAwayAndBack_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("minimising") << false;
        QTest::newRow("hidden") << true;
    }
    void putAwayAndBack()
    {
        QFETCH(bool, hidden);
        win->Config.Values.HideIt = hidden;
        const uint32_t id = Id(win.get());
        QTest::qWait(300); // lets a first correction of the window's place settle
        QVERIFY(Managed(win.get()));
        const QPoint before = OuterRect(id).topLeft();
        for (int i = 0; i < 2; ++i) {
            win->Parking->PutAway();
            QTRY_VERIFY_WITH_TIMEOUT(OffScreen(id), 6000);
            win->Parking->BringBack();
            QVERIFY2(QTest::qWaitFor([&] { return !OffScreen(id) && (TilingWm() || !Extents(id).isNull()); }, 8000),
                     qPrintable(QString("not back after %1 returns: viewable %2, iconic %3, shown by Qt %4, minimised %5, %6")
                                    .arg(i + 1).arg(Viewable(id)).arg(X11::Iconic(id)).arg(win->isVisible())
                                    .arg(win->isMinimized()).arg(Describe(id))));
            Settle([&] { return Near(OuterRect(id).topLeft(), before, 1); });
            QVERIFY2(TilingWm() || Near(OuterRect(id).topLeft(), before, 1),
                     qPrintable(QString("%1 after %2 returns, was at %3,%4").arg(Describe(id)).arg(i + 1).arg(before.x()).arg(before.y())));
            QTest::qWait(300); // as after a notice: the window manager is done with the window
        }
    }

    // Shown again while the window manager is still letting the hidden window go (here it is
    // stopped meanwhile, as a busy one is late), the main window comes back all the same.
    void backWhileTheWindowManagerLetsGo()
    {
        const pid_t wm = WmProcess();
        if (wm <= 0) QSKIP("the window manager's process is not known here");
        win->Config.Values.HideIt = true;
        const uint32_t id = Id(win.get());
        QTest::qWait(300);
        QVERIFY(Managed(win.get()));
        StoppedWm stopped(wm);
        QVERIFY2(stopped, "the window manager kept the server grabbed");
        win->Parking->PutAway();
        QTest::qWait(50);
        win->Parking->BringBack();
        QTest::qWait(50);
        stopped.Resume();
        QVERIFY2(QTest::qWaitFor([&] { return !OffScreen(id) && (TilingWm() || !Extents(id).isNull()); }, 8000),
                 qPrintable(QString("not back: viewable %1, withdrawn %2, %3").arg(Viewable(id)).arg(X11::Withdrawn(id)).arg(Describe(id))));
    }

    // Minimised between notices, the main window is hidden after a while only where the window manager
    // never took the request (here it is stopped meanwhile, as a busy one is late); a window the user
    // brought back soon after (a pager, the task bar, Alt+Tab) stays where the user wants it.
    void minimiseNotTakenOrUndone_data()
    {
        QTest::addColumn<bool>("restoredByUser");
        QTest::newRow("restored by the user") << true;
        QTest::newRow("minimising not taken") << false;
    }
    void minimiseNotTakenOrUndone()
    {
        QFETCH(bool, restoredByUser);
        if (TilingWm()) { // nothing to minimise: hidden at once, as putAwayAndBack shows
            if (restoredByUser) QSKIP("the window manager cannot minimise, so there is nothing to restore");
            win->Parking->PutAway();
            QVERIFY(win->isHidden());
            return;
        }
        win->Config.Values.HideIt = false;
        const uint32_t id = Id(win.get());
        QTest::qWait(300); // lets a first correction of the window's place settle
        QVERIFY(Managed(win.get()));
        QSignalSpy checked(&win->Parking->MinimiseCheck(), &QTimer::timeout);
        const pid_t wm = restoredByUser ? 0 : WmProcess();
        if (!restoredByUser && wm <= 0) QSKIP("the window manager's process is not known here");
        const StoppedWm stopped(wm);
        QVERIFY2(stopped || wm == 0, "the window manager kept the server grabbed");
        // The window manager's word on the window's state, as the program hears it.
        struct StateChanges : QObject {
            int told = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::WindowStateChange && e->spontaneous()) ++told;
                return false;
            }
        } changes;
        win->windowHandle()->installEventFilter(&changes);
        QElapsedTimer since;
        since.start();
        win->Parking->PutAway();
        QVERIFY(win->Parking->MinimiseCheck().isActive());
        if (restoredByUser) {
            // Gone from the screen, and the program has heard so: the user brings it back at once.
            QTRY_VERIFY_WITH_TIMEOUT(X11::Iconic(id) && changes.told > 0 && win->Parking->MinimisedSeen(), 2000);
            // As a pager asks for it: source indication 2.
            X11::SendToRoot(id, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0});
            QTRY_VERIFY_WITH_TIMEOUT(!OffScreen(id), 2000);
            qInfo("restored %lld ms after it was put away", since.elapsed());
        }
        QVERIFY(checked.wait(10000));
        const QString seen = QString("shown by Qt %1, minimised %2, viewable %3, WM_STATE %4")
                                 .arg(win->isVisible()).arg(win->isMinimized()).arg(Viewable(id))
                                 .arg(X11::Property32(id, "WM_STATE").value(0, 99));
        if (restoredByUser) {
            QVERIFY2(win->isVisible() && !win->isMinimized(), qPrintable(seen));
            QVERIFY2(Viewable(id), qPrintable(seen));
            QVERIFY2(X11::Property32(id, "WM_STATE").value(0) == 1, qPrintable(seen)); // NormalState
        } else {
            QVERIFY2(win->isHidden() && !Viewable(id), qPrintable(seen));
        }
    }

    // A window manager that tells a new window's first state (Normal) only after the request to minimise it,
    // and lets that request go, has not given the window back to the user: it is hidden all the same.
    // The window manager is stopped meanwhile; what it would have told is written as it would.
    void minimiseLostBehindFirstState()
    {
        if (TilingWm()) QSKIP("the window manager cannot minimise");
        const pid_t wm = WmProcess();
        if (wm <= 0) QSKIP("the window manager's process is not known here");
        QWidget window;
        window.resize(320, 200);
        WindowParking parking(&window, [] { return false; });
        const StoppedWm stopped(wm);
        QVERIFY2(stopped, "the window manager kept the server grabbed");
        window.show();
        const uint32_t id = Id(&window);
        X11::SetProperty32(id, "_NET_WM_ALLOWED_ACTIONS", "ATOM", {X11::Atom("_NET_WM_ACTION_MINIMIZE")});
        QSignalSpy checked(&parking.MinimiseCheck(), &QTimer::timeout);
        parking.PutAway();
        QVERIFY(parking.MinimiseCheck().isActive());
        X11::SetProperty32(id, "WM_STATE", "WM_STATE", {1, 0}); // NormalState
        QVERIFY(checked.wait(10000));
        QVERIFY2(window.isHidden(), qPrintable(QString("minimised %1, WM_STATE %2").arg(window.isMinimized())
                                                   .arg(X11::Property32(id, "WM_STATE").value(0, 99))));
    }

    void windowsCentredByOuterSize()
    {
        if (TilingWm()) QSKIP("the window manager places every window");
        const uint32_t main = Id(win.get());
        Settle([&] { return Near(OuterRect(main).topLeft(), Centred(OuterRect(main).size()), 2); });
        const QRect outer = OuterRect(main);
        QVERIFY2(Near(outer.topLeft(), Centred(outer.size()), 2), qPrintable(Describe(main)));
        TAddSchedule schedules(win.get(), win->Config);
        CheckPlacement(schedules, &Centred);
        TAboutBox about(win.get());
        CheckPlacement(about, &Centred);
    }

    // The first run's splash shows whole, its Ok within reach, also on a screen smaller than its design.
    void splashFitsTheWorkArea()
    {
        TSplashScreen splash(win.get(), win->Config);
        QVERIFY(splash.ui.OkButton->isVisibleTo(&splash));
        RunModal(splash, [&] {
            const uint32_t id = Id(&splash);
            QTRY_VERIFY(Viewable(id)); // frameless: no frame to wait for
            const QRect area = PrimaryWorkArea();
            const auto inside = [&] { return area.adjusted(-1, -1, 1, 1).contains(OuterRect(id)); };
            Settle(inside);
            // A tiling window manager puts it where it will, borders and all; the Ok still shows.
            if (!TilingWm()) QVERIFY2(inside(), qPrintable(Describe(id)));
            const qreal ratio = splash.devicePixelRatioF();
            const QRect ok(ClientRect(id).topLeft() + splash.ui.OkButton->geometry().topLeft() * ratio,
                           splash.ui.OkButton->size() * ratio);
            QVERIFY2(area.contains(ok), qPrintable(Describe(id)));
        });
    }

    // Twenty users, one with a long name: the window fits the work area, shrunk where it is
    // larger, and scrolls its table; with room for the days, the names give way rather than
    // the table scrolling sideways, and the last column is never cut.
    void historyFitsTheWorkArea()
    {
        QTemporaryDir folder;
        QFile log(folder.filePath("turns.csv"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        const QDateTime start = QDateTime::currentDateTime().addSecs(-3600);
        QByteArray text = TurnLogHeader();
        for (int i = 1; i <= 20; ++i) {
            TurnRecord r;
            r.Start = start;
            r.End = start.addSecs(600);
            r.Schedule = "Class";
            r.User = i == 20 ? "Maximiliane Wolkenstein-R" : "Child " + QString::number(i);
            r.Planned = r.Used = 10;
            r.Ended = kEndedTimeUp;
            text += FormatTurnRecord(r);
        }
        log.write(text);
        log.close();
        THistory history(win.get(), log.fileName());
        QCOMPARE(history.ui.Table->verticalHeaderItem(1)->text(), "Child 2");
        RunModal(history, [&] {
            QVERIFY(Managed(&history));
            const uint32_t id = Id(&history);
            const QRect area = PrimaryWorkArea();
            const auto inside = [&] { return area.adjusted(-1, -1, 1, 1).contains(OuterRect(id)); };
            Settle(inside);
            QVERIFY2(inside(), qPrintable(Describe(id)));
            QTableWidget* t = history.ui.Table;
            QVERIFY(t->verticalScrollBar()->isVisible());
            QHeaderView* top = t->horizontalHeader();
            QVERIFY2(top->sectionSize(THistory::WeekColumn) >= 96, qPrintable(QString::number(top->sectionSize(THistory::WeekColumn))));
            const int days = 7 * 92 + 2 * 96 + 2 * t->frameWidth() + t->verticalScrollBar()->width() + 80 + 40;
            if (area.width() / history.devicePixelRatioF() >= days) QVERIFY(!t->horizontalScrollBar()->isVisible());
            else QVERIFY(t->horizontalScrollBar()->isVisible());
        });
    }

    // 640 x 472 with its frame, centred and raised by 10; at (0, 0) on a 640 x 480 screen, no larger
    // than a smaller one. The panels fill it.
    void otherProductsOuterSize()
    {
        TOtherProducts products(win.get());
        const qreal ratio = products.devicePixelRatioF();
        CheckPlacement(products, [ratio](QSize outer) {
            const QPoint p = Centred(outer);
            const int top = PrimaryWorkArea().y();
            return QPoint(p.x(), p.y() - top > 10 * ratio ? p.y() - qRound(10 * ratio) : top);
        });
        if (TilingWm()) QSKIP("the window manager frames the window without telling");
        RunModal(products, [&] {
            QVERIFY(Managed(&products));
            // Whole logical pixels cannot always give an odd frame on a doubled screen its exact share.
            const QSize area = PrimaryWorkArea().size();
            const QSize want = QSize(640, 472).boundedTo(QSize(int(area.width() / ratio), int(area.height() / ratio))) * ratio;
            const auto sized = [&] {
                const QSize outer = OuterRect(Id(&products)).size();
                return qAbs(outer.width() - want.width()) < ratio && qAbs(outer.height() - want.height()) < ratio;
            };
            Settle(sized);
            QVERIFY2(sized(), qPrintable(Describe(Id(&products))));
            QCOMPARE(products.width() - products.ui.Panel1->geometry().right() - 1, 3);
            QCOMPARE(products.height() - products.ui.Panel3->geometry().bottom() - 1, 4);
        });
    }

    // The second start's box has an empty title on screen, not the program's name.
    void refusalBoxHasNoTitle()
    {
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget* box = QApplication::activeModalWidget();
            const auto done = qScopeGuard([&] { box->close(); });
            QVERIFY(Managed(box));
            QCOMPARE(Text(Id(box), "_NET_WM_NAME"), QByteArray());
            QCOMPARE(Text(Id(box), "WM_NAME"), QByteArray());
            QCOMPARE(Text(Id(box), "_NET_WM_VISIBLE_NAME"), QByteArray());
        });
        MessageBox(nullptr, "Rotapass 97 is already running.", "");
    }

    // With neither a notification service nor a tray, the warning is the program's own banner: in the
    // work area, above other windows, and the focus stays where it was.
    void warningBannerWithoutServiceOrTray()
    {
        QTRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable() == (TrayOwner() != 0));
        if (TrayOwner()) QSKIP("this desktop has a tray of its own");
        const std::optional<uint32_t> active = SettledActiveWindow();
        QVERIFY(active);
        TrayStatus tray([] { return AnnasFirstTurn(); });
        tray.SetVisible(true);
        tray.Notify("Anna: 1 minute left");
        QTRY_VERIFY_WITH_TIMEOUT(tray.Banner && tray.Banner->isVisible(), 10000);
        const uint32_t id = Id(tray.Banner);
        QTRY_VERIFY(Viewable(id));
        QTRY_VERIFY(HasAtom(id, "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"));
        const QRect area = PrimaryWorkArea();
        const auto inside = [&] { return area.adjusted(-1, -1, 1, 1).contains(OuterRect(id)); };
        Settle(inside);
        QVERIFY2(inside(), qPrintable(Describe(id)));
        QCOMPARE(SettledActiveWindow(), active);
    }

    // While a cycle runs in minimising mode the tray shows the turn, warns before its end and offers its commands.
    // The warning goes to the desktop's notification service where the bus can start one (here the test's
    // stand-in), else it is the tray icon's balloon; either way the focus stays where it was.
    void trayFollowsTheTurn_data()
    {
        QTest::addColumn<bool>("service");
        QTest::newRow("tray balloon") << false;
        QTest::newRow("notification service") << true;
    }
    void trayFollowsTheTurn()
    {
        QFETCH(bool, service);
        StartableNotifications notifications;
        if (service) notifications.Make();
        if (QTest::currentTestFailed()) return;
        TrayHost host;
        host.Start();
        if (QTest::currentTestFailed()) return;
        QTimer answer; // answers every notice at once
        connect(&answer, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* n = qobject_cast<TShowChange*>(w); n && n->isVisible()) n->ui.OkButton->click();
        });
        answer.start(10);
        QFile::remove(win->Config.SchedulesFile());
        SchedFile::SaveList(nullptr, win->Config.SchedulesFile(), Evening(10, 5), -1);
        win->LoadList();
        win->ui.MyList->setCurrentRow(0);
        win->Config.Values.HideIt = false;
        win->ActSchedClick();

        QTRY_VERIFY(win->Controller->Tray && win->Controller->Tray->IsVisible()); // once the notice is answered
        QSystemTrayIcon* icon = win->Controller->Tray->Icon();
        QTRY_VERIFY(!icon->geometry().isEmpty()); // embedded in the host
        QCOMPARE(icon->toolTip(), "Anna: 10 min left (turn 1 of 2, round 1 of 1)");

        // One minute before the end: a notification, and the focus stays where it was. Where it is
        // is the window manager's to say, once it is done with the activation notice and the main window.
        QTRY_VERIFY(OffScreen(Id(win.get())));
        const std::optional<uint32_t> active = SettledActiveWindow();
        QVERIFY2(active, "the window manager kept moving the focus");
        QSignalSpy shown(win->Controller->Tray->Notices, &DesktopNotification::Shown);
        QSignalSpy unanswered(win->Controller->Tray->Notices, &DesktopNotification::Unanswered);
        while (win->Cycle.Ticks() < TurnCycle::WarningTick(10)) win->Cycle.MyTimerTimer();
        QTRY_VERIFY_WITH_TIMEOUT(shown.size() + unanswered.size() == 1, 10000);
        QCOMPARE(shown.size(), int(service));
        const auto visibleBalloon = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("QBalloonTip") && w->isVisible()) return w;
            return (QWidget*)nullptr;
        };
        if (service) {
            QFile got(notifications.Record());
            QVERIFY(got.open(QIODevice::ReadOnly));
            QCOMPARE(got.readAll(), "Anna: 1 minute left|Turn 1 of 2, round 1 of 1\n");
            QVERIFY(!visibleBalloon());
        } else {
            QWidget* balloon = nullptr;
            QTRY_VERIFY((balloon = visibleBalloon()));
            QStringList texts;
            for (QLabel* label : balloon->findChildren<QLabel*>()) texts << label->text();
            QVERIFY2(texts.contains("Anna: 1 minute left\nTurn 1 of 2, round 1 of 1"), qPrintable(texts.join('|')));
            const uint32_t balloonId = Id(balloon);
            balloon->close(); // it may cover the icon
            QTRY_VERIFY(!Viewable(balloonId));
        }
        QCOMPARE(SettledActiveWindow().value_or(~0u), *active); // ~0: it kept changing

        // A click on the icon brings the program back.
        QVERIFY(win->isMinimized() || TilingWm());
        QVERIFY(OffScreen(Id(win.get())));
        // Qt may briefly report the icon at the origin while the host embeds it; the host sits top right.
        QTRY_VERIFY(icon->geometry().left() >= 64);
        const QPoint at = Device(icon->geometry().center());
        XdoTool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
        QTRY_VERIFY(!win->isMinimized() && win->isVisible());

        // Next Turn from the menu: Ben's turn, with its own minutes; Add 5 Minutes extends it.
        win->Controller->Tray->NextTurnAction->trigger();
        QCOMPARE(win->Cycle.Entry(), 2);
        QTRY_VERIFY(win->Cycle.Timing()); // its notice answered
        win->Controller->Tray->AddMinutesAction->trigger();
        QCOMPARE(icon->toolTip(), "Ben: 10 min left (turn 2 of 2, round 1 of 1)");

        // Hidden mode shows nothing at all.
        win->MenuHideClick();
        QVERIFY(!win->Controller->Tray->IsVisible());
    }

    // With Cover Screens on, a turn's end darkens every monitor, panels and other programs included, with the
    // notice on top; no other program takes a key or a click, even one that takes the focus by itself, and
    // the notice keeps the focus. The notice is answered only after its grace; then the covers go and the
    // other program takes input again. The activation notice covers nothing.
    void coverScreensAtTurnEnd()
    {
        const QRect area = PrimaryWorkArea();
        OtherClient other;
        other.Open(QRect(area.right() - 220, area.bottom() - 160, 200, 140)); // towards the corner the notice leaves
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!OffScreen(other.Id) && Stacking().contains(other.Id));
        win->Config.Values.UseSound = false;
        win->Config.Values.CoverScreens = true;
        QFile::remove(win->Config.SchedulesFile());
        SchedFile::SaveList(nullptr, win->Config.SchedulesFile(), Evening(10, 5), -1);
        win->LoadList();
        win->ui.MyList->setCurrentRow(0);
        win->ActSchedClick();
        TShowChange* notice = nullptr;
        QTRY_VERIFY((notice = OpenNotice()));
        QVERIFY(!notice->findChild<ScreenCover*>());
        notice->ui.OkButton->click();
        QTRY_VERIFY(win->Cycle.Timing() && !OpenNotice());

        win->Cycle.NextTurn(win->Cycle.Token());
        QTRY_VERIFY((notice = OpenNotice()));
        const QPointer<ScreenCover> cover = notice->findChild<ScreenCover*>();
        QVERIFY(cover);
        QVERIFY(Managed(notice));
        QTRY_VERIFY(notice->ui.OkButton->hasFocus() && notice->Exposure->Stamped());
        const auto okAt = [&] { return Device(notice->ui.OkButton->mapToGlobal(notice->ui.OkButton->rect().center())); };

        // Within the grace a key and a click on Ok, through the covers, are taken and ignored.
        struct Seen : QObject {
            TShowChange* Notice;
            int Keys = 0, Clicks = 0, ActiveChanges = 0;
            bool Late = false; // made after the grace, on a machine too busy to type in time
            bool eventFilter(QObject*, QEvent* e) override
            {
                const bool key = e->type() == QEvent::KeyPress, click = e->type() == QEvent::MouseButtonRelease;
                if (!key && !click) return false;
                Keys += key;
                Clicks += click;
                Late = Late || Notice->Exposure->Since(static_cast<QInputEvent*>(e)).value_or(0) >= TShowChange::GracePeriodMs;
                return false;
            }
        } seen;
        seen.Notice = notice;
        notice->ui.OkButton->installEventFilter(&seen);
        const QPoint ok = okAt();
        XdoTool({"key", "Return"});
        XdoTool({"mousemove", QString::number(ok.x()), QString::number(ok.y()), "click", "1"});
        QTRY_VERIFY2(seen.Keys == 1 && seen.Clicks == 1, qPrintable(QString("keys %1, clicks %2 at %3,%4 on %5, Ok now at %6,%7").arg(seen.Keys).arg(seen.Clicks).arg(ok.x()).arg(ok.y()).arg(Describe(Id(notice))).arg(okAt().x()).arg(okAt().y())));
        if (seen.Late) QSKIP("the machine is too busy to type within the grace period");
        QVERIFY(notice->isVisible() && cover);
        notice->ui.OkButton->removeEventFilter(&seen);

        // One cover for each monitor, as large as it.
        QTRY_VERIFY(cover->Holding());
        QList<QRect> monitors, covered;
        for (const QScreen* screen : QGuiApplication::screens()) monitors << DeviceGeometry(screen);
        QList<uint32_t> made; // every cover window, for the check that all are gone
        const auto covers = [&] {
            QList<uint32_t> ids;
            for (QWidget* w : cover->Covers()) ids << Id(w);
            for (uint32_t id : ids)
                if (!made.contains(id)) made << id;
            return ids;
        };
        QTRY_VERIFY([&] {
            const QList<uint32_t> ids = covers();
            return std::all_of(ids.begin(), ids.end(), [](uint32_t w) { return Viewable(w); });
        }());
        for (uint32_t w : covers()) covered << ClientRect(w);
        const auto byPlace = [](const QRect& a, const QRect& b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); };
        std::sort(monitors.begin(), monitors.end(), byPlace);
        std::sort(covered.begin(), covered.end(), byPlace);
        QCOMPARE(covered, monitors);
        QVERIFY(monitors.contains(PrimaryMonitor()));
        if (qgetenv("ROTAPASS_TEST_SCREEN") == "dual") QCOMPARE(monitors.size(), 2);

        // Above the other program, the main window and the panels, and above a window and a menu that the
        // other program opens meanwhile. As a person sees it: dark wherever the notice is not (the monitors'
        // corners, the panels, the other program among them), the notice itself red.
        const QRect noticeFrame = OuterRect(Id(notice)).adjusted(-2, -2, 2, 2);
        const auto corners = [](const QRect& r, int inset = 4) {
            const QRect in = r.adjusted(inset, inset, -inset, -inset);
            return QList<QPoint>{in.bottomRight(), in.topRight(), in.bottomLeft(), in.topLeft(), in.center()};
        };
        const auto uncovered = [&](QList<QPoint> points) {
            points.removeIf([&](QPoint p) {
                return noticeFrame.contains(p) || std::none_of(monitors.begin(), monitors.end(), [p](const QRect& m) { return m.contains(p); });
            });
            return points;
        };
        QList<QPoint> dark;
        for (const QRect& monitor : monitors) dark << uncovered(corners(monitor, 2));
        QList<uint32_t> below{TopLevelOf(other.Id), TopLevelOf(Id(win.get()))};
        const QList<uint32_t> docks = Docks();
        for (uint32_t dock : docks) below << TopLevelOf(dock);
        uint32_t later = 0, menu = 0;
        if (dark.isEmpty()) {
            qInfo("the notice fills every monitor: none of the covers shows");
        } else {
            const QRect corner(dark[0] - QPoint(30, 30), QSize(60, 60));
            later = other.Open(corner);
            menu = other.Open(corner.adjusted(10, 10, -10, -10), false);
            QTRY_VERIFY(!OffScreen(later) && Stacking().contains(later) && Viewable(menu));
            below << TopLevelOf(later) << menu;
        }
        const auto stacked = [&] {
            const QList<uint32_t> stack = RootChildren();
            for (uint32_t w : covers())
                for (uint32_t under : below)
                    if (stack.indexOf(w) < stack.indexOf(under)) return false;
            return true;
        };
        QTRY_VERIFY2(stacked(), qPrintable(QString("%1 panels").arg(docks.size())));
        for (uint32_t w : below) dark << uncovered(corners(OuterRect(w)));
        const QPoint red = ClientRect(Id(notice)).topLeft() + QPoint(8, 8);
        const auto hex = [](QPoint p) { return QString("%1,%2 #%3").arg(p.x()).arg(p.y()).arg(RootPixel(p), 6, 16, QChar('0')); };
        const auto shown = [&] {
            QStringList wrong;
            for (QPoint p : dark)
                if (RootPixel(p) != ScreenCover::Colour) wrong << hex(p);
            if (RootPixel(red) != qRgb(255, 0, 0)) wrong << "notice " + hex(red);
            return wrong.join(", ");
        };
        QTRY_VERIFY2(shown().isEmpty(), qPrintable(shown()));
        if (menu) other.Close(menu);
        if (later) other.Close(later);

        // A key meant for the other program, once it has taken the focus by itself, and a click on it reach
        // only the notice, which then has the focus back, for a screen reader to stay with it; also after
        // the other program was made the active window by another (a pager).
        QTRY_VERIFY(notice->isActiveWindow() && notice->ui.OkButton->hasFocus());
        XdoTool({"windowfocus", QString::number(other.Id), "key", "x"});
        const QList<QPoint> onOther = uncovered(corners(ClientRect(other.Id)));
        const QPoint click = onOther.isEmpty() ? ClientRect(other.Id).center() : onOther[0];
        QVERIFY(!QRect(okAt() - QPoint(60, 60), QSize(120, 120)).contains(click));
        XdoTool({"mousemove", QString::number(click.x()), QString::number(click.y()), "click", "1"});
        other.Count();
        QCOMPARE(other.Keys, 0);
        QCOMPARE(other.Clicks, 0);
        const auto focusBack = [&] {
            return ActiveWindow() == Id(notice) && TopLevelOf(X11::InputFocus()) == TopLevelOf(Id(notice)) && notice->isActiveWindow()
                && notice->ui.OkButton->hasFocus();
        };
        const auto focusSeen = [&] {
            return QString("active window 0x%1, focus 0x%2 (notice 0x%3, other 0x%4), notice active %5, Ok focused %6")
                .arg(ActiveWindow(), 0, 16).arg(X11::InputFocus(), 0, 16).arg(Id(notice), 0, 16).arg(other.Id, 0, 16)
                .arg(notice->isActiveWindow()).arg(notice->ui.OkButton->hasFocus());
        };
        QTRY_VERIFY2(focusBack(), qPrintable(focusSeen()));
        const int changes = other.ActiveChanges;
        X11::SendToRoot(other.Id, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0}); // as a pager asks
        QTRY_VERIFY((other.Count(), other.ActiveChanges > changes)); // the window manager took it
        // GNOME's window managers now and then give the focus back only after 5 or 15 s, under load.
        QTRY_VERIFY2_WITH_TIMEOUT(focusBack(), qPrintable(focusSeen()), 45000);

        // Past the grace, Ok answers; the covers go, and the other program takes input again.
        WaitPastGrace(*notice);
        const QPoint answer = okAt();
        XdoTool({"mousemove", QString::number(answer.x()), QString::number(answer.y()), "click", "1"});
        QTRY_VERIFY(!cover);
        QVERIFY(!OpenNotice());
        QVERIFY(std::none_of(made.begin(), made.end(), [](uint32_t w) { return Viewable(w); }));
        QVERIFY(SettledActiveWindow()); // the window manager is done handing the focus on from the notice
        XdoTool({"windowactivate", "--sync", QString::number(other.Id)});
        XdoTool({"key", "x"});
        XdoTool({"mousemove", QString::number(click.x()), QString::number(click.y()), "click", "1"});
        other.Count();
        QCOMPARE(other.Keys, 1);
        QCOMPARE(other.Clicks, 1);
    }

    // A monitor that goes while the screens are covered takes its cover along; one that comes gets one.
    void coversFollowTheMonitors()
    {
        if (qgetenv("ROTAPASS_TEST_SCREEN") != "dual") QSKIP("runs on the two-monitor set-up");
        // The monitor other than the primary one, as xrandr lists it: " 1: left 1280/338x1024/270+0+0", with no output.
        const auto monitors = [] {
            QProcess list;
            list.start("xrandr", {"--listmonitors"});
            list.waitForFinished();
            return QString::fromLocal8Bit(list.readAllStandardOutput());
        };
        const QRegularExpression line(R"(^\s*\d+: ([^*+\s]\S*) (\d+)/\d+x(\d+)/\d+\+(\d+)\+(\d+)\s*(\S*)$)",
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch other = line.match(monitors());
        QVERIFY(other.hasMatch());
        const QString name = other.captured(1), spec = other.captured(0).trimmed().section(' ', 2, 2),
                      output = other.captured(6).isEmpty() ? QString("none") : other.captured(6);
        const QRect monitor(other.captured(4).toInt(), other.captured(5).toInt(), other.captured(2).toInt(), other.captured(3).toInt());
        TShowChange notice(win.get());
        const QPointer<ScreenCover> cover = new ScreenCover(&notice);
        RunModal(notice, [&] {
            QVERIFY(Managed(&notice));
            QTRY_COMPARE(cover->Covers().size(), 2);
            const auto rects = [&] {
                QList<QRect> r;
                for (QWidget* w : cover->Covers())
                    if (Viewable(Id(w))) r << ClientRect(Id(w));
                return r;
            };
            QTRY_VERIFY(rects().contains(monitor) && rects().contains(PrimaryMonitor()));
            uint32_t gone = 0;
            for (QWidget* w : cover->Covers())
                if (ClientRect(Id(w)) == monitor) gone = Id(w);
            const auto back = qScopeGuard([&] { // for the tests after this one
                if (monitors().contains(" " + name + " ")) return;
                QProcess::execute("xrandr", {"--setmonitor", name, spec, output});
                if (!QTest::qWaitFor([] { return QGuiApplication::screens().size() == 2; }, 5000)) qWarning("the monitor did not come back");
            });
            QCOMPARE(QProcess::execute("xrandr", {"--delmonitor", name}), 0);
            QTRY_COMPARE(QGuiApplication::screens().size(), 1);
            QTRY_COMPARE(cover->Covers().size(), 1);
            QVERIFY(!Viewable(gone));
            QCOMPARE(rects(), QList<QRect>{PrimaryMonitor()});
            QCOMPARE(QProcess::execute("xrandr", {"--setmonitor", name, spec, output}), 0);
            QTRY_COMPARE(cover->Covers().size(), 2);
            QTRY_VERIFY(rects().contains(monitor) && rects().contains(PrimaryMonitor()));
        });
    }

    // The hold on the keyboard and the pointer ends with the program, however it ends: here it is killed.
    void coverHoldEndsWithTheProgram()
    {
        const QRect area = PrimaryWorkArea();
        OtherClient other;
        other.Open(QRect(area.x() + 20, area.y() + 20, 200, 140));
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!OffScreen(other.Id) && Stacking().contains(other.Id));
        SayingProgram probe(NOTICE_PROBE_EXE, QProcessEnvironment::systemEnvironment(), {"--cover"});
        QTRY_VERIFY2_WITH_TIMEOUT(probe.Said("held"), qPrintable(probe.All()), 10000);
        probe.Kill();
        XdoTool({"windowactivate", "--sync", QString::number(other.Id)});
        const QPoint at = ClientRect(other.Id).center();
        QTRY_COMPARE(RootPixel(at), OtherClient::Green); // nothing covers it
        XdoTool({"key", "x"});
        XdoTool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
        other.Count();
        QCOMPARE(other.Keys, 1);
        QCOMPARE(other.Clicks, 1);
    }

    // Killed in the middle of a cycle, the program offers the cycle again at the next start.
    void cycleResumedAfterKill()
    {
        QTemporaryDir run;
        QProcess program;
        StartProgram(program, run, false, 30, {});
        QTRY_VERIFY_WITH_TIMEOUT(StateText(run).contains("\nentry=2\n"), 15000); // Ben's turn has begun
        program.kill();
        QVERIFY(program.waitForFinished());
        QVERIFY(StateText(run).contains("\nname=Evening\n"));
        QVERIFY(!IniText(run).contains("[Cycle]"));

        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const QByteArray oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(run.path() + "/config"));
        qputenv("XDG_STATE_HOME", QFile::encodeName(run.path() + "/state"));
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_CONFIG_HOME", oldConfig);
            qputenv("XDG_STATE_HOME", oldState);
        });
        TMainWin next;
        next.FirstActivate = false;
        next.Config.DataFolder = run.path();
        MsgBoxTesting::AnswerWith(IDYES);
        next.Controller->OfferResume();
        QCOMPARE(MsgBoxTesting::Log(), QStringList{"Confirm|Resume the schedule Evening at Ben's turn (30 minutes left)?"});
        QCOMPARE(next.Cycle.Entry(), 2);
        QVERIFY(next.Cycle.Timer().isActive());
        QCOMPARE(next.Cycle.Status().User, "Ben");
    }

    // A real run to its end: the program ends at the end of its cycle, in both modes,
    // also when the cycle completes while the activation notice is still open.
    void programEndsWithCycle_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("leaveActivation");
        QTest::newRow("hidden") << true << false;
        QTest::newRow("hidden, activation notice open") << true << true;
        QTest::newRow("minimising") << false << false;
        QTest::newRow("minimising, activation notice open") << false << true;
    }
    void programEndsWithCycle()
    {
        QFETCH(bool, hidden);
        QFETCH(bool, leaveActivation);
        QTemporaryDir run;
        QProcess program;
        StartProgram(program, run, hidden, 1, leaveActivation ? QStringList{"PROBE_LEAVE_ACTIVATION=1"} : QStringList());
        if (!program.waitForFinished(60000)) { // what it waits for, before the test fails
            QProcess::execute("gdb", {"-batch", "-p", QString::number(program.processId()), "-ex", "thread apply all bt 25"});
            QProcess::execute("xwininfo", {"-root", "-tree"});
        }
        QCOMPARE(program.state(), QProcess::NotRunning);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(IniText(run).contains("Last Schedule=0"));
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
