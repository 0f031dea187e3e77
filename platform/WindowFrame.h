#pragma once
#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

// The frame that the window manager draws around a top-level window. Qt
// knows it once the window is mapped; before that the window manager is
// asked for it, and failing an answer the frame last seen on any of our
// windows stands in. Zero where nothing draws frames.
QMargins WindowFrame(QWidget* window);

// The window's size, frame included.
QSize OuterSize(QWidget* window);

// Puts the window's outer top-left corner, title bar included, at p.
void MoveFrameTo(QWidget* window, QPoint p);
