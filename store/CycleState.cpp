#include "store/CycleState.h"

#include "platform/DataDir.h"
#include "platform/KeepOwnership.h"
#include "platform/Profile.h"
#include "platform/StrictNumber.h"
#include "store/Common.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {
// The parser compares the whole first line with this, so changing it makes existing files
// unreadable, and Load then removes them.
const std::string_view kVersion = "Rotapass 97 cycle state 1";
const char kHex[] = "0123456789ABCDEF";
// Larger than any file the writer makes: 100 turns of 25 encoded characters, and a record owed.
constexpr size_t kMaxFileBytes = 32768;
constexpr size_t kMaxPendingBytes = 4096;

// Printable characters other than blanks and "%" stand as they are.
bool Plain(unsigned char c)
{
    return c > 0x20 && c < 0x7F && c != '%';
}

// A line break becomes %0A, so a value cannot end its line early, and a blank becomes %20, so the
// blank in a turn line can only be the separator. "A B%" is written as "A%20B%25".
std::string Encode(std::string_view bytes)
{
    std::string text;
    for (const unsigned char c : bytes) {
        if (Plain(c)) {
            text += char(c);
        } else {
            text += '%';
            text += kHex[c >> 4];
            text += kHex[c & 15];
        }
    }
    return text;
}

// Capitals only, as in kHex: "%2a" is refused.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only what Encode writes: any other spelling of the same bytes is refused.
std::optional<std::string> Decode(std::string_view text, size_t maxBytes)
{
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = text[i];
        if (c == '%') {
            // Two characters must follow the "%", or the reads below would run past the end.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
            // "%41" is refused, because Encode writes that byte as a plain "A".
            if (high < 0 || low < 0 || Plain(static_cast<unsigned char>(high * 16 + low))) return std::nullopt;
            bytes += char(high * 16 + low);
            i += 2;
        } else if (Plain(c)) {
            bytes += char(c);
        } else {
            return std::nullopt;
        }
        // Checked after each byte, so that overlong text is given up at once and not decoded to
        // its end.
        if (bytes.size() > maxBytes) return std::nullopt;
    }
    return bytes;
}

// The lines of a text that ends with a line break; nothing for any other.
std::optional<std::vector<std::string_view>> Lines(std::string_view text)
{
    // A file cut off in the middle of a line fails here, before a shortened number could pass for
    // a whole one. The views point into text, which must outlive them.
    if (text.empty() || text.back() != '\n') return std::nullopt;
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The value of a line "key=value", or nothing for another key.
std::optional<std::string_view> Value(std::string_view line, std::string_view key)
{
    // The "=" must follow the key directly. An empty value is allowed: "name=" gives an empty
    // view.
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != '=') return std::nullopt;
    return line.substr(key.size() + 1);
}

// The result of unlink is ignored, so a file that is already gone is no error.
void RemoveFile(const QString& path)
{
    ::unlink(QFile::encodeName(path).constData());
}
}

int CycleTurns(const TSchedRec& schedule)
{
    return std::min<int>(schedule.EntryCount, 100);
}

TSchedRec CycleSchedule(const TSchedRec& schedule)
{
    // Starts from an empty record and copies just what the state file stores, so entries after the
    // last turn stay empty.
    TSchedRec kept{};
    kept.SchedName.Assign(schedule.SchedName.Str());
    kept.RepeatCount = schedule.RepeatCount;
    kept.EntryCount = uint16_t(CycleTurns(schedule));
    for (int i = 0; i < kept.EntryCount; ++i) {
        kept.Entries[i].UserName.Assign(schedule.Entries[i].UserName.Str());
        kept.Entries[i].TurnMinutes = schedule.Entries[i].TurnMinutes;
    }
    return kept;
}

int64_t CycleTurnLength(const CycleState& s)
{
    const int64_t own = s.Schedule.Entries[s.Entry - 1].TurnMinutes;
    return (s.CapMinutes > 0 ? std::min<int64_t>(own, s.CapMinutes) : own) + s.ExtraMinutes;
}

bool CycleStateValid(const CycleState& s)
{
    const TSchedRec& r = s.Schedule;
    if (r.EntryCount < 1 || r.EntryCount > 100 || r.SchedName.Length > 100) return false;
    for (int i = 0; i < r.EntryCount; ++i)
        if (r.Entries[i].UserName.Length > 25) return false;
    if (s.Entry < 1 || s.Entry > r.EntryCount) return false;
    if (s.Round < 1 || (r.RepeatCount != 0 && s.Round > r.RepeatCount)) return false;
    if (s.ExtraMinutes < 0 || s.ExtraMinutes > kMaxExtraMinutes) return false;
    if (s.CapMinutes < 0 || s.CapMinutes > 65535) return false;
    if (s.StartedAt < 0 || s.StartedAt > kLastStart || s.Pending.size() > kMaxPendingBytes) return false;
    const int64_t length = CycleTurnLength(s);
    // A turn goes on while fewer than twice its minutes have ticked; one of 0 minutes ends at its first tick.
    return s.Ticks >= 0 && s.Ticks <= std::max<int64_t>(0, 2 * length - 1) && s.MsLeft >= 0 && s.MsLeft <= length * 60000;
}

std::string FormatCycleState(const CycleState& s)
{
    if (!CycleStateValid(s)) return {};
    const TSchedRec& r = s.Schedule;
    std::string text(kVersion);
    text += "\nname=" + Encode(r.SchedName.Str());
    text += "\nrepeat=" + std::to_string(r.RepeatCount);
    for (int i = 0; i < r.EntryCount; ++i)
        text += "\nturn=" + std::to_string(r.Entries[i].TurnMinutes) + " " + Encode(r.Entries[i].UserName.Str());
    text += "\nentry=" + std::to_string(s.Entry);
    text += "\nround=" + std::to_string(s.Round);
    text += "\nticks=" + std::to_string(s.Ticks);
    text += "\nextra=" + std::to_string(s.ExtraMinutes);
    text += "\nmsleft=" + std::to_string(s.MsLeft);
    if (s.CapMinutes > 0) text += "\ncap=" + std::to_string(s.CapMinutes);
    if (s.StartedAt > 0) text += "\nstarted=" + std::to_string(s.StartedAt);
    if (!s.Pending.empty()) text += "\npending=" + Encode(s.Pending);
    if (s.Waiting) text += "\nwaiting=1";
    if (s.Paused) text += "\npaused=1";
    text += "\n";
    return text;
}

std::optional<CycleState> ParseCycleState(std::string_view text)
{
    if (text.size() > kMaxFileBytes) return std::nullopt;
    auto lines = Lines(text);
    CycleState s;
    if (lines && !lines->empty() && lines->back() == "paused=1") {
        s.Paused = true;
        lines->pop_back();
    }
    if (lines && !lines->empty() && lines->back() == "waiting=1") {
        s.Waiting = true;
        lines->pop_back();
    }
    if (lines && !lines->empty()) {
        if (const auto pending = Value(lines->back(), "pending")) {
            const auto line = Decode(*pending, kMaxPendingBytes);
            if (!line || line->empty()) return std::nullopt;
            s.Pending = *line;
            lines->pop_back();
        }
    }
    // Files from before the start was kept have no such line.
    if (lines && !lines->empty()) {
        if (const auto started = Value(lines->back(), "started")) {
            // A start past the year 9999 is no start the program wrote: not known.
            const StrictNumber seconds = ReadStrictNumber(*started, kLastStart);
            if (seconds.Kind == NumberText::Malformed || (seconds.Kind == NumberText::Valid && seconds.Value == 0))
                return std::nullopt;
            s.StartedAt = seconds.Value;
            lines->pop_back();
        }
    }
    // Only a turn that its user's limits cut short has one.
    if (lines && !lines->empty()) {
        if (const auto cap = Value(lines->back(), "cap")) {
            const auto minutes = StrictNumberOf(*cap, 65535);
            if (!minutes || *minutes == 0) return std::nullopt;
            s.CapMinutes = int(*minutes);
            lines->pop_back();
        }
    }
    // The version, name, repeat, 1 to 100 turns, then five numbers.
    if (!lines || lines->size() < 9 || lines->size() > 108 || (*lines)[0] != kVersion) return std::nullopt;
    const std::vector<std::string_view>& l = *lines;
    const auto name = Value(l[1], "name");
    const auto decodedName = name ? Decode(*name, 100) : std::nullopt;
    const auto repeatText = Value(l[2], "repeat");
    const auto repeat = repeatText ? StrictNumberOf(*repeatText, 65535) : std::nullopt;
    if (!decodedName || !repeat) return std::nullopt;
    s.Schedule.SchedName.Assign(*decodedName);
    s.Schedule.RepeatCount = uint16_t(*repeat);
    const size_t turns = l.size() - 8;
    s.Schedule.EntryCount = uint16_t(turns);
    for (size_t i = 0; i < turns; ++i) {
        const auto turn = Value(l[3 + i], "turn");
        const size_t blank = turn ? turn->find(' ') : std::string_view::npos;
        if (blank == std::string_view::npos) return std::nullopt;
        const auto minutes = StrictNumberOf(turn->substr(0, blank), 65535);
        const auto user = Decode(turn->substr(blank + 1), 25);
        if (!minutes || !user) return std::nullopt;
        s.Schedule.Entries[i].TurnMinutes = uint16_t(*minutes);
        s.Schedule.Entries[i].UserName.Assign(*user);
    }
    const char* const keys[] = {"entry", "round", "ticks", "extra", "msleft"};
    int64_t numbers[5] = {};
    for (int k = 0; k < 5; ++k) {
        const auto value = Value(l[3 + turns + size_t(k)], keys[k]);
        const auto number = value ? StrictNumberOf(*value, k == 4 ? INT64_MAX : INT_MAX) : std::nullopt;
        if (!number) return std::nullopt;
        numbers[k] = *number;
    }
    s.Entry = int(numbers[0]);
    s.Round = int(numbers[1]);
    s.Ticks = int(numbers[2]);
    s.ExtraMinutes = int(numbers[3]);
    s.MsLeft = numbers[4];
    if (!CycleStateValid(s)) return std::nullopt;
    return s;
}

bool CycleStateFile::Save(const CycleState& state)
{
    const std::string text = FormatCycleState(state);
    // An invalid state leaves the file as it is and does not touch the reported flag.
    if (text.empty()) return false;
    // The directory comes first, as the file cannot be written without it; if making it fails, the
    // write is not tried.
    const bool saved = MakeDataDir(QFileInfo(path).path()) && ReplaceOwnFile(path, text, Links::None);
    // Said once while saves fail, not at every tick.
    if (!saved && !reported)
        std::fprintf(stderr, "Rotapass 97: cannot save the running cycle to %s (%s); it will not survive a crash.\n",
                     qPrintable(path), std::strerror(errno));
    // A save that works clears the flag, so a later run of failures is reported again.
    reported = !saved;
    return saved;
}

std::optional<CycleState> CycleStateFile::Load(int64_t now) const
{
    QByteArray text;
    const OwnRead read = ReadOwnFile(path, qint64(kMaxFileBytes), text, Links::None);
    // A file that could not be opened may be fine: it stays for the next start.
    if (read == OwnRead::Missing || read == OwnRead::Failed) return std::nullopt;
    std::optional<CycleState> state =
        read == OwnRead::Read ? ParseCycleState(std::string_view(text.constData(), size_t(text.size()))) : std::nullopt;
    // A file that was reached but holds no valid state is removed, so that the next start does not
    // meet it again.
    if (!state) RemoveFile(path);
    // A turn cannot have begun after now: the clock was set back, or the file was written elsewhere.
    if (state && state->StartedAt > now) state->StartedAt = 0;
    return state;
}

std::optional<CycleState> CycleStateFile::Load() const
{
    // In whole seconds since the epoch, the unit in which StartedAt is compared.
    return Load(QDateTime::currentSecsSinceEpoch());
}

void CycleStateFile::Clear() const
{
    RemoveFile(path);
}

void RemoveOldCycleSection(const QString& settingsFile)
{
    // Works on the settings file, not on the state file that CycleStateFile keeps.
    RemovePrivateProfileSection("Cycle", settingsFile);
}
