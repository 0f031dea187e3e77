#include "store/TurnLog.h"

#include "platform/DataDir.h"
#include "platform/KeepOwnership.h"
#include "platform/StrictNumber.h"
#include "store/Csv.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Csv;

namespace {
const char kHeader[] = "Start,End,Schedule,User,Minutes planned,Minutes used,Minutes added,Ended\r\n";
constexpr int kFields = 8;
// Far longer than any line the program writes; a longer one is damaged.
constexpr qsizetype kMaxRecordBytes = 4096;
constexpr qsizetype kMaxTextBytes = 1000;
constexpr Bounds kBounds{kMaxRecordBytes, kFields};
// A file grown past this is read from its end only.
constexpr qint64 kMaxReadBytes = 32 * 1024 * 1024;
// How long an append waits for another copy's.
constexpr std::chrono::seconds kLockWait{5};
// Qt's bound on an offset from UTC.
constexpr int kMaxOffsetSeconds = 18 * 3600;

bool Minutes(QByteArrayView text, qint64& value)
{
    const std::optional<int64_t> minutes = StrictNumberOf(std::string_view(text.data(), size_t(text.size())), kMaxTurnMinutes);
    value = minutes.value_or(0);
    return minutes.has_value();
}

bool Text(QByteArrayView bytes, QString& text)
{
    return Csv::Text(bytes, text, kMaxTextBytes);
}

bool Record(const std::vector<QByteArrayView>& f, TurnRecord& r)
{
    if (f.size() != kFields) return false;
    r.Start = ParseTurnTime(f[0]);
    r.End = ParseTurnTime(f[1]);
    return r.Start.isValid() && r.End.isValid() && Text(f[2], r.Schedule) && Text(f[3], r.User)
        && Minutes(f[4], r.Planned) && Minutes(f[5], r.Used) && Minutes(f[6], r.Added) && Text(f[7], r.Ended)
        && !r.Ended.isEmpty();
}

int Digits(QByteArrayView t, qsizetype at, qsizetype count)
{
    return FixedDigits(std::string_view(t.data() + at, size_t(count)), int(count));
}

struct Fd {
    int fd;
    ~Fd()
    {
        if (fd >= 0) ::close(fd);
    }
};

bool WriteAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// At most the last kMaxReadBytes of an open file, from the first line that
// begins within them; *blind when they hold no line break at all.
bool ReadTail(int fd, QByteArray& text, bool* blind = nullptr)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    const qint64 from = std::max<qint64>(0, st.st_size - kMaxReadBytes);
    if (blind) *blind = false;
    text.clear();
    char buffer[65536];
    for (qint64 at = from;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        text.append(buffer, n);
        at += n;
    }
    if (from == 0) return true;
    // Cut in the middle of a line: the part of it goes; with no line break, all of it.
    const qsizetype start = NextLine(text, 0, Ends::Cr);
    if (blind) *blind = start < 0;
    text.remove(0, start < 0 ? text.size() : start);
    return true;
}

QByteArray FormatAll(const std::vector<TurnRecord>& records, size_t first)
{
    QByteArray text = kHeader;
    for (size_t i = first; i < records.size(); ++i) text += FormatTurnRecord(records[i]);
    return text;
}
}

QByteArray TurnLogHeader()
{
    return kHeader;
}

QByteArray FormatTurnTime(const QDateTime& time)
{
    if (!time.isValid()) return {};
    const int offset = time.offsetFromUtc();
    const QDate d = time.date();
    const QTime t = time.time();
    if (d.year() < 1 || d.year() > 9999 || offset % 60 != 0 || std::abs(offset) > kMaxOffsetSeconds) return {};
    const int minutes = std::abs(offset) / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", d.year(), d.month(), d.day(), t.hour(),
                  t.minute(), t.second(), offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

QDateTime ParseTurnTime(QByteArrayView t)
{
    if (t.size() != 25 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':'
        || (t[19] != '+' && t[19] != '-') || t[22] != ':')
        return {};
    const int year = Digits(t, 0, 4), month = Digits(t, 5, 2), day = Digits(t, 8, 2);
    const int hour = Digits(t, 11, 2), minute = Digits(t, 14, 2), second = Digits(t, 17, 2);
    const int offHours = Digits(t, 20, 2), offMinutes = Digits(t, 23, 2);
    if (year < 1 || !QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second) || offHours < 0
        || offMinutes < 0 || offMinutes > 59)
        return {};
    const int offset = (t[19] == '-' ? -1 : 1) * (offHours * 3600 + offMinutes * 60);
    if (std::abs(offset) > kMaxOffsetSeconds) return {};
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::OffsetFromUTC, offset);
}

QByteArray FormatTurnRecord(const TurnRecord& r)
{
    const QByteArray start = FormatTurnTime(r.Start), end = FormatTurnTime(r.End);
    const auto fits = [](qint64 m) { return m >= 0 && m <= kMaxTurnMinutes; };
    // UTF-8 has no spelling for half a surrogate pair: such a name would not read back as it was.
    const auto short_ = [](const QString& s) { return s.isValidUtf16() && s.toUtf8().size() <= kMaxTextBytes; };
    if (start.isEmpty() || end.isEmpty() || !fits(r.Planned) || !fits(r.Used) || !fits(r.Added) || r.Ended.isEmpty()
        || !short_(r.Schedule) || !short_(r.User) || !short_(r.Ended))
        return {};
    return start + ',' + end + ',' + Field(r.Schedule) + ',' + Field(r.User) + ',' + QByteArray::number(r.Planned) + ','
         + QByteArray::number(r.Used) + ',' + QByteArray::number(r.Added) + ',' + Field(r.Ended) + "\r\n";
}

namespace {
// The records of a text, and where its last line begins when it has no line
// break and is no complete record (an append cut short, or damage): the tail
// an append cuts off. tail is the text's size when there is none.
std::vector<TurnRecord> Scan(QByteArrayView text, Ends ends, int* damaged, qsizetype* tail)
{
    std::vector<TurnRecord> records;
    if (damaged) *damaged = 0;
    if (tail) *tail = text.size();
    std::vector<QByteArrayView> fields;
    QByteArray unquoted;
    // The header, also as an editor may have saved it, with other line breaks.
    static const QList<QByteArray> names = QByteArray(kHeader).chopped(2).split(',');
    const std::vector<QByteArrayView> header(names.begin(), names.end());
    // A spreadsheet may have saved the file with a byte order mark first.
    const qsizetype first = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (qsizetype pos = first, next = first; pos < text.size(); pos = next) {
        const qsizetype nextLine = NextLine(text, pos, ends);
        Parsed parsed = ParseRecord(text, pos, fields, unquoted, next, ends, kBounds);
        // The last line, without its line break: kept only when it holds a whole record.
        if (parsed == Parsed::Unterminated && nextLine < 0) parsed = ParseRecord(text, pos, fields, unquoted, next, ends, kBounds, true);
        TurnRecord r;
        if (parsed == Parsed::Complete && fields == header) continue;
        if (parsed == Parsed::Complete && Record(fields, r)) {
            records.push_back(std::move(r));
            continue;
        }
        if (nextLine < 0) {
            if (tail) *tail = pos;
            break;
        }
        // Skipped up to the next line break: one damaged line costs only itself.
        if (damaged) ++*damaged;
        next = nextLine;
    }
    return records;
}
}

std::vector<TurnRecord> ParseTurnLog(QByteArrayView text, int* damaged)
{
    return Scan(text, LineEnds(text), damaged, nullptr);
}

std::vector<TurnRecord> ReadTurnLog(const QString& path, int* damaged)
{
    if (damaged) *damaged = 0;
    Fd file{OpenOwnFile(path, O_RDONLY)};
    QByteArray text;
    if (file.fd < 0 || !ReadTail(file.fd, text)) return {};
    return ParseTurnLog(text, damaged);
}

QString TurnLogLockPath(const QString& path)
{
    const QFileInfo file(path);
    return file.path() + "/" + file.completeBaseName() + ".lock";
}

bool AppendTurnRecord(const TurnRecord& record, const QString& path)
{
    const QByteArray line = FormatTurnRecord(record);
    if (line.isEmpty() || !MakeDataDir(QFileInfo(path).path())) return false;
    // Another copy of the program appends and trims the same file: one at a time.
    const Fd lock{LockOwnFile(TurnLogLockPath(path), kLockWait)};
    if (lock.fd < 0) return false;
    QString target;
    const Fd file{OpenOrCreateOwnFile(path, O_RDWR | O_APPEND, 0600, Links::OwnOnly, &target)};
    QByteArray text;
    bool blind = false;
    if (file.fd < 0 || !ReadTail(file.fd, text, &blind)) return false;
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return false;
    const Ends ends = LineEnds(text);
    qsizetype tail = text.size();
    const std::vector<TurnRecord> records = Scan(text, ends, nullptr, &tail);
    qint64 whole = st.st_size;
    QByteArray data = line;
    if (ends == Ends::Cr) data.replace(data.size() - 2, 2, "\r");
    if (blind) {
        // No line break in all that was read: whatever stands there ends here, and is kept.
        data.prepend(LineBreak(ends));
    } else if (tail < text.size()) {
        // What a write cut short left of a line goes before the next one.
        whole -= text.size() - tail;
        if (::ftruncate(file.fd, whole) != 0) return false;
        text.truncate(tail);
    } else if (!text.isEmpty() && NextLine(text, text.size() - 1, ends) < 0) {
        // A whole record without its line break (or cut between CR and LF): it gets one.
        data.prepend(ends == Ends::Lf && text.endsWith('\r') ? QByteArray("\n") : LineBreak(ends));
    }
    if (records.size() >= size_t(kMaxTurnRecords)) {
        // Full: the oldest go, in a new file that replaces the old one whole, so that a crash keeps one or the other.
        QSaveFile save;
        if (!OpenReplacement(save, target, file.fd)) return false;
        const QByteArray trimmed = FormatAll(records, records.size() - size_t(kMaxTurnRecords - 1)) + line;
        if (save.write(trimmed) != trimmed.size()) save.cancelWriting();
        return save.commit();
    }
    if (whole == 0) data = kHeader + line;
    // One write: a killed program has written the whole line or none of it.
    if (!WriteAll(file.fd, data)) {
        if (::ftruncate(file.fd, whole) != 0) {
            // Nothing more to do: the reader leaves out a last line that is no whole record.
        }
        return false;
    }
    return true;
}

bool AppendTurnRecordOnce(const TurnRecord& record, const QString& path)
{
    const QByteArray line = FormatTurnRecord(record);
    if (line.isEmpty()) return false;
    const std::vector<TurnRecord> records = ReadTurnLog(path);
    if (!records.empty() && FormatTurnRecord(records.back()) == line) return true;
    return AppendTurnRecord(record, path);
}
