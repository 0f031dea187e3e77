#include "platform/FirstExposure.h"

#include "platform/X11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QInputEvent>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

// Catches the PropertyNotify that the zero-length change on the window causes; its time is the server's.
class FirstExposure::ServerTimeFilter : public QAbstractNativeEventFilter {
public:
    ServerTimeFilter(uint32_t window, uint32_t atom, std::optional<uint32_t>& time) : window(window), atom(atom), time(time) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (time || type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
        if (p->window == window && p->atom == atom) time = p->time;
        return false;
    }

private:
    uint32_t window, atom;
    std::optional<uint32_t>& time;
};

FirstExposure::FirstExposure(QWidget* window) : QObject(window), window(window)
{
    window->winId();
    window->windowHandle()->installEventFilter(this);
}

FirstExposure::~FirstExposure()
{
    if (filter) QCoreApplication::instance()->removeNativeEventFilter(filter);
    delete filter;
}

qint64 FirstExposure::MonotonicMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

bool FirstExposure::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Expose && !exposedMono && window->windowHandle()->isExposed()) {
        exposedMono = MonotonicMs();
        if (X11::Available()) {
            const uint32_t id = uint32_t(window->winId());
            const uint32_t atom = X11::Atom("_ROTAPASS_TIME");
            filter = new ServerTimeFilter(id, atom, exposedServer);
            QCoreApplication::instance()->installNativeEventFilter(filter);
            X11::AppendEmpty(id, "_ROTAPASS_TIME");
        }
    }
    return QObject::eventFilter(watched, e);
}

std::optional<qint64> FirstExposure::SinceNow() const
{
    if (!exposedMono) return std::nullopt;
    return MonotonicMs() - *exposedMono;
}

std::optional<qint64> FirstExposure::Since(const QInputEvent* e) const
{
    const std::optional<uint32_t> server = forcedMono ? forcedServer : exposedServer;
    if (!server) {
        // Until the server has told the time of the exposure, nothing counts as late enough.
        if (X11::Available() && !forcedMono) return std::nullopt;
        return SinceNow();
    }
    const std::optional<qint64> arrived = SinceNow();
    // Events passed on by the accessibility layer (a screen reader's key listener)
    // come without the server's time, or with one from elsewhere: they count from
    // when they arrive.
    const uint32_t stamp = uint32_t(e->timestamp());
    if (stamp == 0) return arrived;
    // Server time is 32-bit milliseconds that wrap; the difference does not.
    const qint64 made = qint64(int32_t(stamp - *server));
    // Later than the server's time now, or long before the window was there.
    if (made > *arrived + 1000 || made < -StaleMs) return arrived;
    return made;
}

bool FirstExposure::Stamped() const
{
    return exposedMono && (!X11::Available() || forcedMono || exposedServer);
}

void FirstExposure::SetExposedMsAgo(qint64 ms)
{
    exposedMono = MonotonicMs() - ms;
    forcedServer.reset();
    forcedMono = true;
}

void FirstExposure::SetExposedMsAgo(qint64 ms, uint32_t serverTime)
{
    SetExposedMsAgo(ms);
    forcedServer = serverTime;
}
