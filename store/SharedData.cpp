/*
 * Translates each kind of shared data between the bytes of its local file and the server's JSON.
 * On the way out, ReadLocal's bytes go through ToJson, which cuts or skips what it cannot use in
 * names and schedules. On the way in, FromJson is strict: it checks every entry and gives either
 * the whole file or nothing, so that WriteLocal, which replaces the file, is not handed half a
 * list.
 */
#include "store/SharedData.h"
#include "platform/Ansi.h"
#include "platform/KeepOwnership.h"
#include "store/SchedFile.h"
#include "store/Setup.h"
#include "store/UserLimits.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstring>

namespace {

constexpr qint64 kMaxLocalBytes = 32 << 20;
constexpr int kMaxNames = 10000;
constexpr int kMaxSchedules = 10000;

QString PathOf(const Setup& where, SharedKind kind)
{
    switch (kind) {
    case SharedKind::Names: return where.UserNamesFile();
    case SharedKind::Schedules: return where.SchedulesFile();
    case SharedKind::Limits: return where.LimitsFile();
    }
    return {};
}

// A text that the local files hold as it is: single bytes, no line break or end-of-file mark.
std::optional<std::string> FileText(const QJsonValue& value, int maxBytes, bool mayBeEmpty)
{
    if (!value.isString()) return std::nullopt;
    const QString text = value.toString();
    // Converted before it is measured, as maxBytes counts bytes in the file and not characters in
    // the JSON.
    if (!IsAnsi(text)) return std::nullopt;
    std::string bytes = ToAnsi(text);
    if (int(bytes.size()) > maxBytes || (!mayBeEmpty && bytes.empty())) return std::nullopt;
    // The length of 4 is given because the last character searched for is a NUL, which would
    // otherwise end the list.
    if (bytes.find_first_of(std::string("\r\n\x1a\0", 4)) != std::string::npos) return std::nullopt;
    return bytes;
}

std::optional<int> Whole(const QJsonValue& value, int low, int high)
{
    if (!value.isDouble()) return std::nullopt;
    const double d = value.toDouble();
    // The range is tested before the cast, since a double too large for an int has no defined
    // conversion. 30.0 passes as 30, 30.5 is refused.
    if (!(d >= low && d <= high) || d != std::floor(d)) return std::nullopt; // NaN fails the first

    return int(d);
}

std::optional<QByteArray> NamesFromJson(const QJsonArray& list, QString* why)
{
    if (list.size() > kMaxNames) return std::nullopt;
    QByteArray text;
    for (const QJsonValue& v : list) {
        // 255 bytes is also where ToJson cuts a line, so a name accepted here is not shortened
        // when the file is read back.
        const auto name = FileText(v, 255, false);
        if (!name) {
            if (why) *why = QStringLiteral("a user name that the names file cannot hold");
            return std::nullopt;
        }
        text.append(name->data(), qsizetype(name->size())).append("\r\n");
    }
    return text;
}

std::optional<QByteArray> SchedulesFromJson(const QJsonArray& list, QString* why)
{
    if (list.size() > kMaxSchedules) return std::nullopt;
    QByteArray bytes;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        const auto name = FileText(o.value("name"), 100, true);
        const auto rounds = Whole(o.value("rounds"), 0, 65535);
        const QJsonArray turns = o.value("turns").toArray();
        // toArray gives an empty list for a value that is no list, so the type is tested by
        // itself: an empty list of turns is fine, a missing one is not. The cap of 100 bounds the
        // loop that fills Entries.
        if (!v.isObject() || !name || !rounds || !o.value("turns").isArray() || turns.size() > 100) {
            if (why) *why = QStringLiteral("a schedule that the schedules file cannot hold");
            return std::nullopt;
        }
        TSchedRec rec;
        // The record goes to the file as raw memory. Zeroing it settles the unused entries, so
        // equal JSON makes equal bytes and an equal hash.
        std::memset(&rec, 0, sizeof rec);
        rec.SchedName.Assign(*name);
        rec.RepeatCount = uint16_t(*rounds);
        rec.EntryCount = uint16_t(turns.size());
        for (int i = 0; i < turns.size(); ++i) {
            const QJsonArray turn = turns[i].toArray();
            // The size is tested before either element is indexed. An empty user and 0 minutes are
            // both allowed.
            const auto user = turn.size() == 2 ? FileText(turn[0], 25, true) : std::nullopt;
            const auto minutes = turn.size() == 2 ? Whole(turn[1], 0, 65535) : std::nullopt;
            if (!user || !minutes) {
                if (why) *why = QStringLiteral("a turn that the schedules file cannot hold");
                return std::nullopt;
            }
            rec.Entries[i].UserName.Assign(*user);
            rec.Entries[i].TurnMinutes = uint16_t(*minutes);
        }
        bytes.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    }
    return bytes;
}

std::optional<QByteArray> LimitsFromJson(const QJsonArray& list, QString* why)
{
    if (list.size() > kMaxNames) return std::nullopt;
    std::vector<UserLimits> all;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        UserLimits l;
        l.User = o.value("user").toString();
        bool ok = v.isObject() && o.value("user").isString();
        // A key that is missing or null leaves its limit unset, which is no error. Any other value
        // must be a whole number in range: 60 minutes is stored, 60.5 turns ok false, and a later
        // key cannot turn it true again.
        const auto take = [&](const char* key, std::optional<int>& into, int low, int high) {
            const QJsonValue x = o.value(key);
            if (x.isNull() || x.isUndefined()) return;
            into = Whole(x, low, high);
            ok = ok && into.has_value();
        };
        take("minutes", l.MinutesADay, 0, kMinutesInDay);
        take("from", l.From, 0, kMinutesInDay);
        take("until", l.Until, 0, kMinutesInDay);
        // Besides the ranges, the limits must pass LimitsFile's own test, and a user may be listed
        // only once: LimitsOf looks for the name among those already taken.
        if (!ok || !LimitsFile::Refusal(l).isEmpty() || LimitsOf(all, l.User)) {
            if (why) *why = QStringLiteral("limits that the limits file cannot hold");
            return std::nullopt;
        }
        all.push_back(l);
    }
    return LimitsFile::Format(all);
}

}

namespace SharedData {

const char* KindName(SharedKind kind)
{
    switch (kind) {
    case SharedKind::Names: return "names";
    case SharedKind::Schedules: return "schedules";
    case SharedKind::Limits: return "limits";
    }
    return "";
}

std::optional<SharedKind> KindNamed(QStringView name)
{
    // Compares with KindName's own words, so the two directions cannot drift apart. Case counts.
    for (const SharedKind k : kSharedKinds)
        if (name == QLatin1String(KindName(k))) return k;
    return std::nullopt;
}

std::optional<QByteArray> ReadLocal(const Setup& where, SharedKind kind)
{
    QByteArray bytes;
    switch (ReadOwnFile(PathOf(where, kind), kMaxLocalBytes, bytes, Links::OwnOnly)) {
    case OwnRead::Read: return bytes;
    // A missing file counts as empty, while one that cannot be read gives nothing, so a failed
    // read is not mistaken for a list that was emptied.
    case OwnRead::Missing: return QByteArray();
    default: return std::nullopt;
    }
}

std::optional<QByteArray> ToJson(SharedKind kind, const QByteArray& local)
{
    QJsonArray list;
    switch (kind) {
    case SharedKind::Names: {
        // As the names file is read: lines end at CR, an LF after it is skipped, Ctrl-Z ends it, blank lines go.
        QByteArray text = local.left(local.indexOf('\x1a') < 0 ? local.size() : local.indexOf('\x1a'));
        // Traced on Anna, CR, LF, Ben: the CR is at 4, so Anna is taken and at moves to 5, then
        // past the LF to 6. No further CR is found, so Ben runs to the end at 9.
        qsizetype at = 0;
        while (at < text.size()) {
            qsizetype end = text.indexOf('\r', at);
            if (end < 0) end = text.size();
            const QByteArray line = text.mid(at, std::min<qsizetype>(end - at, 255));
            at = end + 1;
            if (at < text.size() && text[at] == '\n') ++at;
            if (!line.isEmpty()) list.append(FromAnsi(std::string_view(line.constData(), size_t(line.size()))));
        }
        break;
    }
    case SharedKind::Schedules: {
        // The division leaves out a record cut short at the end of the file.
        const qsizetype count = local.size() / qsizetype(sizeof(TSchedRec));
        for (qsizetype i = 0; i < count; ++i) {
            TSchedRec rec;
            std::memcpy(&rec, local.constData() + i * sizeof(TSchedRec), sizeof rec);
            QJsonArray turns;
            // The count comes from the file and can be as high as 65535, so it is held to 100.
            for (int e = 0; e < std::min<int>(rec.EntryCount, 100); ++e)
                turns.append(QJsonArray{FromAnsi(rec.Entries[e].UserName.Str()), int(rec.Entries[e].TurnMinutes)});
            list.append(QJsonObject{{"name", FromAnsi(rec.SchedName.Str())}, {"rounds", int(rec.RepeatCount)}, {"turns", turns}});
        }
        break;
    }
    case SharedKind::Limits:
        for (const UserLimits& l : LimitsFile::Parse(local)) {
            QJsonObject o{{"user", l.User}};
            // An unset limit gets no key, which LimitsFromJson reads back as unset.
            if (l.MinutesADay) o.insert("minutes", *l.MinutesADay);
            if (l.From) o.insert("from", *l.From);
            if (l.Until) o.insert("until", *l.Until);
            list.append(o);
        }
        break;
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

std::optional<QByteArray> FromJson(SharedKind kind, const QByteArray& json, QString* why)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) {
        if (why) *why = QStringLiteral("not a JSON list");
        return std::nullopt;
    }
    switch (kind) {
    case SharedKind::Names: return NamesFromJson(doc.array(), why);
    case SharedKind::Schedules: return SchedulesFromJson(doc.array(), why);
    case SharedKind::Limits: return LimitsFromJson(doc.array(), why);
    }
    return std::nullopt;
}

bool WriteLocal(const Setup& where, SharedKind kind, const QByteArray& local)
{
    return ReplaceOwnFile(PathOf(where, kind), local, Links::OwnOnly);
}

QString ChangedElsewhere(SharedKind kind)
{
    switch (kind) {
    case SharedKind::Names: return QCoreApplication::translate("SharedData", "The user names were changed on another computer.");
    case SharedKind::Schedules: return QCoreApplication::translate("SharedData", "The schedules were changed on another computer.");
    case SharedKind::Limits: return QCoreApplication::translate("SharedData", "The limits were changed on another computer.");
    }
    return {};
}

}
