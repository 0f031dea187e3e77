/*
 * Gives a turn cycle its storage by filling its Keep callbacks, which write to one state file and
 * one turn record.
 */
#include "app/CycleFiles.h"

#include "store/TurnLog.h"

#include <cstdio>

CycleFiles::CycleFiles(const Setup& setup) : State(setup.CycleStateFile()), TurnLog(setup.TurnLogFile()) {}

// The callbacks hold this object's address, so it must not move or go while the cycle can call
// them.
void CycleFiles::Keep(TurnCycle& cycle)
{
    cycle.Keep.Save = [this](const CycleState& state) { return State.Save(state); };
    cycle.Keep.Clear = [this] { State.Clear(); };
    cycle.Keep.Record = [this](const TurnRecord& turn) { return Record(turn, false); };
    cycle.Keep.RecordOnce = [this](const TurnRecord& turn) { return Record(turn, true); };
}

bool CycleFiles::Record(const TurnRecord& turn, bool once) const
{
    const bool recorded = once ? AppendTurnRecordOnce(turn, TurnLog) : AppendTurnRecord(turn, TurnLog);
    if (!recorded) std::fprintf(stderr, "Rotapass 97: the turn could not be added to %s.\n", qPrintable(TurnLog));
    return recorded;
}
