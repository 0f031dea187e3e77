// The check of the Owner Lock value read from the settings.
#include "FuzzTarget.h"
#include "app/OwnerLock.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string value(reinterpret_cast<const char*>(data), size);
    if (!OwnerLock::WellFormed(value)) return 0;
    // A value taken is an Argon2id string at the interactive limits, whose check costs no more than one.
    FUZZ_CHECK(value.rfind("$argon2id$v=19$m=65536,t=2,p=1$", 0) == 0);
    QByteArray password = "x";
    OwnerLock::Matches(value, password);
    FUZZ_CHECK(password.isEmpty());
    return 0;
}
