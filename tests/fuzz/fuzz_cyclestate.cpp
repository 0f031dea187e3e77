// The running cycle's state file: its reader, the writer's round trip, and a
// cycle that goes on from whatever the reader accepts.
#include "FuzzTarget.h"
#include "app/TurnCycle.h"
#include "store/CycleState.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {
std::unique_ptr<QTemporaryDir> state;
std::unique_ptr<CycleStateFile> stateFile;

void WriteFile(const std::string& text)
{
    QFile file(stateFile->Path());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(text.data(), qint64(text.size())) == qint64(text.size()));
}

bool Same(const CycleState& a, const CycleState& b)
{
    return std::memcmp(&a.Schedule, &b.Schedule, sizeof(TSchedRec)) == 0 && a.Entry == b.Entry && a.Round == b.Round
        && a.Ticks == b.Ticks && a.ExtraMinutes == b.ExtraMinutes && a.MsLeft == b.MsLeft && a.Paused == b.Paused
        && a.StartedAt == b.StartedAt;
}

// A state made from the bytes themselves: names of any bytes, numbers of any size.
CycleState Made(const uint8_t* data, size_t size)
{
    const auto byte = [&](size_t i) { return i < size ? data[i] : uint8_t(0); };
    CycleState s;
    const size_t turns = byte(0) % 100 + 1;
    s.Schedule.RepeatCount = uint16_t(byte(1) | byte(2) << 8);
    s.Schedule.EntryCount = uint16_t(turns);
    size_t at = 3;
    const auto text = [&](size_t max) {
        const size_t length = std::min<size_t>(byte(at), max);
        std::string t;
        for (size_t i = 0; i < length; ++i) t += char(byte(at + 1 + i));
        at += 1 + length;
        return t;
    };
    s.Schedule.SchedName.Assign(text(100));
    for (size_t i = 0; i < turns; ++i) {
        s.Schedule.Entries[i].UserName.Assign(text(25));
        s.Schedule.Entries[i].TurnMinutes = uint16_t(byte(at) | byte(at + 1) << 8);
        at += 2;
    }
    s.Entry = int(byte(at) % turns) + 1;
    s.Round = s.Schedule.RepeatCount ? int(byte(at + 1) % s.Schedule.RepeatCount) + 1 : int(byte(at + 1)) << 23 | 1;
    s.ExtraMinutes = int(byte(at + 2) | byte(at + 3) << 8) % (kMaxExtraMinutes + 1);
    const int64_t length = int64_t(s.Schedule.Entries[s.Entry - 1].TurnMinutes) + s.ExtraMinutes;
    s.Ticks = length ? int(uint32_t(byte(at + 4) | byte(at + 5) << 8 | byte(at + 6) << 16) % uint32_t(2 * length)) : 0;
    s.MsLeft = int64_t(uint64_t(byte(at + 7) | byte(at + 8) << 8 | byte(at + 9) << 16 | uint64_t(byte(at + 10)) << 24)
                       % uint64_t(length * 60000 + 1));
    s.StartedAt = int64_t((uint64_t(byte(at + 11)) << 32 | uint64_t(byte(at + 12)) << 24 | byte(at + 13)) % uint64_t(kLastStart + 1));
    return s;
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    state = ScratchFolder();
    stateFile = std::make_unique<CycleStateFile>(state->path() + "/cycle.state");
    StartQt<QCoreApplication>(argc, argv, state->path());
    return 0;
}

extern "C" void FuzzTargetEnd()
{
    EndQt();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Whatever the reader accepts is a state a cycle can be in, written back byte for byte
    // (but for a start past the year 9999, which is not known).
    const std::optional<CycleState> parsed = ParseCycleState(text);
    if (parsed) {
        FUZZ_CHECK(CycleStateValid(*parsed));
        FUZZ_CHECK(FormatCycleState(*parsed) == text || (parsed->StartedAt == 0 && text.find("\nstarted=") != std::string::npos));
        const qint64 left = TurnCycle::TimeLeftOf(*parsed);
        FUZZ_CHECK(left >= 0 && left <= parsed->MsLeft);
    }

    // The file reads as the text does; what it refuses is removed.
    WriteFile(text);
    const std::optional<CycleState> loaded = stateFile->Load(kLastStart);
    FUZZ_CHECK(bool(loaded) == bool(parsed));
    FUZZ_CHECK(QFile::exists(stateFile->Path()) == bool(parsed));
    if (loaded) FUZZ_CHECK(Same(*loaded, *parsed));

    // A cycle goes on from it, ends its turn, and keeps a state that reads back.
    if (parsed) {
        TurnCycle cycle;
        cycle.Keep.Save = [](const CycleState& s) { return stateFile->Save(s); };
        cycle.Keep.Clear = [] { stateFile->Clear(); };
        // Every notice is answered at once.
        QObject::connect(&cycle, &TurnCycle::NoticeRequested, &cycle, [&cycle](const TurnChange& c) { cycle.Acknowledge(c.Notice); });
        FUZZ_CHECK(cycle.Restore(*parsed));
        FUZZ_CHECK(cycle.Paused() == parsed->Paused);
        cycle.Continue(cycle.Token());
        cycle.Pause(cycle.Token());
        FUZZ_CHECK(cycle.Status().MinutesLeft >= 0 && cycle.Status().Turn == parsed->Entry);
        cycle.AddMinutes(cycle.Token(), 5);
        FUZZ_CHECK(CycleStateValid(cycle.Snapshot()));
        cycle.NextTurn(cycle.Token());
        if (cycle.Running()) FUZZ_CHECK(stateFile->Load() && CycleStateValid(cycle.Snapshot()));
        cycle.Close();
        FUZZ_CHECK(!QFile::exists(stateFile->Path()));
    }

    // Any state made of the same bytes round-trips exactly.
    const CycleState made = Made(data, size);
    FUZZ_CHECK(CycleStateValid(made));
    const std::optional<CycleState> again = ParseCycleState(FormatCycleState(made));
    FUZZ_CHECK(again && Same(*again, made));
    return 0;
}
