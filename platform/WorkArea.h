#pragma once
#include <QRect>

// The primary monitor's work area: its geometry less the panels' struts.
QRect PrimaryWorkArea();
int PrimaryScreenWidth();
int PrimaryScreenHeight();

// The screen: the primary monitor's work area, which need not start at (0, 0).
inline int ScreenLeft = 0;
inline int ScreenTop = 0;
inline int ScreenWidth = 0;
inline int ScreenHeight = 0;
inline double ScaleFactor = 1.0;
inline QRect ScreenArea()
{
    return {ScreenLeft, ScreenTop, ScreenWidth, ScreenHeight};
}
