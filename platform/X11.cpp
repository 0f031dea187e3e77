#include "platform/X11.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <QHash>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <xcb/xcb.h>

namespace {
// A child of the window it hears; tells each of the server's events about the window.
class EventWatch : public QObject, public QAbstractNativeEventFilter {
public:
    EventWatch(QWidget* window, std::function<void(const xcb_generic_event_t*, uint32_t window)> heard)
        : QObject(window), Window(window), Heard(std::move(heard))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~EventWatch() override
    {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type == "xcb_generic_event_t") Heard(static_cast<const xcb_generic_event_t*>(message), uint32_t(Window->internalWinId()));
        return false;
    }
private:
    QWidget* Window;
    std::function<void(const xcb_generic_event_t*, uint32_t)> Heard;
};

xcb_connection_t* Conn()
{
    if (!qGuiApp || QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
}

namespace X11 {
bool Available()
{
    return Conn() != nullptr;
}

// Atoms live as long as the server, so each name costs one round trip per run; the names the
// program uses are asked for together at the first, in one round trip.
uint32_t Atom(const char* name)
{
    xcb_connection_t* c = Conn();
    if (!c) return 0;
    static QHash<QByteArray, uint32_t> known;
    if (known.isEmpty()) {
        static const char* const kUsed[] = {
            "WM_STATE", "UTF8_STRING", "AT_SPI_BUS", "_MOTIF_WM_HINTS", "_NET_FRAME_EXTENTS",
            "_NET_REQUEST_FRAME_EXTENTS", "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_WM_ACTION_MINIMIZE",
            "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_NAME", "_NET_WM_STATE", "_NET_WM_STATE_ABOVE", "_NET_WORKAREA",
            "_ROTAPASS_TIME"};
        xcb_intern_atom_cookie_t asked[std::size(kUsed)];
        for (size_t i = 0; i < std::size(kUsed); ++i) asked[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(kUsed[i])), kUsed[i]);
        for (size_t i = 0; i < std::size(kUsed); ++i) {
            Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, asked[i], nullptr), &std::free);
            if (r) known.insert(kUsed[i], r->atom);
        }
    }
    const QByteArray key(name);
    if (const auto it = known.constFind(key); it != known.cend()) return *it;
    Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(key.size()), name), nullptr),
                                     &std::free);
    if (!r) return 0;
    known.insert(key, r->atom);
    return r->atom;
}

uint32_t Root()
{
    xcb_connection_t* c = Conn();
    return c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : 0;
}

QList<uint32_t> Property32(uint32_t window, const char* name)
{
    xcb_connection_t* c = Conn();
    if (!c) return {};
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
        &std::free);
    if (!r || r->format != 32) return {};
    const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return QList<uint32_t>(items, items + xcb_get_property_value_length(r.get()) / 4);
}

QByteArray PropertyText(uint32_t window, const char* name)
{
    xcb_connection_t* c = Conn();
    if (!c) return {};
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
        &std::free);
    if (!r || r->format != 8) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
}

void SetProperty32(uint32_t window, const char* name, const char* type, const QList<uint32_t>& items)
{
    if (xcb_connection_t* c = Conn())
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(name), Atom(type), 32, uint32_t(items.size()), items.constData());
}

void SetPropertyText(uint32_t window, const char* name, const char* type, const QByteArray& text)
{
    if (xcb_connection_t* c = Conn())
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(name), Atom(type), 8, uint32_t(text.size()), text.constData());
}

bool WmSupports(const char* name)
{
    return Property32(Root(), "_NET_SUPPORTED").contains(Atom(name));
}

void SendToRoot(uint32_t window, const char* message, const QList<uint32_t>& data)
{
    xcb_connection_t* c = Conn();
    if (!c) return;
    xcb_client_message_event_t e;
    std::memset(&e, 0, sizeof e);
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = Atom(message);
    for (int i = 0; i < qMin<int>(5, int(data.size())); ++i) e.data.data32[i] = data[i];
    xcb_send_event(c, 0, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

void AppendEmpty(uint32_t window, const char* name)
{
    if (xcb_connection_t* c = Conn()) {
        xcb_change_property(c, XCB_PROP_MODE_APPEND, window, Atom(name), XCB_ATOM_INTEGER, 32, 0, nullptr);
        xcb_flush(c);
    }
}

bool Iconic(uint32_t window)
{
    const QList<uint32_t> state = Property32(window, "WM_STATE");
    return !state.isEmpty() && state[0] == 3; // IconicState
}

bool Withdrawn(uint32_t window)
{
    const QList<uint32_t> state = Property32(window, "WM_STATE");
    return state.isEmpty() || state[0] == 0; // WithdrawnState
}

bool Viewable(uint32_t window)
{
    xcb_connection_t* c = Conn();
    if (!c) return false;
    auto* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return viewable;
}

void Map(uint32_t window)
{
    if (xcb_connection_t* c = Conn()) {
        xcb_map_window(c, window);
        xcb_flush(c);
    }
}

QSize Size(uint32_t window)
{
    xcb_connection_t* c = Conn();
    if (!c) return {};
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    return g ? QSize(g->width, g->height) : QSize();
}

void Resize(uint32_t window, QSize size)
{
    xcb_connection_t* c = Conn();
    if (!c || size.isEmpty()) return;
    const uint32_t values[] = {uint32_t(size.width()), uint32_t(size.height())};
    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(c);
}

void Flush()
{
    if (xcb_connection_t* c = Conn()) xcb_flush(c);
}

void WhenPropertyChanges(QWidget* window, const char* property, std::function<void()> changed)
{
    if (!Available()) return;
    new EventWatch(window, [atom = Atom(property), changed = std::move(changed)](const xcb_generic_event_t* e, uint32_t id) {
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (p->atom == atom && p->window == id) changed();
    });
}

void WhenResized(QWidget* window, std::function<void()> resized)
{
    if (!Available()) return;
    new EventWatch(window, [resized = std::move(resized)](const xcb_generic_event_t* e, uint32_t id) {
        if ((e->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY) return;
        if (reinterpret_cast<const xcb_configure_notify_event_t*>(e)->window == id) resized();
    });
}
}
