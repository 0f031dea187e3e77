/*
 * Talks to the X server directly for what Qt does not offer: window properties, geometry,
 * stacking, grabs and messages to the window manager. The plain functions borrow Qt's connection
 * through Conn on each call, and do nothing or give a fallback value when Qt does not run on xcb.
 * Those that read wait for the server's reply; those that write only queue a request, and some
 * leave the flush to the caller. EventWatch listens in on the events Qt receives, while RootWatch
 * opens a second connection and reads its events itself.
 */
#include "platform/X11.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <QHash>
#include <QSocketNotifier>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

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
        // A window may be destroyed after the application object, and then there is nothing left
        // to deregister from.
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        // internalWinId() gives 0 for a window not created yet, where winId() would create it.
        // Every event of the application passes here, so the callback has to compare the window id
        // itself.
        if (type == "xcb_generic_event_t") Heard(static_cast<const xcb_generic_event_t*>(message), uint32_t(Window->internalWinId()));
        return false;
    }
private:
    QWidget* Window;
    std::function<void(const xcb_generic_event_t*, uint32_t)> Heard;
};

xcb_connection_t* Conn()
{
    // The connection belongs to Qt and must not be disconnected here.
    if (!qGuiApp || QGuiApplication::platformName() != "xcb") return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// xcb allocates replies with malloc, so they go back through free. A null reply, which means an
// error, is not passed to it.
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
        // All the requests go out before the first reply is awaited; asking and waiting in one
        // loop would cost a round trip for each name.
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
    // A failure is not remembered, so the next call asks again.
    if (!r) return 0;
    known.insert(key, r->atom);
    return r->atom;
}

uint32_t Root()
{
    xcb_connection_t* c = Conn();
    // The root of the first screen the server lists.
    return c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : 0;
}

QList<uint32_t> Property32(uint32_t window, const char* name)
{
    xcb_connection_t* c = Conn();
    if (!c) return {};
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
        &std::free);
    // A property that is not set comes back with format 0, so it gives the same empty list as an
    // error.
    if (!r || r->format != 32) return {};
    const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    // The length is in bytes: four frame extents are 16 bytes and give 4 items.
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
    // Only queued: it goes out with the next flush or the next call that waits for a reply.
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
    // Data words the caller does not give are sent as 0.
    std::memset(&e, 0, sizeof e);
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = Atom(message);
    // The message has room for five words; further ones are dropped.
    for (int i = 0; i < qMin<int>(5, int(data.size())); ++i) e.data.data32[i] = data[i];
    // With these masks the event reaches the window manager, which is the client that selects
    // redirection on the root.
    xcb_send_event(c, 0, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

void AppendEmpty(uint32_t window, const char* name)
{
    if (xcb_connection_t* c = Conn()) {
        // Appending no items leaves the value as it is, yet the server still announces a property
        // change, stamped with its time.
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
    // A window without WM_STATE was never managed or has been let go. A failed read looks the
    // same, so this also answers true for a window that is gone.
    return state.isEmpty() || state[0] == 0; // WithdrawnState
}

bool Viewable(uint32_t window)
{
    xcb_connection_t* c = Conn();
    if (!c) return false;
    auto* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    // Viewable means that the ancestors are mapped too: a window mapped inside an unmapped frame
    // does not count.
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
    // Device pixels, without the border. The failure value is the invalid size (-1, -1), which
    // equals no real window's size.
    return g ? QSize(g->width, g->height) : QSize();
}

void Resize(uint32_t window, QSize size)
{
    xcb_connection_t* c = Conn();
    // X refuses a width or height of 0 with an error.
    if (!c || size.isEmpty()) return;
    // The values must stand in the order of their mask bits, width before height.
    const uint32_t values[] = {uint32_t(size.width()), uint32_t(size.height())};
    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(c);
}

void Flush()
{
    if (xcb_connection_t* c = Conn()) xcb_flush(c);
}

QList<uint32_t> RootChildren()
{
    xcb_connection_t* c = Conn();
    if (!c) return {};
    Reply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, Root()), nullptr), &std::free);
    if (!r) return {};
    const xcb_window_t* children = xcb_query_tree_children(r.get());
    // The server lists children from the bottom of the stack to the top, so the last one is
    // uppermost.
    return QList<uint32_t>(children, children + xcb_query_tree_children_length(r.get()));
}

QRect Geometry(uint32_t window)
{
    xcb_connection_t* c = Conn();
    if (!c) return {};
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    if (!g) return {};
    // The position is that of the border's outer corner, relative to the parent, but the size
    // leaves the border out: 100 wide with a border of 2 gives 104.
    return QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
}

QRect FramedRect(uint32_t window)
{
    xcb_connection_t* c = Conn();
    if (!c) return {};
    const QList<uint32_t> e = Property32(window, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    // Without usable extents the child of the root that holds the window is measured instead,
    // which is the frame if the window manager made one.
    if (e.size() != 4) return Geometry(TopLevel(window));
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    // The geometry's own position is relative to the parent, possibly the frame, so the client's
    // corner is translated to root coordinates.
    Reply<xcb_translate_coordinates_reply_t> t(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, Root(), 0, 0), nullptr), &std::free);
    if (!g || !t) return {};
    const auto side = [](uint32_t v) { return int(qMin<uint32_t>(v, 10000)); };
    // A client at (100, 100) of 200 x 100 with extents 1, 1, 20, 1 gives (99, 80) and 202 x 121.
    // The cap in side() keeps absurd values from overflowing int.
    return QRect(t->dst_x, t->dst_y, g->width, g->height).marginsAdded(QMargins(side(e[0]), side(e[2]), side(e[1]), side(e[3])));
}

bool Shows(uint32_t window)
{
    xcb_connection_t* c = Conn();
    if (!c) return false;
    Reply<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr),
                                               &std::free);
    // Input-only windows can be viewable too, but have nothing to see.
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
}

uint32_t InputFocus()
{
    xcb_connection_t* c = Conn();
    if (!c) return 0;
    Reply<xcb_get_input_focus_reply_t> r(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
    // The focus may also be 0 (none) or 1 (follows the pointer), and neither is a window.
    return r ? r->focus : 0;
}

uint32_t TopLevel(uint32_t window)
{
    xcb_connection_t* c = Conn();
    if (!c) return window;
    const uint32_t root = Root();
    for (;;) {
        Reply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
        // Climbs one parent per round trip until the next would be the root. The root itself has
        // no parent and is returned as it is; if a query fails, the last window reached is the
        // answer.
        if (!r || r->parent == root || r->parent == XCB_NONE) return window;
        window = r->parent;
    }
}

void StackBelow(uint32_t window, uint32_t sibling)
{
    xcb_connection_t* c = Conn();
    if (!c) return;
    if (sibling) {
        // The sibling must share the window's parent or the server refuses the request. Its value
        // comes first, as its mask bit is the lower.
        const uint32_t values[] = {sibling, XCB_STACK_MODE_BELOW};
        xcb_configure_window(c, window, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
    } else {
        // With no sibling given, the window goes to the top of the stack instead.
        const uint32_t values[] = {XCB_STACK_MODE_ABOVE};
        xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, values);
    }
}

uint32_t EventMask(uint32_t window)
{
    xcb_connection_t* c = Conn();
    if (!c) return 0;
    Reply<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr),
                                               &std::free);
    // Only what this connection selected; other clients' masks are not in it.
    return a ? a->your_event_mask : 0;
}

void SetEventMask(uint32_t window, uint32_t mask)
{
    // Replaces the connection's whole mask, Qt's selections included. To add an event, combine it
    // with what EventMask returns.
    if (xcb_connection_t* c = Conn()) xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
}

unsigned GrabKeyboard(uint32_t window)
{
    xcb_connection_t* c = Conn();
    if (!c) return 0;
    // Returns the request's number without waiting, for Granted or Forget. Polling does not send
    // queued requests, so a flush has to come before an answer can.
    return xcb_grab_keyboard(c, 1, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC).sequence;
}

unsigned GrabPointer(uint32_t window)
{
    xcb_connection_t* c = Conn();
    if (!c) return 0;
    const uint16_t events = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE;
    // Events over the program's own windows still go to them; elsewhere only presses and releases
    // are reported, to the grabbing window.
    return xcb_grab_pointer(c, 1, window, events, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                            XCB_CURRENT_TIME).sequence;
}

// Both grab replies carry their status in the same place.
std::optional<bool> Granted(unsigned request)
{
    xcb_connection_t* c = Conn();
    if (!c || !request) return false;
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    // Empty means no answer yet, so ask again later; false is final. An answer is handed out once,
    // so a request that got one must not be polled again.
    if (!xcb_poll_for_reply(c, request, &reply, &error)) return std::nullopt;
    const bool granted = reply && static_cast<xcb_grab_keyboard_reply_t*>(reply)->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    std::free(error);
    return granted;
}

void Forget(unsigned request)
{
    // For a request no longer of interest: xcb would otherwise keep its reply in memory, waiting
    // to be collected.
    if (xcb_connection_t* c = Conn(); c && request) xcb_discard_reply(c, request);
}

void Ungrab()
{
    if (xcb_connection_t* c = Conn()) {
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        xcb_flush(c);
    }
}

void WhenPropertyChanges(QWidget* window, const char* property, std::function<void()> changed)
{
    if (!Available()) return;
    // The watch belongs to the window and ends with it; there is no other way to stop it.
    new EventWatch(window, [atom = Atom(property), changed = std::move(changed)](const xcb_generic_event_t* e, uint32_t id) {
        // The top bit marks events sent by another client rather than the server, and those count
        // as well.
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (p->atom == atom && p->window == id) changed();
    });
}

void WhenResized(QWidget* window, std::function<void()> resized)
{
    if (!Available()) return;
    new EventWatch(window, [resized = std::move(resized)](const xcb_generic_event_t* e, uint32_t id) {
        // This event also reports moves and restacking, so the callback must compare sizes itself
        // if only a resize matters.
        if ((e->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY) return;
        if (reinterpret_cast<const xcb_configure_notify_event_t*>(e)->window == id) resized();
    });
}

RootWatch::RootWatch(QObject* owner, std::function<void()> changed) : QObject(owner), Changed(std::move(changed))
{
    if (!Available()) return;
    // Event masks are kept per connection, so selecting on the root here leaves Qt's own selection
    // alone.
    Connection = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
    // Readable stays null, which makes Drain and AskTime give up. A failed connection still has to
    // be released, and the destructor does that.
    if (xcb_connection_has_error(Connection)) return;
    Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(Connection, Root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(Connection);
    Readable = new QSocketNotifier(xcb_get_file_descriptor(Connection), QSocketNotifier::Read, this);
    connect(Readable, &QSocketNotifier::activated, this, [this] { Drain(); });
}

void RootWatch::Drain()
{
    if (!Connection || !Readable || !Readable->isEnabled()) return;
    bool any = false;
    std::optional<uint32_t> time;
    // Emptied completely, because one wake-up of the socket can stand for several events already
    // read into xcb's buffer.
    while (xcb_generic_event_t* e = xcb_poll_for_event(Connection)) {
        const uint8_t type = e->response_type & 0x7f;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        // The answer to AskTime is the server's time of the change it asked for; other changes
        // of a watched window's properties say nothing.
        if (type == XCB_PROPERTY_NOTIFY && p->window != Root) {
            // Atom asks over Qt's connection, but atoms are the same for all of the server's
            // clients.
            if (p->atom == Atom("_ROTAPASS_TIME")) time = p->time;
        } else {
            any = any || type != 0; // errors are no change
        }
        std::free(e);
    }
    // The socket of a broken connection stays readable and would wake the event loop without end.
    if (xcb_connection_has_error(Connection)) Readable->setEnabled(false);
    // Told is cleared before it is called, so it runs once and may itself call AskTime.
    if (time && Told) std::exchange(Told, nullptr)(*time);
    // One call for the whole batch, however many events it held.
    if (any) Changed();
}

RootWatch::~RootWatch()
{
    // The notifier must go before the disconnect closes the descriptor it watches; left to
    // QObject's child clean-up, it would go after.
    delete Readable;
    if (Connection) xcb_disconnect(Connection);
}

bool RootWatch::AskTime(uint32_t window, std::function<void(uint32_t)> told)
{
    if (!Readable || !Readable->isEnabled()) return false;
    // The window's property events must be selected before the change below, or its answer would
    // not be sent here.
    if (!Watched.contains(window)) {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(Connection, window, XCB_CW_EVENT_MASK, &mask);
        Watched << window;
    }
    // A question still open is replaced, and its callback never runs.
    Told = std::move(told);
    xcb_change_property(Connection, XCB_PROP_MODE_APPEND, window, Atom("_ROTAPASS_TIME"), XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(Connection);
    // Writing may have read in what the server sent meanwhile, the answer among it, leaving the
    // socket with nothing to tell: looked at once the event loop is back.
    QMetaObject::invokeMethod(this, &RootWatch::Drain, Qt::QueuedConnection);
    return true;
}
}
