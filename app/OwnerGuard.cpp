/*
 * Asks the owner before a command runs, comparing the turn's token from before the question with
 * the one after.
 */
#include "app/OwnerGuard.h"

#include "app/OwnerPassword.h"

bool OwnerGuard::Allows(const QString& action)
{
    return AskOwner(Owner, Lock, action);
}

void OwnerGuard::ForTurn(TurnCycle& cycle, const QString& action, const std::function<void(TurnToken)>& command)
{
    const TurnToken turn = cycle.Token();
    if (turn == 0 || !Allows(action) || turn != cycle.Token()) return;
    command(turn);
}
