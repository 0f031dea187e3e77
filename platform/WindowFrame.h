#pragma once
#include <QMargins>

#include <QPoint>
#include <QSize>
#include <functional>

class QWidget;

// The frame that the window manager draws around a top-level window, in Qt's
// logical pixels. Qt knows it once the window is mapped; before that the
// window manager is asked for it (once per run when it does not answer), and
// failing an answer the frame last seen on any of our windows stands in.
// Zero where nothing draws frames.
QMargins WindowFrame(QWidget* window);
// The same in fractions of a logical pixel, as a scaled screen has them.
QMarginsF WindowFrameExact(QWidget* window);

// Asks the window manager now, without waiting, for the frame it would draw around the window
// (created for it), so that the answer is in by the time the frame is first looked at. Call once
// the window's kind and size limits are set.
void AskFrameAhead(QWidget* window);

// The window's size, frame included.
QSize OuterSize(QWidget* window);

// Where the window's outer top-left corner is, by the frame as now known.
QPoint FramePos(QWidget* window);

// Puts the window's outer top-left corner, title bar included, at p.
void MoveFrameTo(QWidget* window, QPoint p);
// The same by a frame already looked at.
void MoveFrameTo(QWidget* window, QPoint p, const QMargins& frame);

// For a moment after the window is shown, puts its frame back at p whenever the
// window manager puts it elsewhere; a few times at most.
void HoldFrameAt(QWidget* window, QPoint p);

// For a moment, asks again for the size Qt holds for the window whenever the window manager
// has left it at another without saying so (as one busy framing the window may); a few times at most.
void HoldSize(QWidget* window);

// A window hidden and shown again before the window manager was done letting it
// go may be left unmapped, though Qt holds it shown: for a few seconds after a
// show, a window that is withdrawn and off screen is mapped again.
void MapIfLeftWithdrawn(QWidget* window);

// Calls done once the window is on screen and its real frame is known (or
// after a few seconds, when the window manager never tells), from the event
// loop; never blocks. Ends with the window.
void WhenFramed(QWidget* window, std::function<void()> done);

// Calls changed from the event loop each time the window manager tells a new frame for the
// window (some tell a first guess, then the frame they drew), for as long as the window lives.
void WhenFrameChanges(QWidget* window, std::function<void()> changed);
