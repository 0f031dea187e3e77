#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <vector>

// The record of turns: turns.csv in the state folder, one CSV line (RFC 4180,
// UTF-8, a header line first) for every turn that ended, oldest first, kept to
// the last kMaxTurnRecords. A line is appended whole or not at all.
struct TurnRecord {
    QDateTime Start, End; // each with the offset from UTC it was written with
    QString Schedule, User;
    qint64 Planned = 0; // the turn's minutes in its schedule
    qint64 Used = 0;    // minutes its clock ran, pauses not counted
    qint64 Added = 0;   // Add 5 Minutes
    QString Ended;      // how: one of the kEnded... texts
};

inline const char* const kEndedTimeUp = "time up";
inline const char* const kEndedNextTurn = "next turn";
inline const char* const kEndedStopped = "stopped";         // Stop Cycle
inline const char* const kEndedClosed = "closed";           // the program closed
inline const char* const kEndedReplaced = "replaced";       // another schedule was activated
inline const char* const kEndedNotResumed = "not resumed";  // cut off by a crash, and not taken up again

inline constexpr int kMaxTurnRecords = 10000;
// More minutes than any turn can have; a line with more is damaged.
inline constexpr qint64 kMaxTurnMinutes = 1000000;

QByteArray TurnLogHeader(); // with its line break

// The record as one CSV line with its CRLF; empty when it cannot be written
// (no valid time, a year past 9999, an offset of odd seconds, minutes out of
// range, no ending, text that UTF-8 cannot spell or too long for a line).
QByteArray FormatTurnRecord(const TurnRecord& record);
// "2026-12-14T17:05:00+01:00"; empty for a time that cannot be written.
QByteArray FormatTurnTime(const QDateTime& time);
QDateTime ParseTurnTime(QByteArrayView text); // invalid unless exactly as written

// The records in a file's text. Lines end in LF or CR LF, or in CR alone
// when the first line does. The header and a last line without its line
// break that is no whole record (an append cut short) are left out; a
// damaged line is skipped and counted in *damaged.
std::vector<TurnRecord> ParseTurnLog(QByteArrayView text, int* damaged = nullptr);
std::vector<TurnRecord> ReadTurnLog(const QString& path, int* damaged = nullptr);

// Appends one record, creating the file (with its header) and its folder as
// needed. A last line that is no whole record (an append cut short) goes
// first; a whole one without its line break gets one, as does a tail with no
// line break in all that is read; no whole record is ever cut. A file whose
// lines end in CR alone gets its line so. A write that fails leaves the file
// as it was. Beyond kMaxTurnRecords the oldest go. Never through another
// account's link. Copies of the program take turns on TurnLogLockPath(path).
// False when nothing was written.
bool AppendTurnRecord(const TurnRecord& record, const QString& path);
// The same, unless the last record is this one already: a record owed since a crash.
bool AppendTurnRecordOnce(const TurnRecord& record, const QString& path);
// The lock file beside the record: turns.lock.
QString TurnLogLockPath(const QString& path);
