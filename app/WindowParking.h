#pragma once
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

// Puts the main window out of the way between notices and brings it back:
// hidden in hidden mode, else minimised, or hidden where the window manager
// never minimises it. What the user does to the window meanwhile wins.
class WindowParking : public QObject {
    Q_OBJECT
public:
    // hideIt tells whether hidden mode is on; it is read at every use.
    WindowParking(QWidget* window, std::function<bool()> hideIt);

    void PutAway();
    void BringBack();
    // Some window managers let a request to minimise go: the window would stay on screen between notices.
    void HideIfNotMinimised();
    // The screen is the primary monitor's work area; a panel that comes or goes changes it.
    void KeepScreenArea();
    void Closed() { Closing = true; }
    const QTimer& MinimiseCheck() const { return Check; }
    // Since the last request, the window manager has said the window is minimised.
    bool MinimisedSeen() const { return SeenIconic; }

private:
    void Hide();
    QWidget* Window;
    std::function<bool()> HideIt;
    std::optional<QPoint> HiddenAt; // where the frame was when the window was hidden
    QTimer Check;                   // after minimising: did it take?
    bool SeenIconic = false;        // since the request, the window manager has said so
    bool Closing = false;
};
