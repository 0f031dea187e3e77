#pragma once
#include <QByteArray>

// Wayland lets no client keep a window on top or bring itself forward, which
// the turn notice must do. Where the session also offers an X server and the
// user has not chosen a platform, the program runs on X instead.
QByteArray ChosenPlatform(const QByteArray& qtQpaPlatform, const QByteArray& display);

// Applies that choice to the environment; call before the application object exists.
void ChooseDisplayPlatform();
