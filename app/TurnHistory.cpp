#include "app/TurnHistory.h"

#include <QHash>
#include <algorithm>
#include <numeric>

qint64 UserWeek::Week() const
{
    return std::accumulate(Days.begin(), Days.end(), qint64(0));
}

TurnHistory SummariseTurns(const std::vector<TurnRecord>& records, const QDate& today)
{
    TurnHistory h;
    h.First = today.addDays(1 - kHistoryDays);
    QHash<QString, size_t> row;
    for (const TurnRecord& r : records) {
        const qint64 day = h.First.daysTo(r.Start.date());
        if (day < 0 || day >= kHistoryDays) continue;
        auto at = row.constFind(r.User);
        if (at == row.constEnd()) {
            at = row.insert(r.User, h.Users.size());
            h.Users.push_back(UserWeek{r.User, {}});
        }
        h.Users[*at].Days[size_t(day)] += r.Used;
    }
    std::sort(h.Users.begin(), h.Users.end(), [](const UserWeek& a, const UserWeek& b) {
        const int order = a.User.localeAwareCompare(b.User);
        return order != 0 ? order < 0 : a.User < b.User;
    });
    for (const UserWeek& u : h.Users) h.Most = std::max(h.Most, *std::max_element(u.Days.begin(), u.Days.end()));
    return h;
}

QString MinutesText(qint64 minutes, bool longForm)
{
    const auto unit = [longForm](qint64 n, const char* shortName, const char* one, const char* many) {
        return QString::number(n) + " " + (!longForm ? shortName : n == 1 ? one : many);
    };
    if (minutes < 60) return unit(minutes, "min", "minute", "minutes");
    const QString hours = unit(minutes / 60, "h", "hour", "hours");
    return minutes % 60 ? hours + " " + unit(minutes % 60, "min", "minute", "minutes") : hours;
}
