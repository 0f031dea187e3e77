#pragma once
#include "app/TurnCycle.h"

#include <QString>
#include <functional>

class OwnerLock;
class QWidget;

// The owner's say before a command: the password when one is set. A command
// for the running turn carries that turn's token, and is dropped when the turn
// is over by the time the password has been given.
class OwnerGuard {
public:
    OwnerGuard(QWidget* owner, OwnerLock& lock) : Owner(owner), Lock(lock) {}

    // True when the password was given, or none is set. The action completes
    // the dialog's "Enter the owner password to ...", e.g. "open User Names".
    bool Allows(const QString& action);
    // Runs the command on the turn running now, when the owner allows and that turn still runs.
    void ForTurn(TurnCycle& cycle, const QString& action, const std::function<void(TurnToken)>& command);

private:
    QWidget* Owner;
    OwnerLock& Lock;
};
