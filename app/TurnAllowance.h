#pragma once
#include "store/UserLimits.h"

#include <QDateTime>
#include <QTimeZone>
#include <optional>

// Whether a user may begin a turn now under their limits, and for how long at most.
struct TurnAllowance {
    enum class Verdict { May, NoTimeLeft, NotYet };
    Verdict Is = Verdict::May;
    int From = 0; // NotYet: the time of day from which they may, in minutes since midnight
    // May: the most minutes the turn may run, whole ones; none when no limit ends it today.
    std::optional<qint64> CapMinutes;
    // The cap comes from the minutes a day rather than the hours.
    bool ByMinutesADay = false;
};

// usedTodayMs: what the user had today already, by the record of turns.
TurnAllowance AllowanceAt(const UserLimits* limits, qint64 usedTodayMs, const QDateTime& now, const QTimeZone& zone);
