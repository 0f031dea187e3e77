#pragma once
// What the owner password's hash module (librotapass_hash.so) exports. The program loads it
// at the first hash made or checked, so that libsodium costs nothing at a start without a password.
#include <cstddef>

// Whether the library is ready (sodium_init), 1 or 0.
using RotapassHashReadyFn = int (*)();
// A salted Argon2id hash string of the password, at the interactive limits, into out (outSize
// bytes, crypto_pwhash_STRBYTES at least); 1 when made, else 0.
using RotapassHashMakeFn = int (*)(char* out, size_t outSize, const char* password, size_t length);
// 1 when the password matches the hash string, else 0.
using RotapassHashVerifyFn = int (*)(const char* hash, const char* password, size_t length);
// 1 when the hash string is made at exactly the interactive limits, else 0.
using RotapassHashCurrentFn = int (*)(const char* hash);
