#include "app/ScreenCover.h"

#include "platform/ErrorReport.h"
#include "platform/X11.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QtMath>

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
    // A window that comes or goes up may come above the covers, the notice's frame may move, another window
    // may be made the active one.
    Watch = new X11::RootWatch(this, [this] { Changed(); });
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
    delete Watch;
    Watch = nullptr;
    TimeAsked = false;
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

// A burst of changes at once; another program that keeps raising its own window gets an answer a few
// times a second.
void ScreenCover::Changed()
{
    if (RestackTimer.isActive()) return;
    const bool busy = Recent.isValid() && Recent.elapsed() < 1000 && ++RecentRestacks > 20;
    if (!Recent.isValid() || Recent.elapsed() >= 1000) {
        Recent.start();
        RecentRestacks = 0;
    }
    RestackTimer.start(busy ? 200 : 0);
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
    if (!frame.isValid()) return;
    if (!Holding()) Hold();
    KeepFocus();
}

// Another program had itself made the active window (as a pager may), or took the focus by itself: the notice
// asks for it back the way a pager does, for a screen reader to stay with it. The keys are the notice's
// meanwhile all the same.
void ScreenCover::KeepFocus()
{
    if (!Watch || TimeAsked || !Elsewhere()) return;
    const uint32_t notice = uint32_t(Notice->winId());
    TimeAsked = Watch->AskTime(notice, [this, notice](uint32_t time) {
        TimeAsked = false;
        if (!Up || !Elsewhere()) return;
        X11::SendToRoot(notice, "_NET_ACTIVE_WINDOW", {2, time, 0});
        // A window manager may turn the request down (another program's activation came later):
        // asked again shortly, as long as the focus is elsewhere and the notice up.
        QTimer::singleShot(100, this, [this] { Guarded(Notice, [this] { if (Up) KeepFocus(); }); });
    });
}

bool ScreenCover::Elsewhere() const
{
    const uint32_t notice = uint32_t(Notice->winId());
    if (!X11::Viewable(notice)) return false;
    const uint32_t active = X11::Property32(X11::Root(), "_NET_ACTIVE_WINDOW").value(0);
    const uint32_t focus = X11::InputFocus(); // 1: the pointer's window
    return (active && active != notice) || (focus > 1 && X11::TopLevel(focus) != X11::TopLevel(notice));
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
    KeepFocus(); // also where the window manager moved the focus without a word on the root
}

void ScreenCover::Release()
{
    X11::Forget(KeysAsked);
    X11::Forget(PointerAsked);
    KeysAsked = PointerAsked = 0;
    HeldKeys = HeldPointer = false;
    X11::Ungrab();
}
