#pragma once
#include <QString>
#include <functional>

class QObject;

// Plays a wave file and returns when it has been heard, after at most 10 s of sound. Returns at
// once when there is no sound server, and within a few seconds when the server does not answer.
// A file the sound library rejects, or one with a sample rate outside 8 to 192 kHz, is named
// with the reason in one line on stderr, and the chime that comes with the program plays instead.
void PlaySoundSync(const QString& path) noexcept;

// The playing time of a wave file in milliseconds, or -1 if it would not be played.
qint64 WaveDurationMs(const QString& path);

// Plays it on a worker thread; done runs on context's thread once, when the sound has
// been heard or after 10 s, whichever comes first. The caller's thread never waits.
// play is what plays it (PlaySoundSync unless a test says otherwise).
void PlaySoundAside(const QString& path, QObject* context, std::function<void()> done,
                    std::function<void(const QString&)> play = PlaySoundSync);
