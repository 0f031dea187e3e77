#pragma once
#include <chrono>

// The running turn on the monotonic clock: when it began and how long it
// lasts, extensions included. The timer's ticks end the turn; this tells how
// much of it is left at any moment.
struct TurnClock {
    using Clock = std::chrono::steady_clock;
    Clock::time_point Start{};
    int Minutes = 0;

    std::chrono::milliseconds Left(Clock::time_point now = Clock::now()) const;
    // Whole minutes left, rounded up: 6 min 10 s left reads as 7.
    int MinutesLeft(Clock::time_point now = Clock::now()) const;
    // The share of the turn that is left, from 1 down to 0.
    double ShareLeft(Clock::time_point now = Clock::now()) const;
};
