#pragma once
// The schedules the tests run, built in one place.
#include "app/TurnStatus.h"
#include "store/SchedFile.h"

#include <string>
#include <vector>

struct TestTurn {
    std::string user;
    uint16_t minutes;
};

// These turns, in this order, repeated repeat times (0: without end).
inline TSchedRec Schedule(const std::vector<TestTurn>& turns, uint16_t repeat = 1, const std::string& name = "Evening")
{
    TSchedRec r{};
    r.SchedName.Assign(name);
    r.RepeatCount = repeat;
    r.EntryCount = uint16_t(turns.size());
    for (size_t i = 0; i < turns.size(); ++i) {
        r.Entries[i].UserName.Assign(turns[i].user);
        r.Entries[i].TurnMinutes = turns[i].minutes;
    }
    return r;
}

// One pass of Anna's turn, then Ben's.
inline TSchedRec AnnaThenBen(const char* name, uint16_t annaMinutes, uint16_t benMinutes)
{
    return Schedule({{"Anna", annaMinutes}, {"Ben", benMinutes}}, 1, name);
}

// The first of two turns, Anna's, in a cycle of one round, as the cycle tells its views
// (rounds 0: without end).
inline TurnStatus AnnasFirstTurn(int rounds = 1)
{
    TurnStatus s;
    s.User = "Anna";
    s.Turn = 1, s.Turns = 2, s.Round = 1, s.Rounds = rounds;
    return s;
}
