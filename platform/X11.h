#pragma once
#include <QByteArray>
#include <QList>
#include <QSize>
#include <cstdint>
#include <functional>

class QWidget;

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
void Flush();
}
