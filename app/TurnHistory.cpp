/*
 * Condenses turn records into a seven-day table of minutes per user, and words minute counts for
 * display or reading aloud. SummariseTurns fills the table in one pass, sorts the users by name,
 * then takes the peak and the bar scale from the days above zero. MinutesText stands apart and
 * shares no state with it.
 */
#include "app/TurnHistory.h"

#include "platform/Translations.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <iterator>
#include <numeric>

qint64 UserWeek::Week() const
{
    return std::accumulate(Days.begin(), Days.end(), qint64(0));
}

namespace {
// The texts of the record's figures, for translation.
class History {
    Q_DECLARE_TR_FUNCTIONS(History)
};

constexpr qint64 kOrdinaryDayFactor = 8;
}

TurnHistory SummariseTurns(const std::vector<TurnRecord>& records, const QDate& today)
{
    TurnHistory h;
    h.First = today.addDays(1 - kHistoryDays);
    // Holds indexes, not pointers, since push_back may move the rows; the sort below makes them
    // stale.
    QHash<QString, size_t> row;
    for (const TurnRecord& r : records) {
        const qint64 day = h.First.daysTo(r.Start.date());
        // Day 0 is six days before today and day 6 is today; older and future-dated records drop
        // out.
        if (day < 0 || day >= kHistoryDays) continue;
        auto at = row.constFind(r.User);
        if (at == row.constEnd()) {
            at = row.insert(r.User, h.Users.size());
            h.Users.push_back(UserWeek{r.User, {}});
        }
        h.Users[*at].Days[size_t(day)] += r.Used;
    }
    // The C locale compares code points only; English collation stands in for it.
    QCollator byName(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    byName.setNumericMode(true);
    byName.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(h.Users.begin(), h.Users.end(), [&byName](const UserWeek& a, const UserWeek& b) {
        const int order = byName.compare(a.User, b.User);
        // Names the collator holds equal, such as "Ann" and "ann", are separate rows; comparing
        // them exactly fixes their order.
        return order != 0 ? order < 0 : a.User < b.User;
    });
    std::vector<qint64> days;
    for (const UserWeek& u : h.Users)
        std::copy_if(u.Days.begin(), u.Days.end(), std::back_inserter(days), [](qint64 m) { return m > 0; });
    if (days.empty()) return h;
    std::sort(days.begin(), days.end());
    h.Most = days.back();
    // Ordinary: no more than eight times the middle day (the lower of two).
    const qint64 ordinary = days[(days.size() - 1) / 2] * kOrdinaryDayFactor;
    // With days 30, 40, 45 and 600 the middle is 40 and the limit 320, so the scale is 45. The
    // middle day is itself within the limit, so there is always an element before the bound.
    h.BarScale = *std::prev(std::upper_bound(days.begin(), days.end(), ordinary));
    return h;
}

QString MinutesText(qint64 minutes, bool longForm)
{
    const int h = int(minutes / 60), m = int(minutes % 60);
    if (longForm) {
        const QString hours = History::tr("%n hour(s)", nullptr, h), mins = History::tr("%n minute(s)", nullptr, m);
        if (minutes < 60) return History::tr("%n minute(s)", nullptr, int(minutes));
        return m ? History::tr("%1 %2", "hours and minutes").arg(hours, mins) : hours;
    }
    if (minutes < 60) return History::tr("%1 min").arg(minutes);
    // 125 gives "2 h 5 min", 120 just "2 h".
    return m ? History::tr("%1 h %2 min").arg(h).arg(m) : History::tr("%1 h").arg(h);
}

// Every program with these texts shows their English plural forms right.
Q_COREAPP_STARTUP_FUNCTION(UseEnglishPlurals)
