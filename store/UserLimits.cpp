/*
 * Turns the limits file's text into a checked list of per-user limits and back again. Reading runs
 * from file bytes through Parse, which splits records, converts the fields and puts each result to
 * Refusal; writing runs through Format, which applies the same Refusal before any bytes reach the
 * file. Both directions also use LimitsOf to keep a user from appearing twice. Parse drops a bad
 * line and goes on, while Format gives up the whole text at the first bad entry.
 */
#include "store/UserLimits.h"

#include "platform/KeepOwnership.h"
#include "platform/StrictNumber.h"
#include "store/Csv.h"

#include <QCoreApplication>
#include <cstdio>

namespace {
// What the dialog tells of limits it cannot keep, for translation.
class Text {
    Q_DECLARE_TR_FUNCTIONS(TLimits)
};

const char kHeader[] = "User,Minutes a day,Allowed from,Allowed until\r\n";
constexpr int kFields = 4;
constexpr qsizetype kMaxNameBytes = 255; // as a line of the user names file
constexpr Csv::Bounds kBounds{1024, kFields};
constexpr qint64 kMaxFileBytes = 1024 * 1024;

// An empty field is no limit; anything else must be valid.
bool ReadMinutes(QByteArrayView f, std::optional<int>& value)
{
    // Leaves value as it was, so the caller must pass an optional that is still unset, as Parse
    // does with its fresh UserLimits.
    if (f.isEmpty()) return true;
    const auto n = StrictNumberOf(std::string_view(f.data(), size_t(f.size())), kMinutesInDay);
    if (!n) return false;
    value = int(*n);
    return true;
}

bool ReadTime(QByteArrayView f, std::optional<int>& value)
{
    if (f.isEmpty()) return true;
    // Latin-1 maps each byte to one character, so a stray non-ASCII byte reaches ParseTime as a
    // non-digit and is turned down there.
    value = LimitsFile::ParseTime(QString::fromLatin1(f));
    return value.has_value();
}

QByteArray MinutesField(const std::optional<int>& m)
{
    // Zero is written as "0" and stays a limit; only an unset value becomes the empty field that
    // ReadMinutes takes as none.
    return m ? QByteArray::number(*m) : QByteArray();
}

QByteArray TimeField(const std::optional<int>& t)
{
    return t ? LimitsFile::TimeText(*t).toLatin1() : QByteArray();
}
}

namespace LimitsFile {

QString TimeText(int minutes)
{
    return QString::asprintf("%02d:%02d", minutes / 60, minutes % 60);
}

std::optional<int> ParseTime(QStringView t)
{
    const qsizetype colon = t.indexOf(u':');
    // One or two digits before the colon and exactly two after: "9:05" has its colon at 1 and size
    // 4, "15:00" at 2 and size 5.
    if (colon < 1 || colon > 2 || t.size() != colon + 3) return std::nullopt;
    for (qsizetype i = 0; i < t.size(); ++i)
        if (i != colon && (t[i] < u'0' || t[i] > u'9')) return std::nullopt;
    const int hours = t.first(colon).toInt(), minutes = t.sliced(colon + 1).toInt();
    // The sum is checked, not the hour alone: 24:00 gives 1440 and passes, 24:01 gives 1441 and
    // fails.
    if (minutes > 59 || hours * 60 + minutes > kMinutesInDay) return std::nullopt;
    return hours * 60 + minutes;
}

QString Refusal(const UserLimits& l)
{
    if (l.User.trimmed().isEmpty()) return Text::tr("The user has no name.");
    if (!l.User.isValidUtf16() || l.User.toUtf8().size() > kMaxNameBytes || l.User.contains(u'\r') || l.User.contains(u'\n'))
        return Text::tr("The name %1 cannot be kept.").arg(l.User);
    if (l.MinutesADay && (*l.MinutesADay < 0 || *l.MinutesADay > kMinutesInDay))
        return Text::tr("Minutes a day must be from 0 to 1440.");
    if (l.From && (*l.From < 0 || *l.From >= kMinutesInDay)) return Text::tr("Allowed from must be a time from 00:00 to 23:59.");
    if (l.Until && (*l.Until < 1 || *l.Until > kMinutesInDay)) return Text::tr("Allowed until must be a time from 00:01 to 24:00.");
    // A span cannot run past midnight: from 22:00 (1320) until 06:00 (360) is refused, and so are
    // equal times.
    if (l.From && l.Until && *l.From >= *l.Until) return Text::tr("Allowed from must come before Allowed until.");
    return QString();
}

std::vector<UserLimits> Parse(QByteArrayView text, std::vector<QString>* problems)
{
    std::vector<UserLimits> all;
    const Csv::Ends ends = Csv::LineEnds(text);
    std::vector<QByteArrayView> fields;
    QByteArray unquoted;
    static const QList<QByteArray> names = QByteArray(kHeader).chopped(2).split(',');
    // These are views into names, which is static so that the bytes outlive them. The CR LF is
    // chopped off first, or the last column would never equal a parsed field.
    const std::vector<QByteArrayView> header(names.begin(), names.end());
    const qsizetype first = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int line = 0;
    for (qsizetype pos = first, next = first; pos < text.size(); pos = next) {
        ++line;
        const auto problem = [&](const QString& what) {
            if (problems) problems->push_back(QString("line %1: %2").arg(line).arg(what));
        };
        const Csv::Parsed parsed = Csv::ParseRecord(text, pos, fields, unquoted, next, ends, kBounds, true);
        if (parsed != Csv::Parsed::Complete) {
            problem("not a line of four fields");
            // Restarts at the line break after pos, wherever the failed parse stopped, so that an
            // unclosed quote doesn't swallow the lines after it.
            next = Csv::NextLine(text, pos, ends);
            if (next < 0) break;
            continue;
        }
        if (fields == header) continue;
        if (fields.size() == 1 && fields[0].isEmpty()) continue; // a blank line
        UserLimits l;
        if (fields.size() != size_t(kFields)) {
            problem("not a line of four fields");
            continue;
        }
        if (!Csv::Text(fields[0], l.User, kMaxNameBytes) || !ReadMinutes(fields[1], l.MinutesADay)
            || !ReadTime(fields[2], l.From) || !ReadTime(fields[3], l.Until)) {
            problem("a name, number or time that cannot be read");
            continue;
        }
        if (const QString refusal = Refusal(l); !refusal.isEmpty()) {
            problem(refusal);
            continue;
        }
        // The first line with a limit wins. A line without limits is never stored, so it doesn't
        // count as a first one.
        if (LimitsOf(all, l.User)) {
            problem("a second line for " + l.User);
            continue;
        }
        if (!l.None()) all.push_back(std::move(l));
    }
    return all;
}

std::optional<QByteArray> Format(const std::vector<UserLimits>& limits)
{
    QByteArray text = kHeader;
    std::vector<UserLimits> written;
    for (const UserLimits& l : limits) {
        // Checked before None, so even an entry that would be left out fails the whole text when
        // its name cannot be kept.
        if (!Refusal(l).isEmpty() || LimitsOf(written, l.User)) return std::nullopt;
        if (l.None()) continue;
        written.push_back(l);
        text += Csv::Field(l.User) + ',' + MinutesField(l.MinutesADay) + ',' + TimeField(l.From) + ','
              + TimeField(l.Until) + "\r\n";
    }
    return text;
}

std::optional<std::vector<UserLimits>> ReadForEditing(const QString& path, std::vector<QString>* problems)
{
    QByteArray text;
    const OwnRead read = ReadOwnFile(path, kMaxFileBytes, text, Links::OwnOnly);
    // A missing file is an empty list, which an editor may fill and save; any other failure gives
    // nothing, to keep the two apart.
    if (read == OwnRead::Missing) return std::vector<UserLimits>();
    if (read != OwnRead::Read) return std::nullopt;
    return Parse(text, problems);
}

std::vector<UserLimits> Read(const QString& path)
{
    std::vector<QString> problems;
    std::optional<std::vector<UserLimits>> limits = ReadForEditing(path, &problems);
    if (!limits) {
        std::fprintf(stderr, "rotapass: %s cannot be read; no user has limits\n", qPrintable(path));
        return {};
    }
    for (const QString& p : problems) std::fprintf(stderr, "rotapass: %s, %s: skipped\n", qPrintable(path), qPrintable(p));
    return std::move(*limits);
}

bool Write(const QString& path, const std::vector<UserLimits>& limits)
{
    const std::optional<QByteArray> text = Format(limits);
    // When Format refuses, the replacement is never started.
    return text && ReplaceOwnFile(path, *text, Links::OwnOnly);
}

}

const UserLimits* LimitsOf(const std::vector<UserLimits>& all, const QString& user)
{
    for (const UserLimits& l : all)
        if (l.User == user) return &l;
    return nullptr;
}
