#include "platform/WorkArea.h"

#include "platform/X11.h"

#include <QGuiApplication>
#include <QScreen>

QRect PrimaryWorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    QRect area = screen->availableGeometry();
    // With more than one monitor Qt leaves the panels out of account; _NET_WORKAREA (device
    // pixels, one rectangle over all monitors) tells where they are.
    const QList<uint32_t> w = X11::Property32(X11::Root(), "_NET_WORKAREA");
    if (w.size() >= 4 && w[2] > 0 && w[3] > 0 && w[2] <= 100000 && w[3] <= 100000) {
        const QPointF origin = screen->geometry().topLeft();
        const qreal ratio = screen->devicePixelRatio();
        const auto logical = [&](qreal x, qreal y) { return origin + (QPointF(x, y) - origin) / ratio; };
        const QRectF desktop(logical(w[0], w[1]), logical(qreal(w[0]) + w[2], qreal(w[1]) + w[3]));
        area &= desktop.toAlignedRect();
    }
    return area;
}

int PrimaryScreenWidth()
{
    return PrimaryWorkArea().width();
}

int PrimaryScreenHeight()
{
    return PrimaryWorkArea().height();
}
