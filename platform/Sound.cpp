/*
 * Plays wave files through two functions resolved at run time from a separate library, which is
 * loaded once, at first use. Playing blocks its caller, so PlaySoundAside runs it on a worker
 * thread and lets its end race a timer. A function that cannot be resolved stays null, which means
 * silence or a duration of -1 rather than an error.
 */
#include "platform/Sound.h"

#include "platform/ProgramFiles.h"
#include "platform/SoundModule.h"

#include <QFile>
#include <QTimer>
#include <QtConcurrent>
#include <memory>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>

namespace {
struct SoundModule {
    RotapassPlayWaveFn play = nullptr;
    RotapassWaveMsFn waveMs = nullptr;
};

const SoundModule& Module()
{
    static const SoundModule module = [] {
        // Never unloaded: a player given up on may still be running in it.
        QLibrary library(FindProgramModule("librotapass_sound.so"));
        return SoundModule{reinterpret_cast<RotapassPlayWaveFn>(library.resolve("RotapassPlayWave")),
                           reinterpret_cast<RotapassWaveMsFn>(library.resolve("RotapassWaveMs"))};
    }();
    return module;
}

// One line, whatever the text holds.
QByteArray OneLine(QByteArray text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text;
}
}

void PlaySoundSync(const QString& path) noexcept
{
    try {
        const SoundModule& module = Module();
        if (!module.play) return;
        char why[256] = "";
        // Only a refused file gets the message and the chime; kSoundNotHeard ends here without a
        // word.
        if (module.play(QFile::encodeName(path).constData(), why, sizeof why) != kSoundRefused) return;
        const QString chime = FindProgramFile("chime.wav");
        // If the refused file is the chime itself, a second try would only repeat the refusal.
        const bool chimeInstead = !chime.isEmpty() && QFileInfo(chime) != QFileInfo(path);
        QByteArray reason = OneLine(why);
        while (reason.endsWith('.') || reason.endsWith(' ')) reason.chop(1);
        std::fprintf(stderr, "rotapass: %s: %s%s\n", OneLine(QFile::encodeName(path)).constData(), reason.constData(),
                     chimeInstead ? "; the chime plays instead" : "");
        if (chimeInstead) module.play(QFile::encodeName(chime).constData(), why, sizeof why);
    } catch (...) {
        // A sound that cannot be played is no sound.
    }
}

qint64 WaveDurationMs(const QString& path)
{
    const SoundModule& module = Module();
    return module.waveMs ? module.waveMs(QFile::encodeName(path).constData(), nullptr, 0) : -1;
}

void PlaySoundAside(const QString& path, QObject* context, std::function<void()> done,
                    std::function<void(const QString&)> play)
{
    // Whichever comes first calls done; the other finds it gone.
    auto once = std::make_shared<std::function<void()>>(std::move(done));
    const auto finish = [once] {
        // The exchange empties the shared function before calling it. Both finishers run on
        // context's thread, so this needs no lock.
        if (const std::function<void()> then = std::exchange(*once, nullptr)) then();
    };
    // The timer only brings done forward: it does not cancel the worker, which may still be inside
    // play.
    QTimer::singleShot(10000, context, finish);
    auto played = QtConcurrent::run([path, play = std::move(play)] {
        try {
            play(path);
        } catch (...) {
            // A sound that cannot be played is no sound.
        }
    });
    played.then(context, finish);
}
