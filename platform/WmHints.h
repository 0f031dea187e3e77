#pragma once

class QWidget;

// Asks for a frame with a title bar only: no minimise, maximise or close box
// and no window menu. Qt states this for some flag sets only, and some window
// managers read the decorations rather than the functions, so both are set.
// Call between the window's creation and its first showing.
void SetTitleOnlyFrame(QWidget* window);

// Keeps the window's title on screen empty; the platform would put the
// program's name into an empty title. Call before the window is shown.
void KeepTitleEmpty(QWidget* window);
