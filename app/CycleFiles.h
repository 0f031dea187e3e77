#pragma once
#include "app/TurnCycle.h"
#include "store/CycleState.h"
#include "store/Setup.h"

// Keeps a turn cycle in the files of one Setup: where it stands in the cycle
// state file, its turns in the record of turns. Outlives the cycle it keeps.
class CycleFiles {
public:
    explicit CycleFiles(const Setup& setup);
    void Keep(TurnCycle& cycle);

    CycleStateFile State;
    const QString TurnLog;

private:
    bool Record(const TurnRecord& turn, bool once) const;
};
