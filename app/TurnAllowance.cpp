#include "app/TurnAllowance.h"

#include <algorithm>

namespace {
// The moment of a time of day on the given day; 24:00 is the start of the next.
QDateTime At(const QDate& day, int minutes, const QTimeZone& zone)
{
    if (minutes >= kMinutesInDay) return day.addDays(1).startOfDay(zone);
    // A time the clock skips (a change to summer time) is where the clock goes on.
    return QDateTime(day, QTime(minutes / 60, minutes % 60), zone);
}
}

TurnAllowance AllowanceAt(const UserLimits* limits, qint64 usedTodayMs, const QDateTime& now, const QTimeZone& zone)
{
    TurnAllowance a;
    if (!limits) return a;
    const QDateTime here = now.toTimeZone(zone);
    const QDate today = here.date();
    std::optional<qint64> cap;
    if (limits->MinutesADay) {
        cap = std::max<qint64>(0, (qint64(*limits->MinutesADay) * 60000 - usedTodayMs) / 60000);
        a.ByMinutesADay = true;
    }
    if (limits->Until) {
        const qint64 untilMinutes = std::max<qint64>(0, here.msecsTo(At(today, *limits->Until, zone)) / 60000);
        if (!cap || untilMinutes < *cap) {
            cap = untilMinutes;
            a.ByMinutesADay = false;
        }
    }
    if (cap && *cap < 1) {
        a.Is = TurnAllowance::Verdict::NoTimeLeft;
        return a;
    }
    if (limits->From && here < At(today, *limits->From, zone)) {
        a.Is = TurnAllowance::Verdict::NotYet;
        a.From = *limits->From;
        return a;
    }
    a.CapMinutes = cap;
    return a;
}
