#include "app/ShowIt.h"

#include "platform/ErrorReport.h"
#include "platform/FirstExposure.h"
#include "platform/WindowFrame.h"
#include "platform/WmHints.h"
#include "platform/X11.h"
#include "store/Common.h"
#include "platform/WorkArea.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTimer>

namespace {
// Screen readers learn of a notice as an alert, its lines as the alert's text.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(TShowChange* notice) : QAccessibleWidget(notice, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name && t != QAccessible::Description) return QAccessibleWidget::text(t);
        const auto* notice = static_cast<const TShowChange*>(widget());
        QStringList lines;
        for (const QLabel* line : {notice->ui.Line1, notice->ui.Line2, notice->ui.Line3})
            if (!line->text().isEmpty()) lines << line->text();
        return lines.join(' ').simplified();
    }
};

QAccessibleInterface* NoticeFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TShowChange") && object->isWidgetType())
        return new NoticeAccessible(static_cast<TShowChange*>(object));
    return nullptr;
}
}

TShowChange::TShowChange(QWidget* owner) : ModalForm(owner)
{
    static const bool factory = (QAccessible::installFactory(NoticeFactory), true);
    Q_UNUSED(factory);
    ui.setupUi(this);
    ApplyPixelFonts(this);
    ConnectGuarded(ui.OkButton, &QPushButton::clicked, this, &TShowChange::OkButtonClick);
    installEventFilter(this);
    ui.OkButton->installEventFilter(this);
    Guarded(this, [this] { FormCreate(); });
    Exposure = new FirstExposure(this);
    WhenFrameChanges(this, [this] {
        Guarded(this, [this] {
            if (isVisible() && !isMinimized() && Design) Fit();
        });
    });
}

void TShowChange::FormCreate()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
}

int TShowChange::ScalePercent(double screenWidth, double screenHeight, double outerWidth, double outerHeight)
{
    const double rx = screenWidth / outerWidth;
    const double ry = screenHeight / outerHeight;
    const double r = rx >= ry ? ry : rx;
    return int(r * 100);
}

int TShowChange::FitPercent(const QSizeF& screen, const QSizeF& design, const QMarginsF& frame)
{
    const auto side = [](qreal v) { return qMax<qreal>(v, 0); };
    const qreal across = side(frame.left()) + side(frame.right()), down = side(frame.top()) + side(frame.bottom());
    const int m = ScalePercent(screen.width(), screen.height(), design.width() + across, design.height() + down);
    // Scaled down, the frame keeps its size: the notice gets what the frame leaves, so that all of it shows.
    const int room = ScalePercent(screen.width() - across, screen.height() - down, design.width(), design.height());
    return qMax(1, qMin(m, room));
}

void TShowChange::FormShow()
{
    // The frame depends on the decorations asked for, so they come first.
    SetTitleOnlyFrame(this);
    if (!Design) Design = std::make_unique<FormDesign>(this);
    Fit();
    setWindowTitle("Rotapass 97");
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // Some window managers tell the frame only once they have drawn it, and some drop a
    // stay-on-top state asked for before the window was mapped.
    WhenFramed(this, [this] {
        Guarded(this, [this] {
            Fit();
            HoldSize(this);
            if (X11::Available()) X11::SendToRoot(uint32_t(winId()), "_NET_WM_STATE", {1, X11::Atom("_NET_WM_STATE_ABOVE"), 0, 1});
        });
    });
}

void TShowChange::Fit()
{
    const QMarginsF frame = WindowFrameExact(this);
    const int m = FitPercent(QSizeF(ScreenWidth, ScreenHeight), QSizeF(Design->Width(), Design->Height()), frame);
    if (Fitted.isEmpty() || m != Percent) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        Design->ScaleTo(m, 100);
        setFixedSize(size());
        Fitted = size();
        Percent = m;
        if (isVisible()) HoldSize(this);
    }
    if (FramePos(this) != QPoint(ScreenLeft, ScreenTop) || !isVisible()) MoveFrameTo(this, {ScreenLeft, ScreenTop});
}

void TShowChange::OkButtonClick()
{
    close();
}

bool TShowChange::InGracePeriod() const
{
    const std::optional<qint64> since = Exposure->SinceNow();
    return !since || *since < GracePeriodMs;
}

bool TShowChange::InGracePeriod(const QInputEvent* e) const
{
    const std::optional<qint64> since = Exposure->Since(e);
    return !since || *since < GracePeriodMs;
}

bool TShowChange::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        // A key held down since the grace period repeats; only a fresh press answers.
        const auto* key = static_cast<QKeyEvent*>(e);
        if (!key->isAutoRepeat() && !InGracePeriod(key)) return false;
        // Taken here, so that no mnemonic (Alt+O) acts on it either.
        if (e->type() == QEvent::ShortcutOverride) e->accept();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return watched == ui.OkButton && InGracePeriod(static_cast<QInputEvent*>(e));
    default:
        return ModalForm::eventFilter(watched, e);
    }
}

void TShowChange::moveEvent(QMoveEvent* e)
{
    ModalForm::moveEvent(e);
    if (e->spontaneous()) KeepFitted();
}

void TShowChange::resizeEvent(QResizeEvent* e)
{
    ModalForm::resizeEvent(e);
    if (e->spontaneous()) KeepFitted();
}

void TShowChange::KeepFitted()
{
    if (!isVisible() || Fitted.isEmpty() || Corrections >= 3) return;
    if (size() != Fitted) {
        ++Corrections;
        resize(Fitted);
    } else if (FramePos(this) != QPoint(ScreenLeft, ScreenTop)) {
        ++Corrections;
        MoveFrameTo(this, {ScreenLeft, ScreenTop});
    }
}

// The window manager's close acts as Ok, with the same grace.
void TShowChange::closeEvent(QCloseEvent* e)
{
    if (e->spontaneous() && InGracePeriod()) {
        e->ignore();
        return;
    }
    ModalForm::closeEvent(e);
}

// A notice minimised on its own (from a pager, a key binding) comes straight back.
void TShowChange::changeEvent(QEvent* e)
{
    ModalForm::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !isMinimized() || MayMinimize) return;
    QTimer::singleShot(0, this, [this] {
        if (!isMinimized() || MayMinimize) return;
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
    });
}
