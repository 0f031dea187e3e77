/*
 * Works out how much of a user's recorded turns falls on one day, cutting each turn to the day,
 * adding up the parts and rounding only the sum.
 */
#include "app/DailyLedger.h"

#include <algorithm>

qint64 MsOnDay(const QDateTime& start, const QDateTime& end, qint64 usedMs, const QDate& day, const QTimeZone& zone)
{
    if (!start.isValid() || !end.isValid() || usedMs <= 0) return 0;
    const qint64 dayStart = day.startOfDay(zone).toMSecsSinceEpoch();
    const qint64 dayEnd = day.addDays(1).startOfDay(zone).toMSecsSinceEpoch();
    // An end before the start is moved up to it; such a turn goes whole to the day it began.
    const qint64 from = start.toMSecsSinceEpoch(), to = std::max(from, end.toMSecsSinceEpoch());
    if (to == from) return from >= dayStart && from < dayEnd ? usedMs : 0;
    // A turn from 23:30 to 0:30 with 40 minutes used overlaps each day by half, so each gets 20.
    const qint64 overlap = std::min(to, dayEnd) - std::max(from, dayStart);
    if (overlap <= 0) return 0;
    // Pauses are spread over the turn: each part gets its share of the minutes used.
    return qint64(double(usedMs) * double(overlap) / double(to - from) + 0.5);
}

qint64 MsOnDay(const std::vector<TurnRecord>& records, const QString& user, const QDate& day, const QTimeZone& zone)
{
    qint64 ms = 0;
    for (const TurnRecord& r : records)
        if (r.User == user) ms += MsOnDay(r.Start, r.End, r.Used * 60000, day, zone);
    return ms;
}

qint64 MinutesOnDay(const std::vector<TurnRecord>& records, const QString& user, const QDate& day, const QTimeZone& zone)
{
    // Rounds to the nearest minute: 89999 ms give 1, 90000 give 2.
    return (MsOnDay(records, user, day, zone) + 30000) / 60000;
}
