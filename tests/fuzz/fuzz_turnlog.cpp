// The record of turns: its reader, the writer's round trip, and an append to
// whatever the file holds.
#include "FuzzTarget.h"
#include "store/TurnLog.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {
std::unique_ptr<QTemporaryDir> state;

bool Same(const TurnRecord& a, const TurnRecord& b)
{
    return a.Start == b.Start && a.Start.offsetFromUtc() == b.Start.offsetFromUtc() && a.End == b.End
        && a.End.offsetFromUtc() == b.End.offsetFromUtc() && a.Schedule == b.Schedule && a.User == b.User
        && a.Planned == b.Planned && a.Used == b.Used && a.Added == b.Added && a.Ended == b.Ended;
}

// A record made from the bytes themselves: names of any characters, numbers and times of any size.
TurnRecord Made(const uint8_t* data, size_t size)
{
    const auto byte = [&](size_t i) { return i < size ? data[i] : uint8_t(0); };
    const auto number = [&](size_t at) {
        return qint64(uint64_t(byte(at)) << 56 | uint64_t(byte(at + 1)) << 24 | byte(at + 2) << 8 | byte(at + 3)) % 2000003 - 1;
    };
    TurnRecord r;
    const qint64 seconds = number(0) * 200000;
    r.Start = QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, (int(byte(4)) - 128) * 900);
    r.End = r.Start.addSecs(number(5));
    r.Planned = number(9);
    r.Used = number(13);
    r.Added = number(17);
    size_t at = 21;
    const auto text = [&] {
        QString t;
        for (size_t n = byte(at++) % 40; n > 0; --n, at += 2) t += QChar(char16_t(byte(at) | byte(at + 1) << 8));
        return t;
    };
    r.Schedule = text();
    r.User = text();
    r.Ended = text();
    return r;
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    state = ScratchFolder();
    StartQt<QCoreApplication>(argc, argv, state->path());
    return 0;
}

extern "C" void FuzzTargetEnd()
{
    EndQt();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));

    // Whatever the reader takes is a record the writer writes, and that reads back the same.
    int damaged = -1;
    const std::vector<TurnRecord> records = ParseTurnLog(text, &damaged);
    FUZZ_CHECK(damaged >= 0 && records.size() + size_t(damaged) <= size_t(text.count('\n') + text.count('\r')) + 1);
    for (const TurnRecord& r : records) {
        const QByteArray line = FormatTurnRecord(r);
        FUZZ_CHECK(!line.isEmpty());
        int again = -1;
        const std::vector<TurnRecord> back = ParseTurnLog(line, &again);
        FUZZ_CHECK(again == 0 && back.size() == 1 && Same(back[0], r));
    }

    // An append to a file of these bytes is read back whole, as the last turn.
    const QString path = state->path() + "/turns.csv";
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size());
    file.close();
    const TurnRecord made = Made(data, size);
    TurnRecord plain = made;
    plain.Schedule = plain.User = plain.Ended = "x";
    const bool written = AppendTurnRecord(plain, path);
    FUZZ_CHECK(written == !FormatTurnRecord(plain).isEmpty());
    // No record that read before is lost to the append.
    if (written) {
        const std::vector<TurnRecord> read = ReadTurnLog(path);
        FUZZ_CHECK(!read.empty() && Same(read.back(), plain));
        FUZZ_CHECK(read.size() == std::min(records.size() + 1, size_t(kMaxTurnRecords)));
    }

    // Any record made of the same bytes that the writer takes round-trips exactly.
    const QByteArray line = FormatTurnRecord(made);
    if (!line.isEmpty()) {
        const std::vector<TurnRecord> back = ParseTurnLog(line);
        FUZZ_CHECK(back.size() == 1 && Same(back[0], made));
    }
    return 0;
}
