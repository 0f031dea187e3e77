#pragma once
#include <optional>
#include <string>

// Where a running cycle stands, kept in the settings file (section [Cycle])
// so that the cycle survives a crash, a kill or a power failure. The section
// exists only while a cycle runs.
struct CycleState {
    int Record = 0;      // the schedule's record number
    std::string Name;    // its name as stored, to tell that it is still the same schedule
    int Entry = 0;       // CurEntry
    int Cycle = 0;       // CurCycle
    int SecondsLeft = 0; // of the running turn
};

// One atomic replace of the settings file each.
void SaveCycleState(const CycleState& state);
void ClearCycleState();
bool HasCycleState();
// The saved state, or nothing when there is none or it does not read as one.
std::optional<CycleState> LoadCycleState();
