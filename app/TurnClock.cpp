/*
 * Derives the time, minutes and share left from a turn's start and length.
 */
#include "app/TurnClock.h"

#include <algorithm>

using namespace std::chrono;

milliseconds TurnClock::Left(Clock::time_point now) const
{
    const milliseconds length = minutes(Minutes);
    // An overdue turn gives 0, and a start still ahead gives the full length.
    return std::clamp(length - duration_cast<milliseconds>(now - Start), milliseconds(0), length);
}

int TurnClock::MinutesLeft(Clock::time_point now) const
{
    return int((Left(now).count() + 59'999) / 60'000);
}

double TurnClock::ShareLeft(Clock::time_point now) const
{
    return Minutes > 0 ? double(Left(now).count()) / double(duration_cast<milliseconds>(minutes(Minutes)).count()) : 0.0;
}
