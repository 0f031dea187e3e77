#pragma once
#include "store/TurnLog.h"

#include <QDate>
#include <array>
#include <vector>

inline constexpr int kHistoryDays = 7;

// The minutes one user had on each of the last seven days.
struct UserWeek {
    QString User;
    std::array<qint64, kHistoryDays> Days{}; // oldest first; the last is today
    qint64 Today() const { return Days.back(); }
    qint64 Week() const;
};

// What the History window shows. A turn counts on the day it began, as its
// own clock gave the date.
struct TurnHistory {
    QDate First;                 // the first of the seven days
    std::vector<UserWeek> Users; // by name, numbers in names by their value ("Child 2" before "Child 10")
    qint64 Most = 0;             // the most minutes anyone had on one day
    // The minutes a full bar stands for: the longest ordinary day, so that one far longer
    // (a turn left running all night) does not flatten every other bar; such a day runs past it.
    qint64 BarScale = 0;
};

TurnHistory SummariseTurns(const std::vector<TurnRecord>& records, const QDate& today);
// "45 min", "2 h 5 min"; with long, "45 minutes", "2 hours 5 minutes" for reading aloud.
QString MinutesText(qint64 minutes, bool longForm = false);
