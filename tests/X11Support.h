#pragma once
// What the X server and the window manager say about our windows, read from
// the server itself rather than from Qt's idea of them.
#include "platform/X11.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <optional>
#include <xcb/xcb.h>

namespace X11Test {
inline xcb_connection_t* Conn()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

inline uint32_t Id(QWidget* w)
{
    return uint32_t(w->winId());
}

// _NET_FRAME_EXTENTS as QMargins(left, top, right, bottom); null when not framed.
inline QMargins Extents(uint32_t window)
{
    const QList<uint32_t> e = X11::Property32(window, "_NET_FRAME_EXTENTS");
    return e.size() == 4 ? QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3])) : QMargins();
}

// The client area where the server has it, in root coordinates.
inline QRect ClientRect(uint32_t window)
{
    xcb_connection_t* c = Conn();
    auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!g) return {};
    auto* t = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, X11::Root(), 0, 0), nullptr);
    const QRect r = t ? QRect(t->dst_x, t->dst_y, g->width, g->height) : QRect();
    std::free(t);
    std::free(g);
    return r;
}

// The window with the frame the window manager drew around it.
inline QRect OuterRect(uint32_t window)
{
    return ClientRect(window).marginsAdded(Extents(window));
}

inline bool Viewable(uint32_t window)
{
    return X11::Viewable(window);
}

inline bool HasAtom(uint32_t window, const char* property, const char* atom)
{
    return X11::Property32(window, property).contains(X11::Atom(atom));
}

inline QByteArray Text(uint32_t window, const char* property)
{
    xcb_connection_t* c = Conn();
    auto* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, X11::Atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    const QByteArray text = r ? QByteArray(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r))
                              : QByteArray();
    std::free(r);
    return text;
}

// The root's children, the frames around managed windows among them, from bottom to top.
inline QList<uint32_t> RootChildren()
{
    xcb_connection_t* c = Conn();
    auto* r = xcb_query_tree_reply(c, xcb_query_tree(c, X11::Root()), nullptr);
    if (!r) return {};
    const xcb_window_t* children = xcb_query_tree_children(r);
    QList<uint32_t> list(children, children + xcb_query_tree_children_length(r));
    std::free(r);
    return list;
}

// The root's child that holds the window: the window manager's frame around it, or itself.
inline uint32_t TopLevelOf(uint32_t window)
{
    xcb_connection_t* c = Conn();
    for (;;) {
        auto* r = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!r) return window;
        const uint32_t parent = r->parent;
        std::free(r);
        if (parent == X11::Root() || parent == XCB_NONE) return window;
        window = parent;
    }
}

// The managed windows from bottom to top.
inline QList<uint32_t> Stacking()
{
    return X11::Property32(X11::Root(), "_NET_CLIENT_LIST_STACKING");
}

// The window the window manager has made active (_NET_ACTIVE_WINDOW on the root), 0 for none.
inline uint32_t ActiveWindow()
{
    return X11::Property32(X11::Root(), "_NET_ACTIVE_WINDOW").value(0);
}

// The active window once the window manager has left it alone for quietMs, looked at for at
// most timeoutMs; empty when it kept changing. A window manager hands the focus on a moment
// after a window goes (unmapped, minimised), and may move it more than once.
inline std::optional<uint32_t> SettledActiveWindow(int quietMs = 500, int timeoutMs = 10000)
{
    QElapsedTimer since, total;
    since.start();
    total.start();
    uint32_t seen = ActiveWindow();
    while (total.elapsed() < timeoutMs) {
        if (since.elapsed() >= quietMs) return seen;
        QTest::qWait(20);
        if (const uint32_t now = ActiveWindow(); now != seen) {
            seen = now;
            since.restart();
        }
    }
    return std::nullopt;
}

// The window that holds the system tray of the first screen (the _NET_SYSTEM_TRAY_S0 selection), 0 for none.
inline uint32_t TrayOwner()
{
    xcb_connection_t* c = Conn();
    auto* r = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, X11::Atom("_NET_SYSTEM_TRAY_S0")), nullptr);
    const uint32_t owner = r ? r->owner : 0;
    std::free(r);
    return owner;
}

// The primary monitor in X pixels, as the harness set it up; without the harness, the whole root window.
inline QRect PrimaryMonitor()
{
    const QList<QByteArray> v = qgetenv("ROTAPASS_TEST_PRIMARY").split(',');
    if (v.size() == 4) return QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
    return ClientRect(X11::Root());
}

// Where the window manager lets windows be on the primary monitor, in X pixels: the current
// desktop's _NET_WORKAREA cut to the monitor, or the whole monitor where it sets none.
inline QRect PrimaryWorkArea()
{
    const QRect monitor = PrimaryMonitor();
    const QList<uint32_t> area = X11::Property32(X11::Root(), "_NET_WORKAREA");
    const QList<uint32_t> current = X11::Property32(X11::Root(), "_NET_CURRENT_DESKTOP");
    const qsizetype i = 4 * (current.isEmpty() ? 0 : qsizetype(current[0]));
    if (area.size() < i + 4) return monitor;
    return monitor.intersected(QRect(int(area[i]), int(area[i + 1]), int(area[i + 2]), int(area[i + 3])));
}

// The running window manager's own name ("Openbox", "KWin", "i3").
inline QByteArray WmName()
{
    const QList<uint32_t> check = X11::Property32(X11::Root(), "_NET_SUPPORTING_WM_CHECK");
    return check.isEmpty() ? QByteArray() : Text(check[0], "_NET_WM_NAME");
}

// A tiling window manager places every window itself and has no minimised state.
inline bool TilingWm()
{
    return qgetenv("ROTAPASS_TEST_WM") == "i3" || WmName() == "i3";
}

// The colour on the screen at a point of the root window (device pixels), as a person sees it.
inline QRgb RootPixel(QPoint p)
{
    xcb_connection_t* c = Conn();
    auto* r = xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, X11::Root(), int16_t(p.x()), int16_t(p.y()), 1, 1, ~0u),
                                  nullptr);
    const QRgb rgb = r && xcb_get_image_data_length(r) >= 4 ? qRgb(xcb_get_image_data(r)[2], xcb_get_image_data(r)[1], xcb_get_image_data(r)[0])
                                                            : 0;
    std::free(r);
    return rgb;
}

// The panels and docks among the managed windows.
inline QList<uint32_t> Docks()
{
    QList<uint32_t> docks;
    for (uint32_t w : X11::Property32(X11::Root(), "_NET_CLIENT_LIST"))
        if (HasAtom(w, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DOCK") && Viewable(w)) docks << w;
    return docks;
}

// A monitor as the X server has it, in device pixels.
inline QRect DeviceGeometry(const QScreen* screen)
{
    return QRect(screen->geometry().topLeft(), screen->size() * screen->devicePixelRatio());
}

inline QString Describe(uint32_t window)
{
    const QRect c = ClientRect(window);
    const QMargins m = Extents(window);
    return QString("client %1,%2 %3x%4, frame l%5 t%6 r%7 b%8")
        .arg(c.x()).arg(c.y()).arg(c.width()).arg(c.height()).arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}
}
