#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

inline constexpr int kMinutesInDay = 1440;

// How long and when one user may use the computer each day; a limit left out is none.
struct UserLimits {
    QString User;
    std::optional<int> MinutesADay; // 0 to kMinutesInDay
    std::optional<int> From, Until; // minutes since midnight; Until up to kMinutesInDay (24:00), after From
    bool None() const { return !MinutesADay && !From && !Until; }
    bool operator==(const UserLimits&) const = default;
};

// limits.csv in the data folder (Setup::LimitsFile): RFC 4180, UTF-8, the
// header "User,Minutes a day,Allowed from,Allowed until" first, one line per
// user with a limit, times as HH:MM.
namespace LimitsFile {

// Every user's limits in a file's text. A damaged line (not four fields, a
// number or time out of range, From not before Until, a second line for a
// user) is skipped, and what was wrong with it goes into *problems.
std::vector<UserLimits> Parse(QByteArrayView text, std::vector<QString>* problems = nullptr);
// The file's text; nothing when a limit would not read back as it is.
std::optional<QByteArray> Format(const std::vector<UserLimits>& limits);
// Why a user's limits cannot be kept; empty when they can.
QString Refusal(const UserLimits& limits);

// The file's limits; none when it is missing. Each damaged line is told in one line on stderr.
std::vector<UserLimits> Read(const QString& path);
// The same for an editor of them: nothing when the file is there but cannot be read
// (saving would replace limits it never showed); what Read tells goes into *problems.
std::optional<std::vector<UserLimits>> ReadForEditing(const QString& path, std::vector<QString>* problems);
// Replaces the file whole; users without a limit are left out. False, with
// the file as it was, when a limit is not valid or the write fails.
bool Write(const QString& path, const std::vector<UserLimits>& limits);

// "15:00", "24:00"; and back, from "H:MM" or "HH:MM" (nothing for anything else).
QString TimeText(int minutes);
std::optional<int> ParseTime(QStringView text);

}

// The limits of one user, or nullptr.
const UserLimits* LimitsOf(const std::vector<UserLimits>& all, const QString& user);
