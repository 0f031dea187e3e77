#pragma once
#include "store/TurnLog.h"

#include <QDate>
#include <QTimeZone>
#include <vector>

// The minutes a user had on one day by the local clock, read from the record
// of turns: a turn that spans midnight counts on each day for its part, in
// proportion to its time on the clock, and a day is as long as the clock
// makes it (23 or 25 hours when it changes).
qint64 MinutesOnDay(const std::vector<TurnRecord>& records, const QString& user, const QDate& day, const QTimeZone& zone);
// The same in milliseconds, for adding a running turn before rounding.
qint64 MsOnDay(const std::vector<TurnRecord>& records, const QString& user, const QDate& day, const QTimeZone& zone);
// The part of the span from start to end, used minutes long, that falls on day.
qint64 MsOnDay(const QDateTime& start, const QDateTime& end, qint64 usedMs, const QDate& day, const QTimeZone& zone);
