/*
 * Settles QT_QPA_PLATFORM: a value already set wins, otherwise a non-empty DISPLAY gives xcb.
 */
#include "platform/DisplayPlatform.h"

#include <QtGlobal>

QByteArray ChosenPlatform(const QByteArray& qtQpaPlatform, const QByteArray& display)
{
    if (!qtQpaPlatform.isEmpty() || display.isEmpty()) return qtQpaPlatform;
    return "xcb";
}

void ChooseDisplayPlatform()
{
    const QByteArray chosen = ChosenPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    // With both empty, the variable stays untouched.
    if (!chosen.isEmpty()) qputenv("QT_QPA_PLATFORM", chosen);
}
