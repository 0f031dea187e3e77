#pragma once
#include "app/TurnCycle.h"
#include "store/CycleState.h"
#include "store/Setup.h"
#include "store/UserLimits.h"

#include <QTimeZone>
#include <functional>

// Keeps a turn cycle in the files of one Setup: where it stands in the cycle
// state file, its turns in the record of turns, which is also the ledger of
// the users' limits. Outlives the cycle it keeps.
class CycleFiles {
public:
    explicit CycleFiles(const Setup& setup);
    void Keep(TurnCycle& cycle);

    // The limits as the cycle uses them from the next turn on; read from the file when first needed.
    const std::vector<UserLimits>& Limits();
    void SetLimits(std::vector<UserLimits> limits);
    // How long a user may have a turn that begins at now.
    TurnAllowance AllowanceAt(const QString& user, const QDateTime& now, const std::optional<TurnRecord>& unrecorded);

    // The turns of the last days on the other computers of a shared server: they count against limits too.
    std::vector<TurnRecord> OtherComputers;
    // After every turn that went into the record.
    std::function<void()> Recorded;

    CycleStateFile State;
    const QString TurnLog;
    QTimeZone Zone = QTimeZone::systemTimeZone(); // the local clock of the users' days

private:
    bool Record(const TurnRecord& turn, bool once);
    const Setup& Where; // its data folder as it is when the limits are first read
    std::optional<std::vector<UserLimits>> KnownLimits;
    std::optional<std::vector<TurnRecord>> Ledger; // the record of turns, once a user has limits
};
