#pragma once
#include <QByteArray>
#include <QString>

struct Setup;
#include <chrono>
#include <functional>
#include <string>

// The owner password, off until set. Only a salted Argon2id hash string is
// kept, as "Owner Lock" in [Misc] of the settings file, written the moment
// it changes. Three wrong passwords in a row and no try is taken for 30 s.
// The count and the lock-out are shared by every copy of the program through
// a small file (LockOutFile), read at every check. Passwords come in as byte
// arrays that are wiped once used.
class OwnerLock {
public:
    using Clock = std::chrono::steady_clock;
    enum class Result { Right, Wrong, LockedOut };
    static constexpr int kTries = 3;
    static constexpr std::chrono::seconds kLockOut{30};
    inline static const char* const kKey = "Owner Lock";

    std::function<Clock::time_point()> Now = [] { return Clock::now(); };

    // Held while a copy reads, counts and writes the shared lock-out, so that copies checking
    // at once lose no try. Taking it may wait up to `wait` for another copy (the count goes on
    // without it after that): a check takes it on its worker and hands it over.
    class SharedHold {
    public:
        SharedHold() = default;
        SharedHold(const QString& lockOutFile, std::chrono::milliseconds wait);
        SharedHold(SharedHold&& from) noexcept;
        SharedHold& operator=(SharedHold&& from) noexcept;
        ~SharedHold();
        bool Held() const { return fd >= 0; }

    private:
        int fd = -1;
    };
    static constexpr std::chrono::seconds kHoldWait{2};

    // The hash is kept in files' settings file, the shared lock-out in its LockOutFile.
    explicit OwnerLock(const Setup& files);
    // Reads the setting; a damaged value counts as no password, with a line on stderr.
    void Load();
    // The file of the shared lock-out: "until=" the end in milliseconds since
    // 1970 (0: none) and "wrong=" the wrong tries in a row, one line each.
    // Damaged content counts as no lock-out; an end more than 30 s ahead, as
    // 30 s from now (Setup::LockOutFile).
    const QString& LockOutFile() const { return LockOutPath; }
    bool IsSet() const { return !Hash.empty(); }
    // Whether no try is taken now, and for how many more seconds (rounded up).
    bool LockedOut() const;
    int SecondsLocked() const;
    // Checks a password; while locked out, or while another check is under
    // way, the password is not even looked at (LockedOut).
    Result Check(QByteArray& password);
    // The same in two halves, for a caller that matches the password against
    // HashString() elsewhere: StartCheck is false while locked out or while a
    // check is under way, else marks one under way; FinishCheck ends it with
    // whether the password matched (any password matches when none is set).
    bool StartCheck();
    bool Checking() const { return CheckUnderWay; }
    Result FinishCheck(bool matched); // takes the hold itself, and may wait for it
    Result FinishCheck(bool matched, SharedHold held);
    void AbandonCheck(); // ends it without counting a try
    const std::string& HashString() const { return Hash; }
    // A new password, or none when empty; false, with nothing changed, when it could not be written.
    bool Change(QByteArray& newPassword);
    // The same with the hash made elsewhere by HashOf (empty: no password).
    bool ChangeHash(const std::string& hash);
    bool ChangeHash(const std::string& hash, SharedHold held);

    // A hash string that the checker takes: Argon2id at the interactive limits, nothing else.
    static bool WellFormed(const std::string& hash);
    static std::string HashOf(QByteArray& password); // empty when it could not be made
    static bool Matches(const std::string& hash, QByteArray& password);
    // Overwrites the bytes, so that no copy of them stays in memory.
    static void Wipe(QByteArray& bytes);
    static void Wipe(QString& text);

private:
    std::string Hash;
    mutable int WrongInRow = 0;
    bool CheckUnderWay = false;
    mutable Clock::time_point LockedUntil{};
    QString SettingsPath;
    QString LockOutPath;
    mutable QByteArray SharedText; // the file as this object last read or wrote it
    mutable bool SharedKnown = false;

    void Sync() const;   // takes up what another copy wrote
    void Publish();      // writes this object's count and lock-out
};
