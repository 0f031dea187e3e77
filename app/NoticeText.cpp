/*
 * Turns a change of turn and the list of skipped users into translated text. The two lines of a
 * notice share out the news: who ended comes first when there is one, and what follows moves to
 * the second line.
 */
#include "app/NoticeText.h"

#include "store/UserLimits.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The notice's texts, for translation.
class Notice {
    Q_DECLARE_TR_FUNCTIONS(Notice)
};
}

QString NoticeLine1(const TurnChange& change)
{
    if (!change.Ended.isEmpty()) return Notice::tr("Time is up for %1.").arg(change.Ended);
    return change.NoOne ? Notice::tr("No one may use the computer now.") : Notice::tr("It is now the turn for %1.").arg(change.Next);
}

QString NoticeLine2(const TurnChange& change)
{
    // With no ended user the first line already says what comes next, so there is no second.
    if (change.Ended.isEmpty()) return QString();
    if (change.NoOne) return Notice::tr("No one may use the computer now.");
    return change.Complete ? Notice::tr("Rotapass has completed its cycle.") : Notice::tr("It is now the turn for %1.").arg(change.Next);
}

QString SkippedLines(const std::vector<SkippedTurn>& skipped)
{
    QStringList lines;
    for (const SkippedTurn& s : skipped)
        lines << (s.From ? Notice::tr("%1 may use the computer from %2.").arg(s.User, LimitsFile::TimeText(*s.From))
                         : Notice::tr("%1 has no time left today.").arg(s.User));
    return lines.join('\n');
}
