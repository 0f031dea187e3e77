#include "app/NoticeText.h"

#include "store/UserLimits.h"

#include <QStringList>

namespace {
const char* const kNoOne = "No one may use the computer now.";
}

QString NoticeLine1(const TurnChange& change)
{
    if (!change.Ended.isEmpty()) return "Time is up for " + change.Ended + ".";
    return change.NoOne ? QString(kNoOne) : "It is now the turn for " + change.Next + ".";
}

QString NoticeLine2(const TurnChange& change)
{
    if (change.Ended.isEmpty()) return QString();
    if (change.NoOne) return kNoOne;
    return change.Complete ? QString("Rotapass has completed its cycle.") : "It is now the turn for " + change.Next + ".";
}

QString SkippedLines(const std::vector<SkippedTurn>& skipped)
{
    QStringList lines;
    for (const SkippedTurn& s : skipped)
        lines << (s.From ? s.User + " may use the computer from " + LimitsFile::TimeText(*s.From) + "."
                         : s.User + " has no time left today.");
    return lines.join('\n');
}
