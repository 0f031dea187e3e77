#pragma once
#include <QString>

// What the views show of the running turn.
struct TurnStatus {
    QString User;
    qint64 MsLeft = 0;
    int MinutesLeft = 0;
    double ShareLeft = 0;
    int Turn = 0, Turns = 0;
    int Round = 0, Rounds = 0; // Rounds 0: repeated until the program is closed
    bool Paused = false;
};
