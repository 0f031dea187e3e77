/*
 * Gives a turn cycle its storage: Keep hooks callbacks into the cycle, which saves its state,
 * records turns and asks for allowances through them. Limits and ledger are read at first need and
 * then held in memory. From there Record keeps the ledger in step with the log.
 */
#include "app/CycleFiles.h"

#include "app/DailyLedger.h"
#include "store/TurnLog.h"

#include <cstdio>

CycleFiles::CycleFiles(const Setup& setup)
    : State(setup.CycleStateFile()), TurnLog(setup.TurnLogFile()), Where(setup)
{
}

void CycleFiles::Keep(TurnCycle& cycle)
{
    cycle.Keep.Save = [this](const CycleState& state) { return State.Save(state); };
    cycle.Keep.Clear = [this] { State.Clear(); };
    cycle.Keep.Record = [this](const TurnRecord& turn) { return Record(turn, false); };
    cycle.Keep.RecordOnce = [this](const TurnRecord& turn) { return Record(turn, true); };
    // The callback holds the cycle by reference and asks it for the time at each call.
    cycle.AllowanceOf = [this, &cycle](const QString& user, const std::optional<TurnRecord>& unrecorded) {
        return AllowanceAt(user, cycle.WallNow(), unrecorded);
    };
}

const std::vector<UserLimits>& CycleFiles::Limits()
{
    if (!KnownLimits) KnownLimits = LimitsFile::Read(Where.LimitsFile());
    return *KnownLimits;
}

void CycleFiles::SetLimits(std::vector<UserLimits> limits)
{
    KnownLimits = std::move(limits);
}

TurnAllowance CycleFiles::AllowanceAt(const QString& user, const QDateTime& now, const std::optional<TurnRecord>& unrecorded)
{
    const UserLimits* limits = LimitsOf(Limits(), user);
    // A user without limits gets the default allowance, and the log is not read for it.
    if (!limits) return {};
    if (!Ledger) Ledger = ReadTurnLog(TurnLog);
    const QDate today = now.toTimeZone(Zone).date();
    qint64 used = MsOnDay(*Ledger, user, today, Zone) + MsOnDay(OtherComputers, user, today, Zone);
    // A turn not yet in the record is added by hand, its minutes as milliseconds: 10 become
    // 600000.
    if (unrecorded && unrecorded->User == user) used += MsOnDay(unrecorded->Start, unrecorded->End, unrecorded->Used * 60000, today, Zone);
    return ::AllowanceAt(limits, used, now, Zone);
}

bool CycleFiles::Record(const TurnRecord& turn, bool once)
{
    // With once, a turn that reads the same as the ledger's last is not counted again.
    const bool recorded = once ? AppendTurnRecordOnce(turn, TurnLog) : AppendTurnRecord(turn, TurnLog);
    if (!recorded) std::fprintf(stderr, "Rotapass 97: the turn could not be added to %s.\n", qPrintable(TurnLog));
    // The ledger counts the turn also when the disk would not take it.
    if (Ledger && !(once && !Ledger->empty() && FormatTurnRecord(Ledger->back()) == FormatTurnRecord(turn)))
        Ledger->push_back(turn);
    if (recorded && Recorded) Recorded();
    return recorded;
}
