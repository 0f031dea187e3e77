// The check of the Owner Lock value read from the settings, and the reader of
// the lock-out file that every copy of the program writes.
#include "FuzzTarget.h"
#include "app/OwnerLock.h"
#include "store/Setup.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace {
std::unique_ptr<QTemporaryDir> state;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    state = ScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Whatever the lock-out file holds, no try is refused for more than 30 s.
    const Setup files = Setup::InFolder(state->path());
    {
        QFile file(files.LockOutFile());
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }
    OwnerLock lock(files);
    lock.Load();
    FUZZ_CHECK(lock.SecondsLocked() >= 0 && lock.SecondsLocked() <= 30);
    FUZZ_CHECK(lock.LockedOut() == (lock.SecondsLocked() > 0));

    const std::string value(reinterpret_cast<const char*>(data), size);
    if (!OwnerLock::WellFormed(value)) return 0;
    // A value taken is an Argon2id string at the interactive limits, whose check costs no more than one.
    FUZZ_CHECK(value.rfind("$argon2id$v=19$m=65536,t=2,p=1$", 0) == 0);
    QByteArray password = "x";
    OwnerLock::Matches(value, password);
    FUZZ_CHECK(password.isEmpty());
    return 0;
}
