#pragma once
#include "store/SchedFile.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <string_view>

// Where a running cycle stands, with its own copy of the schedule as it was
// activated, kept in a file of its own (cycle.state in the state folder) so
// that the cycle survives a crash, a kill or a power failure. The file exists
// only while a cycle runs.
struct CycleState {
    TSchedRec Schedule{}; // name, repeat count and turns; nothing else is kept
    int Entry = 0;        // CurEntry: 1 to the number of turns
    int Round = 0;        // CurCycle: 1 to RepeatCount, or any from 1 when that is 0
    int Ticks = 0;        // TickCount of the running turn
    int ExtraMinutes = 0; // Add 5 Minutes, on the running turn
    int64_t MsLeft = 0;   // of the running turn, by the clock; while paused, where it stopped
    int CapMinutes = 0;   // the most of its own minutes the running turn has under its user's limits; 0: all
    bool Paused = false;  // the running turn's clock stands still
    int64_t StartedAt = 0; // when the running turn began, in seconds since 1970; 0 when not known
    // The turn has not begun (its notice is up), or the part of it before the
    // program was ended is recorded: resuming begins it anew, declining records nothing.
    bool Waiting = false;
    // The record of the turn before, as its line in the record of turns, until it is known to be there.
    std::string Pending;
};

// The last second of the year 9999: no turn begins later.
inline constexpr int64_t kLastStart = 253402300799;

// Extensions of one turn add up to this at most.
inline constexpr int kMaxExtraMinutes = 65535;

// The turns of a schedule that a cycle runs: EntryCount, at most 100.
int CycleTurns(const TSchedRec& schedule);
// The schedule as a cycle keeps it: name, repeat count and turns, names cut
// to their stored length, every other byte zero.
TSchedRec CycleSchedule(const TSchedRec& schedule);
// The running turn's minutes: its own, as far as its cap allows, and its extensions.
int64_t CycleTurnLength(const CycleState& state);
// Every value where a running cycle can put it: 1 to 100 turns, the turn and
// round within them, no more ticks or time left than the turn's minutes and
// extensions hold.
bool CycleStateValid(const CycleState& state);

// The file's text: a version line, then one key=value line each, names
// percent-encoded; then "cap=" for a turn cut short, "started=" when the turn's start is known,
// "pending=" with a record owed, "waiting=1" and "paused=1" only when so. Empty for a state that is not valid.
std::string FormatCycleState(const CycleState& state);
// The state a text holds, or nothing when anything in it is off. Only the
// text that FormatCycleState writes reads back, but for a start past
// kLastStart, which reads as not known (0).
std::optional<CycleState> ParseCycleState(std::string_view text);

// The running cycle's file (Setup::CycleStateFile).
class CycleStateFile {
public:
    explicit CycleStateFile(QString path) : path(std::move(path)) {}
    const QString& Path() const { return path; }
    // One atomic replace of the file, creating its folder as needed; false
    // when it could not be written. The first of a run of failed saves says so
    // in one line on stderr.
    bool Save(const CycleState& state);
    // The saved state, or nothing. A file that is not one (damaged, too large,
    // not a plain file of this account) is removed; one that could not be opened
    // or read (no descriptor left, an I/O error) stays. A start after now (in
    // seconds since 1970) counts as not known.
    std::optional<CycleState> Load() const;
    std::optional<CycleState> Load(int64_t now) const;
    void Clear() const;

private:
    QString path;
    bool reported = false; // a failed save was said
};
// Earlier versions kept the running cycle in the settings file; that section goes.
void RemoveOldCycleSection(const QString& settingsFile);
