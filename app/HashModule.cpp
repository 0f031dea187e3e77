// Loaded at the first hash only: libsodium's Argon2id behind four plain functions.
#include "app/HashModule.h"

#include <sodium.h>

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT int RotapassHashReady()
{
    // sodium_init gives 0 the first time, 1 when the library is already set up and -1 on failure,
    // so a repeated call still counts as ready.
    return sodium_init() >= 0;
}

EXPORT int RotapassHashMake(char* out, size_t outSize, const char* password, size_t length)
{
    // The size is tested first, because crypto_pwhash_str is not told outSize and writes
    // crypto_pwhash_STRBYTES bytes.
    return outSize >= crypto_pwhash_STRBYTES
        && crypto_pwhash_str(out, password, length, crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
}

EXPORT int RotapassHashVerify(const char* hash, const char* password, size_t length)
{
    return crypto_pwhash_str_verify(hash, password, length) == 0;
}

EXPORT int RotapassHashCurrent(const char* hash)
{
    return crypto_pwhash_str_needs_rehash(hash, crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
}
