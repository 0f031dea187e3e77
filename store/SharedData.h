#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

struct Setup;

// What the computers of one server share: the user names, the schedules and
// the users' limits. Each is kept locally in its own file, in that file's own
// format, and travels to and from the server as JSON:
//   names      ["Anna", "Ben"]
//   schedules  [{"name": "Evening", "rounds": 2, "turns": [["Anna", 30], ["Ben", 20]]}]
//   limits     [{"user": "Anna", "minutes": 60, "from": 900, "until": 1200}]
enum class SharedKind { Names, Schedules, Limits };
inline constexpr SharedKind kSharedKinds[] = {SharedKind::Names, SharedKind::Schedules, SharedKind::Limits};

namespace SharedData {

const char* KindName(SharedKind kind); // "names", "schedules", "limits"
std::optional<SharedKind> KindNamed(QStringView name);

// The local file's bytes; nothing when it is there but cannot be read. A missing file is empty.
std::optional<QByteArray> ReadLocal(const Setup& where, SharedKind kind);
// Those bytes as the server keeps them; nothing when they hold what cannot be shared.
std::optional<QByteArray> ToJson(SharedKind kind, const QByteArray& local);
// The server's JSON as the local file's bytes; nothing when any part of it is
// not what the file can hold (a name too long or with a line break in it, a
// number out of range, more entries than a schedule has, not JSON at all).
std::optional<QByteArray> FromJson(SharedKind kind, const QByteArray& json, QString* why = nullptr);
// Replaces the local file with bytes that FromJson made.
bool WriteLocal(const Setup& where, SharedKind kind, const QByteArray& local);

// The message when a save is refused because another computer saved first.
QString ChangedElsewhere(SharedKind kind);

}
