#pragma once
#include <QTimer>

// Enabling a stopped timer starts a fresh period; enabling a running one
// leaves its period alone. QTimer::start() would restart it.
inline void SetTimerEnabled(QTimer& timer, bool enabled)
{
    if (!enabled) timer.stop();
    else if (!timer.isActive()) timer.start();
}
