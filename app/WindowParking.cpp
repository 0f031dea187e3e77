#include "app/WindowParking.h"

#include "app/ShowIt.h"
#include "platform/System.h"
#include "platform/WindowFrame.h"
#include "platform/X11.h"
#include "store/Common.h"
#include "platform/WorkArea.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

WindowParking::WindowParking(QWidget* window, std::function<bool()> hideIt)
    : QObject(window), Window(window), HideIt(std::move(hideIt))
{
    Check.setSingleShot(true);
    Check.setInterval(3000);
    connect(&Check, &QTimer::timeout, this, [this] { HideIfNotMinimised(); });
    // Read as each change comes in: Qt passes on no change to a state it already holds (minimised, as asked).
    X11::WhenPropertyChanges(window, "WM_STATE", [this] {
        if (Check.isActive() && X11::Iconic(uint32_t(Window->winId()))) SeenIconic = true;
    });
}

// Open notices go along with the window.
void WindowParking::PutAway()
{
    for (TShowChange* notice : Window->findChildren<TShowChange*>()) notice->MayMinimize = true;
    if (HideIt()) {
        Hide();
    } else if (X11::Available() && !X11::Property32(uint32_t(Window->winId()), "_NET_WM_ALLOWED_ACTIONS").contains(X11::Atom("_NET_WM_ACTION_MINIMIZE"))) {
        // The window manager offers no minimising (tiling ones): hidden as in hidden mode.
        if (Window->isVisible()) Hide();
    } else {
        SeenIconic = false;
        Window->showMinimized();
        Check.start();
    }
}

// Hidden only when the window manager never took the request. One that minimised the window and
// gave it back to the user since (the task bar, Alt+Tab, a pager) set its WM_STATE to Normal again,
// which took it out of Qt's minimised state: that window stays as the user wants it. A Normal state
// never preceded by Iconic is no restore: a window manager that tells a new window's first state
// late takes it out of Qt's minimised state just the same.
void WindowParking::HideIfNotMinimised()
{
    if (Closing || !Window->isVisible() || !X11::Available() || X11::Iconic(uint32_t(Window->winId()))) return;
    if (SeenIconic && !Window->isMinimized()) return; // restored by the user
    Hide();
    Window->setWindowState(Window->windowState() & ~Qt::WindowMinimized); // shown again, it comes back as it was
}

void WindowParking::Hide()
{
    HiddenAt = FramePos(Window);
    Window->hide();
}

// A window left hidden by hidden mode comes back even when the mode was switched off meanwhile.
void WindowParking::BringBack()
{
    for (TShowChange* notice : Window->findChildren<TShowChange*>()) notice->MayMinimize = false;
    Check.stop();
    if (HideIt() || Window->isHidden()) {
        Window->show();
        // Some window managers put a window shown again elsewhere (a title bar higher each time).
        if (HiddenAt) HoldFrameAt(Window, *HiddenAt);
        HiddenAt.reset();
        MapIfLeftWithdrawn(Window);
    }
    if (Window->isMinimized()) Window->setWindowState(Window->windowState() & ~Qt::WindowMinimized);
    Window->raise();
    Window->activateWindow();
}

void WindowParking::KeepScreenArea()
{
    const auto update = [] {
        const QRect area = PrimaryWorkArea();
        ScreenLeft = area.left();
        ScreenTop = area.top();
        ScreenWidth = area.width();
        ScreenHeight = area.height();
    };
    update();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::availableGeometryChanged, this, update);
}
