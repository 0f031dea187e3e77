#include "store/CycleState.h"

#include "platform/DataDir.h"
#include "platform/Profile.h"
#include "platform/StateDir.h"
#include "store/Common.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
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
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0 || Plain(static_cast<unsigned char>(high * 16 + low))) return std::nullopt;
            bytes += char(high * 16 + low);
            i += 2;
        } else if (Plain(c)) {
            bytes += char(c);
        } else {
            return std::nullopt;
        }
        if (bytes.size() > maxBytes) return std::nullopt;
    }
    return bytes;
}

// Decimal digits without sign or leading zeros, at most max.
std::optional<int64_t> Number(std::string_view text, int64_t max)
{
    if (text.empty() || text.size() > 19 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + uint64_t(c - '0');
    }
    if (value > uint64_t(max)) return std::nullopt;
    return int64_t(value);
}

// The lines of a text that ends with a line break; nothing for any other.
std::optional<std::vector<std::string_view>> Lines(std::string_view text)
{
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
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != '=') return std::nullopt;
    return line.substr(key.size() + 1);
}

int64_t TurnLength(const CycleState& s)
{
    return int64_t(s.Schedule.Entries[s.Entry - 1].TurnMinutes) + s.ExtraMinutes;
}

void RemoveFile(const QByteArray& path)
{
    ::unlink(path.constData());
}
}

int CycleTurns(const TSchedRec& schedule)
{
    return std::min<int>(schedule.EntryCount, 100);
}

TSchedRec CycleSchedule(const TSchedRec& schedule)
{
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

bool CycleStateValid(const CycleState& s)
{
    const TSchedRec& r = s.Schedule;
    if (r.EntryCount < 1 || r.EntryCount > 100 || r.SchedName.Length > 100) return false;
    for (int i = 0; i < r.EntryCount; ++i)
        if (r.Entries[i].UserName.Length > 25) return false;
    if (s.Entry < 1 || s.Entry > r.EntryCount) return false;
    if (s.Round < 1 || (r.RepeatCount != 0 && s.Round > r.RepeatCount)) return false;
    if (s.ExtraMinutes < 0 || s.ExtraMinutes > kMaxExtraMinutes) return false;
    if (s.StartedAt < 0 || s.StartedAt > kLastStart || s.Pending.size() > kMaxPendingBytes) return false;
    const int64_t length = TurnLength(s);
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
            const auto seconds = Number(*started, kLastStart);
            if (!seconds || *seconds == 0) return std::nullopt;
            s.StartedAt = *seconds;
            lines->pop_back();
        }
    }
    // The version, name, repeat, 1 to 100 turns, then five numbers.
    if (!lines || lines->size() < 9 || lines->size() > 108 || (*lines)[0] != kVersion) return std::nullopt;
    const std::vector<std::string_view>& l = *lines;
    const auto name = Value(l[1], "name");
    const auto decodedName = name ? Decode(*name, 100) : std::nullopt;
    const auto repeatText = Value(l[2], "repeat");
    const auto repeat = repeatText ? Number(*repeatText, 65535) : std::nullopt;
    if (!decodedName || !repeat) return std::nullopt;
    s.Schedule.SchedName.Assign(*decodedName);
    s.Schedule.RepeatCount = uint16_t(*repeat);
    const size_t turns = l.size() - 8;
    s.Schedule.EntryCount = uint16_t(turns);
    for (size_t i = 0; i < turns; ++i) {
        const auto turn = Value(l[3 + i], "turn");
        const size_t blank = turn ? turn->find(' ') : std::string_view::npos;
        if (blank == std::string_view::npos) return std::nullopt;
        const auto minutes = Number(turn->substr(0, blank), 65535);
        const auto user = Decode(turn->substr(blank + 1), 25);
        if (!minutes || !user) return std::nullopt;
        s.Schedule.Entries[i].TurnMinutes = uint16_t(*minutes);
        s.Schedule.Entries[i].UserName.Assign(*user);
    }
    const char* const keys[] = {"entry", "round", "ticks", "extra", "msleft"};
    int64_t numbers[5] = {};
    for (int k = 0; k < 5; ++k) {
        const auto value = Value(l[3 + turns + size_t(k)], keys[k]);
        const auto number = value ? Number(*value, k == 4 ? INT64_MAX : INT_MAX) : std::nullopt;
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

QString CycleStatePath()
{
    return StateDir() + "/cycle.state";
}

bool SaveCycleState(const CycleState& state)
{
    const std::string text = FormatCycleState(state);
    if (text.empty() || !MakeDataDir(StateDir())) return false;
    // Only into a folder of this account's own, and never through a link: the save replaces it.
    struct stat st {};
    const QByteArray dir = QFile::encodeName(StateDir());
    if (::lstat(dir.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    const QByteArray path = QFile::encodeName(CycleStatePath());
    if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode)) RemoveFile(path);
    QSaveFile file(CycleStatePath());
    // Unbuffered, so that a partial write is seen before the commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit();
}

std::optional<CycleState> LoadCycleState()
{
    const QByteArray path = QFile::encodeName(CycleStatePath());
    // Never through a link, never waiting on a pipe, never another account's file.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) RemoveFile(path);
        return std::nullopt;
    }
    std::string text;
    struct stat st {};
    bool readable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    while (readable && text.size() <= kMaxFileBytes) {
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            readable = n == 0;
            break;
        }
        text.append(buffer, size_t(n));
    }
    ::close(fd);
    std::optional<CycleState> state = readable ? ParseCycleState(text) : std::nullopt;
    if (!state) RemoveFile(path);
    return state;
}

void ClearCycleState()
{
    RemoveFile(QFile::encodeName(CycleStatePath()));
}

void RemoveOldCycleSection()
{
    RemovePrivateProfileSection("Cycle", SettingsFile);
}
