/*
 * Keeps the owner password as a hash string in the settings file, and shares the count of wrong
 * tries and the lock-out with other running copies through a small file. A check goes from
 * StartCheck through Matches to FinishCheck, or to AbandonCheck when no answer comes. Sync takes
 * up the file's state before it is used, and Publish writes this object's state back; FinishCheck
 * and ChangeHash do both under a SharedHold. Hashing goes through a module loaded at first need,
 * without which no password is made or matched.
 */
#include "app/OwnerLock.h"

#include "app/HashModule.h"
#include "platform/DataDir.h"
#include "platform/KeepOwnership.h"
#include "platform/Profile.h"
#include "platform/ProgramFiles.h"
#include "platform/StrictNumber.h"
#include "store/Common.h"
#include "store/Setup.h"

#include <QByteArrayList>
#include <QFileInfo>
#include <QLibrary>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sodium.h> // its limits and sizes; the functions are the hash module's
#include <unistd.h>
#include <utility>

namespace {
const char* const kSection = "Misc";
// The settings reader's size: more than any hash string takes.
constexpr int kValueSize = 256;
// The last millisecond of the year 9999.
constexpr int64_t kMaxWallMs = 253402300799999;

int64_t WallMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Gives the number after the key, or nothing when the key differs or the number is not valid up to
// max. With tooLargeIsMax an over-large value becomes max, so a far-off end still locks; "wrong=3"
// is above the 2 that Sync allows and gives nothing.
std::optional<int64_t> Field(const QByteArray& line, const char* key, int64_t max, bool tooLargeIsMax)
{
    const QByteArray prefix = QByteArray(key) + '=';
    if (!line.startsWith(prefix)) return std::nullopt;
    const StrictNumber n = ReadStrictNumber(std::string_view(line.constData() + prefix.size(), size_t(line.size() - prefix.size())), max);
    if (n.Kind == NumberText::TooLarge && tooLargeIsMax) return max;
    if (n.Kind != NumberText::Valid) return std::nullopt;
    return n.Value;
}

struct HashModule {
    RotapassHashMakeFn make = nullptr;
    RotapassHashVerifyFn verify = nullptr;
    RotapassHashCurrentFn current = nullptr;
    bool ready = false;
};

const HashModule& Module()
{
    // Built once, even when a worker and the GUI thread arrive together, and a failed load is not
    // tried again. QLibrary's destructor does not unload the library, so the pointers stay valid
    // after the lambda returns.
    static const HashModule module = [] {
        QLibrary library(FindProgramModule("librotapass_hash.so"));
        const auto ready = reinterpret_cast<RotapassHashReadyFn>(library.resolve("RotapassHashReady"));
        HashModule m{reinterpret_cast<RotapassHashMakeFn>(library.resolve("RotapassHashMake")),
                     reinterpret_cast<RotapassHashVerifyFn>(library.resolve("RotapassHashVerify")),
                     reinterpret_cast<RotapassHashCurrentFn>(library.resolve("RotapassHashCurrent"))};
        m.ready = ready && m.make && m.verify && m.current && ready();
        if (!m.ready)
            std::fprintf(stderr, "Rotapass 97: the owner password's hash module cannot be used (%s); no password is made or checked.\n",
                         qPrintable(library.errorString()));
        return m;
    }();
    return module;
}

bool Ready()
{
    return Module().ready;
}

// The form of a hash string as made: Argon2id at the interactive limits, one lane, salt and hash whole.
bool Shaped(const std::string& hash)
{
    if (hash.size() >= crypto_pwhash_STRBYTES || hash.rfind(crypto_pwhash_argon2id_STRPREFIX, 0) != 0) return false;
    for (const char c : hash)
        if (c <= 0x20 || c >= 0x7F) return false;
    // "$argon2id$v=19$m=...,t=...,p=...$" then the salt and the hash, whole.
    const QList<QByteArray> parts = QByteArray::fromStdString(hash).split('$');
    if (parts.size() != 6 || parts[4].size() != 22 || parts[5].size() != 43) return false;
    // Other limits, or more lanes (which the rehash test does not look at), would let a
    // changed file set the cost of every check: the parameters are exactly the ones made.
    const QByteArray made = "m=" + QByteArray::number(qulonglong(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024))
                          + ",t=" + QByteArray::number(qulonglong(crypto_pwhash_OPSLIMIT_INTERACTIVE)) + ",p=1";
    return parts[2] == "v=19" && parts[3] == made;
}
}

OwnerLock::SharedHold::SharedHold(const QString& lockOutFile, std::chrono::milliseconds wait)
{
    const QFileInfo info(lockOutFile);
    // The lock is on a separate .lock file beside the lock-out file, which Publish replaces.
    // Without the directory fd stays -1 and Held() is false.
    if (MakeDataDir(info.path())) fd = LockOwnFile(info.path() + "/" + info.completeBaseName() + ".lock", wait);
}

OwnerLock::SharedHold::SharedHold(SharedHold&& from) noexcept : fd(std::exchange(from.fd, -1)) {}

OwnerLock::SharedHold& OwnerLock::SharedHold::operator=(SharedHold&& from) noexcept
{
    if (this != &from) {
        if (fd >= 0) ::close(fd);
        fd = std::exchange(from.fd, -1);
    }
    return *this;
}

OwnerLock::SharedHold::~SharedHold()
{
    if (fd >= 0) ::close(fd);
}

void OwnerLock::Load()
{
    Hash = GetPrivateProfileString(kSection, kKey, "", kValueSize, SettingsPath);
    // Without the hash module a password in its form stays in force, and no check passes.
    if (!Hash.empty() && !WellFormed(Hash) && !(Shaped(Hash) && !Ready())) {
        std::fprintf(stderr, "Rotapass 97: the Owner Lock value in %s is damaged; no owner password is in force.\n",
                     qPrintable(SettingsPath));
        Hash.clear();
    }
    WrongInRow = 0;
    // Makes Sync parse the file even when its text equals SharedText, so that the count just reset
    // is taken from there.
    SharedKnown = false;
    Sync();
}

OwnerLock::OwnerLock(const Setup& files) : SettingsPath(files.SettingsFile()), LockOutPath(files.LockOutFile()) {}

void OwnerLock::Sync() const
{
    QByteArray text;
    if (ReadOwnFile(LockOutFile(), 256, text, Links::None) != OwnRead::Read) text.clear();
    if (SharedKnown && text == SharedText) return; // as this object left it: its own times are finer
    SharedKnown = true;
    SharedText = text;
    const QList<QByteArray> lines = text.split('\n');
    // Two lines that each end in a newline split into three parts, the last one empty. A bad
    // second line voids the first too.
    const auto until = lines.size() == 3 && lines[2].isEmpty() ? Field(lines[0], "until", kMaxWallMs, true) : std::nullopt;
    const auto wrong = until ? Field(lines[1], "wrong", kTries - 1, false) : std::nullopt;
    // The clamp bounds the lock-out whatever the file or the wall clock says: an end 90 s ahead
    // counts as 30 s, one already past as 0.
    const int64_t left = until && wrong ? std::clamp<int64_t>(*until - WallMs(), 0, std::chrono::milliseconds(kLockOut).count()) : 0;
    WrongInRow = wrong ? int(*wrong) : 0;
    LockedUntil = left > 0 ? Now() + std::chrono::milliseconds(left) : Clock::time_point{};
}

void OwnerLock::Publish()
{
    // The time left is carried over from the steady clock to the wall clock, as the file holds it:
    // 12 s left is written as now plus 12000, an ended lock-out as 0.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(LockedUntil - Now()).count();
    const QByteArray text = "until=" + QByteArray::number(left > 0 ? WallMs() + left : 0) + "\nwrong="
                          + QByteArray::number(WrongInRow) + "\n";
    // A count that cannot be shared still holds for this copy.
    if (MakeDataDir(QFileInfo(LockOutFile()).path()) && ReplaceOwnFile(LockOutFile(), text, Links::None)) {
        // Set only after a successful write. Otherwise the next Sync, finding the old text
        // unchanged, keeps the count in memory.
        SharedText = text;
        SharedKnown = true;
    }
}

bool OwnerLock::LockedOut() const
{
    Sync();
    return Now() < LockedUntil;
}

int OwnerLock::SecondsLocked() const
{
    Sync();
    const auto left = LockedUntil - Now();
    // Rounded up, so that 0 comes only once the lock-out is over: 0.2 s left gives 1.
    return left.count() > 0 ? int(std::chrono::ceil<std::chrono::seconds>(left).count()) : 0;
}

OwnerLock::Result OwnerLock::Check(QByteArray& password)
{
    if (!StartCheck()) {
        Wipe(password);
        return Result::LockedOut;
    }
    bool matched = false;
    try {
        matched = !IsSet() || Matches(Hash, password);
    } catch (...) {
        Wipe(password);
        // Without this CheckUnderWay would stay true, and StartCheck would refuse every later try.
        AbandonCheck();
        throw;
    }
    return FinishCheck(matched);
}

bool OwnerLock::StartCheck()
{
    if (CheckUnderWay || LockedOut()) return false;
    CheckUnderWay = true;
    return true;
}

OwnerLock::Result OwnerLock::FinishCheck(bool matched)
{
    return FinishCheck(matched, SharedHold(LockOutFile(), kHoldWait));
}

OwnerLock::Result OwnerLock::FinishCheck(bool matched, SharedHold held)
{
    CheckUnderWay = false;
    // Kept to the end of the method, so that no other copy holding the lock writes between Sync
    // and Publish.
    const SharedHold update = std::move(held);
    // Read again here, because another copy may have counted a try while this password was being
    // matched.
    Sync();
    if (matched || !IsSet()) {
        // A lock-out that has ended here is ended for the other copies too.
        const bool sharedLockOut = !SharedText.isEmpty() && !SharedText.startsWith("until=0\n");
        if (WrongInRow != 0 || sharedLockOut) {
            WrongInRow = 0;
            Publish();
        }
        return Result::Right;
    }
    // With kTries at 3, the counts 1 and 2 are published as they are; the third sets the lock-out
    // and goes back to 0, so the file's count stays within what Sync accepts.
    if (++WrongInRow >= kTries) {
        WrongInRow = 0;
        LockedUntil = Now() + kLockOut;
    }
    Publish();
    return Result::Wrong;
}

void OwnerLock::AbandonCheck()
{
    CheckUnderWay = false;
}

bool OwnerLock::Change(QByteArray& newPassword)
{
    const bool remove = newPassword.isEmpty();
    const std::string hash = remove ? std::string() : HashOf(newPassword);
    Wipe(newPassword);
    if (!remove && hash.empty()) return false;
    return ChangeHash(hash);
}

bool OwnerLock::ChangeHash(const std::string& hash)
{
    return ChangeHash(hash, SharedHold(LockOutFile(), kHoldWait));
}

bool OwnerLock::ChangeHash(const std::string& hash, SharedHold held)
{
    if (!hash.empty() && !WellFormed(hash)) return false;
    // At once, and only this key: a crash later cannot lose it.
    if (!WritePrivateProfileString(kSection, kKey, hash, SettingsPath)) return false;
    // Only after the write, so that a failed one leaves the old password in force.
    Hash = hash;
    const SharedHold update = std::move(held);
    Sync();
    if (WrongInRow != 0) {
        WrongInRow = 0;
        Publish();
    }
    return true;
}

bool OwnerLock::WellFormed(const std::string& hash)
{
    // The order matters: a misshapen string is refused without loading the module, and current is
    // called only once Ready() has shown that its pointer is there.
    return Shaped(hash) && Ready() && Module().current(hash.c_str());
}

std::string OwnerLock::HashOf(QByteArray& password)
{
    char out[crypto_pwhash_STRBYTES] = {};
    const bool made = Ready() && Module().make(out, sizeof out, password.constData(), size_t(password.size()));
    Wipe(password);
    return made ? std::string(out) : std::string();
}

bool OwnerLock::Matches(const std::string& hash, QByteArray& password)
{
    const bool right = WellFormed(hash) && Module().verify(hash.c_str(), password.constData(), size_t(password.size()));
    Wipe(password);
    return right;
}

void OwnerLock::Wipe(QByteArray& bytes)
{
    // Only this copy is wiped: one shared with another array is detached from first.
    if (!bytes.isEmpty() && !bytes.isDetached()) bytes = QByteArray();
    if (!bytes.isEmpty()) explicit_bzero(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

void OwnerLock::Wipe(QString& text)
{
    // A shared text is only let go of, not overwritten: writing through data() would detach and
    // wipe a fresh copy instead.
    if (!text.isEmpty() && text.isDetached()) explicit_bzero(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
}
