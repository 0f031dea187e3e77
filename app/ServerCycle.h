#pragma once
#include "app/ServerLink.h"

#include <QObject>

class CycleFiles;
class TurnCycle;

// Ties a computer's turn cycle to its server: tells it where the cycle
// stands, delivers its turns, takes the owner's commands, and counts the
// turns of the other computers against the users' limits.
class ServerCycle : public QObject {
    Q_OBJECT
public:
    ServerCycle(TurnCycle& cycle, CycleFiles& files, const Setup& where, ServerLink& link);
    // Changes with every turn that starts, also across a restart of the program.
    qint64 Serial() const;
    CycleReport Now() const;
    void Report(); // at once, as after a change the cycle does not tell of

signals:
    // A command from another computer was carried out (done) or refused; answer says which.
    void Applied(const ServerCommand& command, bool done, const QString& answer);

private:
    void Apply(const ServerCommand& command);
    TurnCycle& Cycle;
    CycleFiles& Files;
    ServerLink& Link;
    const qint64 Base; // the start of this run, for serials no earlier run gave
};
