#pragma once
#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <string>

// The owner password, off until set. Only a salted Argon2id hash string is
// kept, as "Owner Lock" in [Misc] of the settings file, written the moment
// it changes. Three wrong passwords in a row and no try is taken for 30 s.
// Passwords come in as byte arrays that are wiped once used.
class OwnerLock {
public:
    using Clock = std::chrono::steady_clock;
    enum class Result { Right, Wrong, LockedOut };
    static constexpr int kTries = 3;
    static constexpr std::chrono::seconds kLockOut{30};
    inline static const char* const kKey = "Owner Lock";

    std::function<Clock::time_point()> Now = [] { return Clock::now(); };

    // Reads the setting; a damaged value counts as no password, with a line on stderr.
    void Load();
    bool IsSet() const { return !Hash.empty(); }
    // Whether no try is taken now, and for how many more seconds (rounded up).
    bool LockedOut() const;
    int SecondsLocked() const;
    // Checks a password; while locked out the password is not even looked at.
    Result Check(QByteArray& password);
    // A new password, or none when empty; false, with nothing changed, when it could not be written.
    bool Change(QByteArray& newPassword);

    // A hash string that the checker takes: Argon2id at the interactive limits, nothing else.
    static bool WellFormed(const std::string& hash);
    static std::string HashOf(QByteArray& password); // empty when it could not be made
    static bool Matches(const std::string& hash, QByteArray& password);
    // Overwrites the bytes, so that no copy of them stays in memory.
    static void Wipe(QByteArray& bytes);
    static void Wipe(QString& text);

private:
    std::string Hash;
    int WrongInRow = 0;
    Clock::time_point LockedUntil{};
};
