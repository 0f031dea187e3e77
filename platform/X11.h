#pragma once
#include <QByteArray>
#include <QObject>
#include <QList>
#include <QRect>
#include <cstdint>
#include <functional>
#include <optional>

class QSocketNotifier;
class QWidget;
struct xcb_connection_t;

// Direct access to the X server behind Qt's xcb platform, for the few
// window-manager conversations Qt does not hold itself. Every function does
// nothing (or answers empty) on any other platform.
namespace X11 {
bool Available();
uint32_t Atom(const char* name);
// The 32-bit items of a window property, empty when it is not set.
QList<uint32_t> Property32(uint32_t window, const char* name);
// The bytes of an 8-bit window property (a text), empty when it is not set.
QByteArray PropertyText(uint32_t window, const char* name);
void SetProperty32(uint32_t window, const char* name, const char* type, const QList<uint32_t>& items);
void SetPropertyText(uint32_t window, const char* name, const char* type, const QByteArray& text);
// Whether the running window manager lists the atom in _NET_SUPPORTED.
bool WmSupports(const char* name);
// Sends a client message to the root window, where window managers listen for requests.
void SendToRoot(uint32_t window, const char* message, const QList<uint32_t>& data);
// A zero-length append: changes nothing, but the PropertyNotify it causes carries the server's time.
void AppendEmpty(uint32_t window, const char* name);
// WM_STATE says the window manager has iconified the window.
bool Iconic(uint32_t window);
// No WM_STATE, or WithdrawnState: no window manager holds the window.
bool Withdrawn(uint32_t window);
// Mapped, with every window it lies in: on screen as far as the server goes.
bool Viewable(uint32_t window);
// Asks for the window to be mapped, whatever Qt thinks of it.
void Map(uint32_t window);
// The window's size as the server has it, in device pixels; empty when there is no such window.
QSize Size(uint32_t window);
// Asks for the window to take the size (device pixels), whatever Qt thinks it has.
void Resize(uint32_t window, QSize size);
uint32_t Root();
// Calls changed each time the window's property changes, as the server's word of it comes in
// (before Qt acts on it), for as long as the window lives.
void WhenPropertyChanges(QWidget* window, const char* property, std::function<void()> changed);
// Calls resized each time the server tells the window's new geometry (before Qt acts on it).
void WhenResized(QWidget* window, std::function<void()> resized);
// The root's children from bottom to top: the frames around managed windows among them.
QList<uint32_t> RootChildren();
// Where a root child is, its border included, in device pixels; empty when there is no such window.
QRect Geometry(uint32_t window);
// The window with the frame that the window manager says it drew (_NET_FRAME_EXTENTS), on the root in
// device pixels; where it says none, its top-level, which may hold invisible borders and shadows too.
QRect FramedRect(uint32_t window);
// Mapped, in a mapped parent, and painted: no input-only window.
bool Shows(uint32_t window);
// The window that has the keyboard's focus; 0 for none.
uint32_t InputFocus();
// The root's child that holds the window: the window manager's frame around it, or the window itself.
uint32_t TopLevel(uint32_t window);
// Puts a root child just below sibling in the stack, or above all others when sibling is 0.
void StackBelow(uint32_t window, uint32_t sibling);
// The events of the window that the program is told of (XCB_EVENT_MASK_*), and a change to them.
uint32_t EventMask(uint32_t window);
void SetEventMask(uint32_t window, uint32_t mask);
// Asks for all keys, or all clicks, to come to the program: to its own windows as ever, the rest to
// the window. Returns the request, whose answer Granted reads once the server has given it.
unsigned GrabKeyboard(uint32_t window);
unsigned GrabPointer(uint32_t window);
// Empty while the answer is on its way; never waits. Forget drops an answer no longer wanted.
std::optional<bool> Granted(unsigned request);
void Forget(unsigned request);
void Ungrab();
void Flush();

// Calls changed from the event loop each time a window comes, goes, moves or changes its place in the
// stack among the root's children, or a property of the root changes, for as long as it lives. On a connection of its own: Qt's is left as it
// is (it would take a child's move for a change of the monitors).
class RootWatch : public QObject {
public:
    RootWatch(QObject* owner, std::function<void()> changed);
    ~RootWatch() override;
    // Asks the server for its time, by a change to a property of the window (one of the program's own) that
    // changes nothing; told hears it from the event loop. For requests that window managers judge by when
    // they were made: one without a time of its own, or with an old one, may be let go. False when it cannot ask.
    bool AskTime(uint32_t window, std::function<void(uint32_t)> told);

private:
    // Takes every event in, from the socket and from what xcb read in while it wrote.
    void Drain();
    xcb_connection_t* Connection = nullptr;
    QSocketNotifier* Readable = nullptr;
    uint32_t Root = 0;
    std::function<void()> Changed;
    QList<uint32_t> Watched; // windows whose property changes tell the time
    std::function<void(uint32_t)> Told;
};
}
