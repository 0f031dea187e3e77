#pragma once
#include <QString>

// Plays a wave file and returns when it has finished. Plays nothing, and
// says nothing, when the file cannot be played or there is no audio device.
void PlaySoundSync(const QString& path);

// The playing time of a RIFF wave file in milliseconds, or -1 if it is none.
qint64 WaveDurationMs(const QString& path);
