#include "app/OwnerLock.h"

#include "platform/Profile.h"
#include "store/Common.h"

#include <QByteArrayList>
#include <cstdio>
#include <sodium.h>

namespace {
const char* const kSection = "Misc";
// The settings reader's size: more than any hash string takes.
constexpr int kValueSize = 256;

bool Ready()
{
    return sodium_init() >= 0;
}
}

void OwnerLock::Load()
{
    Hash = GetPrivateProfileString(kSection, kKey, "", kValueSize, SettingsFile);
    if (!Hash.empty() && !WellFormed(Hash)) {
        std::fprintf(stderr, "Rotapass 97: the Owner Lock value in %s is damaged; no owner password is in force.\n",
                     qPrintable(SettingsFile));
        Hash.clear();
    }
    WrongInRow = 0;
}

bool OwnerLock::LockedOut() const
{
    return Now() < LockedUntil;
}

int OwnerLock::SecondsLocked() const
{
    const auto left = LockedUntil - Now();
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
    CheckUnderWay = false;
    if (matched || !IsSet()) {
        WrongInRow = 0;
        return Result::Right;
    }
    if (++WrongInRow >= kTries) {
        WrongInRow = 0;
        LockedUntil = Now() + kLockOut;
    }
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
    if (!hash.empty() && !WellFormed(hash)) return false;
    // At once, and only this key: a crash later cannot lose it.
    if (!WritePrivateProfileString(kSection, kKey, hash, SettingsFile)) return false;
    Hash = hash;
    WrongInRow = 0;
    return true;
}

bool OwnerLock::WellFormed(const std::string& hash)
{
    if (!Ready() || hash.size() >= crypto_pwhash_STRBYTES || hash.rfind(crypto_pwhash_argon2id_STRPREFIX, 0) != 0)
        return false;
    for (const char c : hash)
        if (c <= 0x20 || c >= 0x7F) return false;
    // "$argon2id$v=19$m=...,t=...,p=...$" then the salt and the hash, whole.
    const QList<QByteArray> parts = QByteArray::fromStdString(hash).split('$');
    if (parts.size() != 6 || parts[4].size() != 22 || parts[5].size() != 43) return false;
    // Other limits, or more lanes (which the rehash test does not look at), would let a
    // changed file set the cost of every check: the parameters are exactly the ones made.
    const QByteArray made = "m=" + QByteArray::number(qulonglong(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024))
                          + ",t=" + QByteArray::number(qulonglong(crypto_pwhash_OPSLIMIT_INTERACTIVE)) + ",p=1";
    if (parts[2] != "v=19" || parts[3] != made) return false;
    return crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
}

std::string OwnerLock::HashOf(QByteArray& password)
{
    char out[crypto_pwhash_STRBYTES] = {};
    const bool made = Ready() && crypto_pwhash_str(out, password.constData(), size_t(password.size()),
                                                       crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                   crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
    Wipe(password);
    return made ? std::string(out) : std::string();
}

bool OwnerLock::Matches(const std::string& hash, QByteArray& password)
{
    const bool right = WellFormed(hash) && crypto_pwhash_str_verify(hash.c_str(), password.constData(), size_t(password.size())) == 0;
    Wipe(password);
    return right;
}

void OwnerLock::Wipe(QByteArray& bytes)
{
    // Only this copy is wiped: one shared with another array is detached from first.
    if (!bytes.isEmpty() && !bytes.isDetached()) bytes = QByteArray();
    if (!bytes.isEmpty()) sodium_memzero(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

void OwnerLock::Wipe(QString& text)
{
    if (!text.isEmpty() && text.isDetached()) sodium_memzero(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
}
