#pragma once
// What the sound module (librotapass_sound.so) exports; the program loads it at the first sound.
#include <cstddef>
#include <cstdint>

// Besides the result, a refused file's reason goes to `why` (one line).
enum SoundResult : int { kSoundPlayed = 0, kSoundNotHeard = 1, kSoundRefused = 2 };

// Plays at most kSoundMaxMs of the file and returns when that has been heard, or sooner:
// at once when there is no sound server, and within a bounded time when it does not answer.
using RotapassPlayWaveFn = int (*)(const char* path, char* why, size_t whySize);
// The file's playing time in milliseconds, or -1 when it would be refused.
using RotapassWaveMsFn = int64_t (*)(const char* path, char* why, size_t whySize);

constexpr int64_t kSoundMaxMs = 10'000;
