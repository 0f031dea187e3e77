#include "platform/Sound.h"

#include "platform/ProgramFiles.h"

#include <QFile>
#include <QLibrary>
#include <QtEndian>

qint64 WaveDurationMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray head = file.read(12);
    if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8) != "WAVE") return -1;
    quint32 byteRate = 0;
    for (;;) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() != 8) return -1;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fmt = file.read(size + (size & 1));
            if (fmt.size() < 12) return -1;
            byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
        } else if (chunk.startsWith("data")) {
            return byteRate ? qint64(size) * 1000 / byteRate : -1;
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            return -1;
        }
    }
}

void PlaySoundSync(const QString& path)
{
    const qint64 duration = WaveDurationMs(path);
    if (duration < 0) return;
    using PlayWave = void (*)(const char*, qint64);
    static PlayWave play = [] {
        QLibrary library(FindProgramModule("librotapass_sound.so"));
        return reinterpret_cast<PlayWave>(library.resolve("RotapassPlayWave"));
    }();
    // However slow the device, the wait ends: at twice the sound's length and two seconds more.
    if (play) play(path.toUtf8().constData(), 2 * duration + 2000);
}
