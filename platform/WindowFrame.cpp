#include "platform/WindowFrame.h"

#include "platform/X11.h"

#include <QDeadlineTimer>
#include <QtMath>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <optional>

namespace {
QMarginsF lastSeen;
bool requestUnanswered = false;

// _NET_FRAME_EXTENTS (left, right, top, bottom) is in device pixels; Qt lays out in logical ones.
std::optional<QMarginsF> ExtentsProperty(QWidget* window)
{
    const QList<uint32_t> e = X11::Property32(uint32_t(window->winId()), "_NET_FRAME_EXTENTS");
    if (e.size() != 4) return std::nullopt;
    const qreal ratio = window->devicePixelRatioF();
    const auto logical = [ratio](uint32_t v) { return qMin<uint32_t>(v, 10000) / ratio; };
    return QMarginsF(logical(e[0]), logical(e[2]), logical(e[1]), logical(e[3]));
}

// Whole logical pixels: the client's offset rounded up, so that the frame stays inside what it
// was fitted to, and the sums as near the real ones as whole pixels get.
QMargins Whole(const QMarginsF& f)
{
    const int left = qCeil(f.left() - 0.001), top = qCeil(f.top() - 0.001);
    return QMargins(left, top, qRound(f.left() + f.right()) - left, qRound(f.top() + f.bottom()) - top);
}

// _NET_REQUEST_FRAME_EXTENTS: the window manager sets _NET_FRAME_EXTENTS on a
// window that it has not framed yet, as it would frame it now. Some answer
// without listing the request as supported; one that let a request go
// unanswered is not asked again, and where no window manager runs none is asked.
bool MayAsk()
{
    return X11::Available() && !requestUnanswered && !X11::Property32(X11::Root(), "_NET_SUPPORTING_WM_CHECK").isEmpty();
}

std::optional<QMarginsF> AskWindowManager(QWidget* window)
{
    if (!MayAsk()) return std::nullopt;
    X11::SendToRoot(uint32_t(window->winId()), "_NET_REQUEST_FRAME_EXTENTS", {});
    // Looked at often: the answer comes within a millisecond or two.
    const QDeadlineTimer deadline(150);
    do {
        QThread::usleep(200);
        if (const auto e = ExtentsProperty(window)) return e;
    } while (!deadline.hasExpired());
    requestUnanswered = true;
    return std::nullopt;
}

bool QtKnowsFrame(QWidget* window)
{
    return window->frameGeometry() != window->geometry();
}

// What the window manager says of a window it framed, or answered a request for. Qt may learn of it later.
std::optional<QMarginsF> Told(QWidget* window)
{
    return X11::Available() ? ExtentsProperty(window) : std::nullopt;
}
}

QMarginsF WindowFrameExact(QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint) return {};
    if (const auto told = Told(window)) return lastSeen = *told;
    if (QtKnowsFrame(window)) {
        const QRect inner = window->geometry();
        const QRect outer = window->frameGeometry();
        return lastSeen = QMarginsF(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                                    outer.bottom() - inner.bottom());
    }
    if (const auto asked = AskWindowManager(window)) return lastSeen = *asked;
    return lastSeen;
}

void AskFrameAhead(QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint || !MayAsk()) return;
    X11::SendToRoot(uint32_t(window->winId()), "_NET_REQUEST_FRAME_EXTENTS", {});
}

QMargins WindowFrame(QWidget* window)
{
    return Whole(WindowFrameExact(window));
}

QSize OuterSize(QWidget* window)
{
    const QMargins m = WindowFrame(window);
    return window->size().grownBy(m);
}

QPoint FramePos(QWidget* window)
{
    const QMargins m = WindowFrame(window);
    return window->geometry().topLeft() - QPoint(m.left(), m.top());
}

void MoveFrameTo(QWidget* window, QPoint p)
{
    // Before the window exists, move() asks the window manager to put the frame itself at p.
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        window->move(p);
        return;
    }
    MoveFrameTo(window, p, WindowFrame(window));
}

void MoveFrameTo(QWidget* window, QPoint p, const QMargins& frame)
{
    if (!window->testAttribute(Qt::WA_WState_Created)) {
        window->move(p);
        return;
    }
    // Afterwards move() places the client area, offset by the frame as far as Qt knows it.
    const QPoint qtOffset = window->geometry().topLeft() - window->pos();
    window->move(p + QPoint(frame.left(), frame.top()) - qtOffset);
}

void HoldFrameAt(QWidget* window, QPoint p)
{
    auto* poll = new QTimer(window);
    poll->setInterval(50);
    const QDeadlineTimer deadline(2500);
    auto corrections = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll, deadline, p, corrections] {
        const bool mapped = window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
        if (mapped && FramePos(window) != p && *corrections < 3) {
            ++*corrections;
            MoveFrameTo(window, p);
        }
        if (deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}

namespace {
// Asks the server again for the window's size as Qt holds it, when the window manager has left
// or put the window at another without Qt taking it in.
class SizeHold : public QObject {
public:
    explicit SizeHold(QWidget* window) : QObject(window), Window(window)
    {
        setObjectName("SizeHold");
        X11::WhenResized(window, [hold = QPointer<SizeHold>(this)] {
            // Once Qt has taken the change in, if it does.
            if (hold) QTimer::singleShot(50, hold, [hold] { hold->Check(); });
        });
    }
    void Restart()
    {
        Until = QDeadlineTimer(2500);
        Asks = 0;
        QTimer::singleShot(300, this, [this] { Check(); });
    }

private:
    void Check()
    {
        if (Until.hasExpired() || Asks >= 3) return;
        if (!Window->isVisible() || !Window->windowHandle() || !Window->windowHandle()->isExposed()) return;
        const qreal ratio = Window->devicePixelRatioF();
        const QSize want(qRound(Window->width() * ratio), qRound(Window->height() * ratio));
        const uint32_t id = uint32_t(Window->winId());
        if (X11::Size(id) == want) return;
        ++Asks;
        X11::Resize(id, want);
    }

    QWidget* Window;
    QDeadlineTimer Until{0};
    int Asks = 0;
};
}

void HoldSize(QWidget* window)
{
    if (!X11::Available()) return;
    auto* hold = window->findChild<SizeHold*>("SizeHold", Qt::FindDirectChildrenOnly);
    if (!hold) hold = new SizeHold(window);
    hold->Restart();
}

void MapIfLeftWithdrawn(QWidget* window)
{
    if (!X11::Available()) return;
    auto* poll = new QTimer(window);
    poll->setInterval(300); // the window manager's own map comes well within this
    const QDeadlineTimer deadline(3000);
    auto maps = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll, deadline, maps] {
        const uint32_t id = uint32_t(window->winId());
        const bool shown = !window->isVisible() || X11::Viewable(id);
        if (!shown && X11::Withdrawn(id) && *maps < 3) {
            ++*maps;
            X11::Map(id);
        }
        if (shown || deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}

void WhenFramed(QWidget* window, std::function<void()> done)
{
    auto* poll = new QTimer(window);
    poll->setInterval(20);
    const QDeadlineTimer deadline(3000);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll, deadline, done = std::move(done)] {
        const bool mapped = window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
        const bool framed = (window->windowFlags() & Qt::FramelessWindowHint) || QtKnowsFrame(window) || Told(window);
        if (!(mapped && framed) && !deadline.hasExpired()) return;
        poll->stop();
        poll->deleteLater();
        if (mapped) done();
    });
    poll->start();
}

void WhenFrameChanges(QWidget* window, std::function<void()> changed)
{
    // After Qt has taken the change in too, and once for a burst of them.
    auto pending = std::make_shared<bool>(false);
    auto* receiver = new QObject(window);
    X11::WhenPropertyChanges(window, "_NET_FRAME_EXTENTS", [receiver, pending, changed = std::move(changed)] {
        if (*pending) return;
        *pending = true;
        QMetaObject::invokeMethod(receiver, [receiver, pending, changed] {
            *pending = false;
            // Taken away (the window let go, or minimised by some) is no frame told.
            if (ExtentsProperty(static_cast<QWidget*>(receiver->parent()))) changed();
        }, Qt::QueuedConnection);
    });
}
