#pragma once
#include "app/TurnCycle.h"

#include <QString>

// The words of a turn's notice.
QString NoticeLine1(const TurnChange& change); // "Time is up for Anna."
QString NoticeLine2(const TurnChange& change); // "It is now the turn for Ben."
// A line for each user passed over: "Carl has no time left today." or "Carl may use the computer from 15:00.".
QString SkippedLines(const std::vector<SkippedTurn>& skipped);
