#include "app/OwnerGuard.h"

#include "app/OwnerPassword.h"

bool OwnerGuard::Allows()
{
    return AskOwner(Owner, Lock);
}

void OwnerGuard::ForTurn(TurnCycle& cycle, const std::function<void(TurnToken)>& command)
{
    const TurnToken turn = cycle.Token();
    if (turn == 0 || !Allows() || turn != cycle.Token()) return;
    command(turn);
}
