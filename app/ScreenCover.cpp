#include "app/ScreenCover.h"

#include "platform/ErrorReport.h"
#include "platform/X11.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QtMath>
#include <xcb/xcb.h>

namespace {
// Unmanaged: no window manager frames it, tiles it or keeps a panel above it. A window of the notice's own.
class Cover : public QWidget {
public:
    Cover(QWidget* notice, QScreen* monitor)
        : QWidget(notice, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus
                              | Qt::NoDropShadowWindowHint)
    {
        setObjectName("ScreenCover");
        setWindowTitle("Rotapass 97");
        setAttribute(Qt::WA_ShowWithoutActivating);
        // With an alpha channel, though opaque: compositors draw no shadow for such a window, which
        // would fall over the notice through the cover's opening.
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        setScreen(monitor);
        setGeometry(monitor->geometry());
        connect(monitor, &QScreen::geometryChanged, this, [this](const QRect& g) { setGeometry(g); });
    }

    // Leaves the notice's frame (device pixels, on the root) uncovered.
    void CutOut(const QRect& frame)
    {
        const QScreen* monitor = screen();
        const qreal ratio = monitor->devicePixelRatio();
        const QPointF origin = monitor->geometry().topLeft(); // a screen's corner is the same in both
        const QPointF from = (QPointF(frame.topLeft()) - origin) / ratio;
        const QPointF to = (QPointF(frame.topLeft() + QPoint(frame.width(), frame.height())) - origin) / ratio;
        const QRect hole(QPoint(qFloor(from.x()), qFloor(from.y())), QPoint(qCeil(to.x()) - 1, qCeil(to.y()) - 1));
        const QRegion shape = QRegion(rect()).subtracted(hole);
        // An empty mask is none: a monitor that the notice fills has nothing left to cover.
        setVisible(!shape.isEmpty());
        if (shape == QRegion(rect())) {
            if (!mask().isEmpty()) clearMask();
        } else if (!shape.isEmpty() && shape != mask()) {
            setMask(shape);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), QColor(ScreenCover::Colour));
    }
};

// The events that a watch on the root's children brings: all have the window heard at, then
// the window they are about, after the type and the sequence.
bool FromRootChild(const xcb_generic_event_t* e, uint32_t root)
{
    switch (e->response_type & 0x7f) {
    case XCB_CREATE_NOTIFY:
    case XCB_DESTROY_NOTIFY:
    case XCB_UNMAP_NOTIFY:
    case XCB_MAP_NOTIFY:
    case XCB_REPARENT_NOTIFY:
    case XCB_CONFIGURE_NOTIFY:
    case XCB_GRAVITY_NOTIFY:
    case XCB_CIRCULATE_NOTIFY: {
        const auto* words = reinterpret_cast<const uint32_t*>(e);
        return words[1] == root && words[2] != root;
    }
    default:
        return false;
    }
}
}

ScreenCover::ScreenCover(QWidget* notice) : QObject(notice), Notice(notice)
{
    HoldTimer.setInterval(250);
    connect(&HoldTimer, &QTimer::timeout, this, [this] { Guarded(Notice, [this] { Hold(); }); });
    RestackTimer.setSingleShot(true);
    connect(&RestackTimer, &QTimer::timeout, this, [this] { Guarded(Notice, [this] { Restack(); }); });
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* monitor) {
        Guarded(Notice, [&] {
            if (!Up) return;
            Add(monitor);
            Restack();
        });
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* monitor) { Remove(monitor); });
    notice->installEventFilter(this);
    Follow();
}

ScreenCover::~ScreenCover()
{
    Hide();
}

QList<QWidget*> ScreenCover::Covers() const
{
    QList<QWidget*> covers;
    for (const Screen& s : Screens) covers << s.Cover;
    return covers;
}

bool ScreenCover::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        Guarded(Notice, [this] { Follow(); });
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, e);
}

void ScreenCover::Follow()
{
    const bool wanted = Notice->isVisible() && !Notice->isMinimized();
    if (wanted && !Up) Show();
    else if (!wanted && Up) Hide();
}

void ScreenCover::Show()
{
    Up = true;
    for (QScreen* monitor : QGuiApplication::screens()) Add(monitor);
    WatchStacking(true);
    Restack();
    Hold();
    HoldTimer.start();
}

void ScreenCover::Hide()
{
    if (!Up) return;
    Up = false;
    HoldTimer.stop();
    RestackTimer.stop();
    Release();
    WatchStacking(false);
    for (const Screen& s : Screens) delete s.Cover;
    Screens.clear();
}

void ScreenCover::Add(QScreen* monitor)
{
    for (const Screen& s : Screens)
        if (s.Monitor == monitor) return;
    QWidget* cover = new Cover(Notice, monitor);
    Screens << Screen{monitor, cover};
    cover->show();
}

void ScreenCover::Remove(QScreen* monitor)
{
    for (qsizetype i = 0; i < Screens.size(); ++i) {
        if (Screens[i].Monitor != monitor) continue;
        delete Screens[i].Cover;
        Screens.removeAt(i);
        return;
    }
}

bool ScreenCover::IsCover(uint32_t window) const
{
    for (const Screen& s : Screens)
        if (uint32_t(s.Cover->winId()) == window) return true;
    return false;
}

// Told of every change to the root's children while the covers show: a window that comes or
// goes up may come above them, and the notice's frame may move.
void ScreenCover::WatchStacking(bool on)
{
    if (!X11::Available() || on == AddedRootMask) return;
    const uint32_t root = X11::Root();
    const uint32_t mask = X11::EventMask(root);
    if (on) {
        // Should Qt watch them itself some day, its watch is left as it is.
        if (mask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY) return;
        QCoreApplication::instance()->installNativeEventFilter(this);
        X11::SetEventMask(root, mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
        AddedRootMask = true;
    } else {
        X11::SetEventMask(root, mask & ~uint32_t(XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY));
        QCoreApplication::instance()->removeNativeEventFilter(this);
        AddedRootMask = false;
    }
    X11::Flush();
}

// The watch's events are the covers' alone: Qt, which did not ask for them, never sees them
// (it would take a child's move for a change of the screens).
bool ScreenCover::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (!AddedRootMask || type != "xcb_generic_event_t") return false;
    if (!FromRootChild(static_cast<const xcb_generic_event_t*>(message), X11::Root())) return false;
    if (!RestackTimer.isActive()) {
        // A burst at once; another program that keeps raising its own window gets an answer a few times a second.
        const bool busy = Recent.isValid() && Recent.elapsed() < 1000 && ++RecentRestacks > 20;
        if (!Recent.isValid() || Recent.elapsed() >= 1000) {
            Recent.start();
            RecentRestacks = 0;
        }
        RestackTimer.start(busy ? 200 : 0);
    }
    return true;
}

// The covers above everything that shows on the screens, with the notice's frame cut out of them:
// a window manager may keep unmanaged windows above every managed one, the notice too.
void ScreenCover::Restack()
{
    if (!Up || !X11::Available()) return;
    // A compositor may keep unmanaged windows in the order they came, whatever the server's: new covers come last.
    if (Overlapped()) Renew();
    const uint32_t notice = uint32_t(Notice->winId());
    const QRect frame = X11::Viewable(notice) ? X11::FramedRect(notice) : QRect();
    for (const Screen& s : Screens) static_cast<Cover*>(s.Cover)->CutOut(frame);
    if (frame.isValid() && !Holding()) Hold();
}

// Something paints on a monitor above a cover: the window managers' own helpers off screen and
// input-only ones do not count.
bool ScreenCover::Overlapped() const
{
    const QList<uint32_t> stack = X11::RootChildren();
    qsizetype lowest = stack.size();
    for (const Screen& s : Screens) lowest = qMin(lowest, stack.indexOf(uint32_t(s.Cover->winId())));
    if (lowest < 0) return true;
    for (qsizetype i = lowest + 1; i < stack.size(); ++i) {
        if (IsCover(stack[i]) || !X11::Shows(stack[i])) continue;
        const QRect where = X11::Geometry(stack[i]);
        for (const Screen& s : Screens)
            if (where.intersects(QRect(s.Monitor->geometry().topLeft(), s.Monitor->size() * s.Monitor->devicePixelRatio())))
                return true;
    }
    return false;
}

// Each new cover shows before the old one goes, so that the screens stay dark.
void ScreenCover::Renew()
{
    for (Screen& s : Screens) {
        QWidget* old = s.Cover;
        s.Cover = new Cover(Notice, s.Monitor);
        s.Cover->show();
        delete old;
    }
}

// Asked again and again: a grab the server refused (the notice not on screen yet, another program's
// grab) or one let go (by Qt, for a menu of its own) is taken again soon.
void ScreenCover::Hold()
{
    if (!Up || !X11::Available()) return;
    if (KeysAsked)
        if (const std::optional<bool> granted = X11::Granted(KeysAsked)) {
            HeldKeys = *granted;
            KeysAsked = 0;
        }
    if (PointerAsked)
        if (const std::optional<bool> granted = X11::Granted(PointerAsked)) {
            HeldPointer = *granted;
            PointerAsked = 0;
        }
    // The notice itself holds them: the keys stay its own, and its focus with them.
    const uint32_t notice = uint32_t(Notice->winId());
    if (!KeysAsked) KeysAsked = X11::GrabKeyboard(notice);
    if (!PointerAsked) PointerAsked = X11::GrabPointer(notice);
    X11::Flush();
}

void ScreenCover::Release()
{
    X11::Forget(KeysAsked);
    X11::Forget(PointerAsked);
    KeysAsked = PointerAsked = 0;
    HeldKeys = HeldPointer = false;
    X11::Ungrab();
}
