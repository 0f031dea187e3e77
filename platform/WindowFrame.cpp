#include "platform/WindowFrame.h"

#include "platform/X11.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <optional>

namespace {
QMargins lastSeen;

// _NET_REQUEST_FRAME_EXTENTS: the window manager sets _NET_FRAME_EXTENTS on a
// window that it has not framed yet, as it would frame it now.
std::optional<QMargins> AskWindowManager(QWidget* window)
{
    if (!X11::Available() || !X11::WmSupports("_NET_REQUEST_FRAME_EXTENTS")) return std::nullopt;
    const auto id = uint32_t(window->winId());
    X11::SendToRoot(id, "_NET_REQUEST_FRAME_EXTENTS", {});
    const QDeadlineTimer deadline(500);
    do {
        const QList<uint32_t> e = X11::Property32(id, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
        if (e.size() == 4) return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
        QThread::msleep(1);
    } while (!deadline.hasExpired());
    return std::nullopt;
}
}

QMargins WindowFrame(QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint) return {};
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    if (inner != outer) {
        lastSeen = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                            outer.bottom() - inner.bottom());
        return lastSeen;
    }
    if (const std::optional<QMargins> asked = AskWindowManager(window)) return lastSeen = *asked;
    return lastSeen;
}

QSize OuterSize(QWidget* window)
{
    const QMargins m = WindowFrame(window);
    return window->size().grownBy(m);
}

void MoveFrameTo(QWidget* window, QPoint p)
{
    const QMargins m = WindowFrame(window);
    // Once Qt knows the frame, or before the window exists, move() places the frame itself.
    // In between it places the client area, which the window manager then keeps where it was put.
    const bool qtPlacesFrame = window->frameGeometry() != window->geometry() || !window->testAttribute(Qt::WA_WState_Created);
    window->move(qtPlacesFrame ? p : p + QPoint(m.left(), m.top()));
}
