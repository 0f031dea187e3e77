// Loaded on the first sound only, so that Qt Multimedia costs nothing at start-up.
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>

namespace {
struct Wave {
    QAudioFormat format;
    QByteArray samples;
};

// A RIFF wave file of integer or float PCM samples.
bool ReadWave(const QString& path, Wave& wave)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray all = file.readAll();
    if (all.size() < 12 || !all.startsWith("RIFF") || all.mid(8, 4) != "WAVE") return false;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= all.size();) {
        const char* chunk = all.constData() + at;
        const qsizetype size = qFromLittleEndian<quint32>(chunk + 4);
        const qsizetype body = at + 8;
        if (all.mid(at, 4) == "fmt " && size >= 16 && body + 16 <= all.size()) {
            const char* f = all.constData() + body;
            const quint16 tag = qFromLittleEndian<quint16>(f);
            const quint16 bits = qFromLittleEndian<quint16>(f + 14);
            wave.format.setChannelCount(qFromLittleEndian<quint16>(f + 2));
            wave.format.setSampleRate(int(qFromLittleEndian<quint32>(f + 4)));
            if (tag == 3 && bits == 32) wave.format.setSampleFormat(QAudioFormat::Float);
            else if (tag == 1 && bits == 8) wave.format.setSampleFormat(QAudioFormat::UInt8);
            else if (tag == 1 && bits == 16) wave.format.setSampleFormat(QAudioFormat::Int16);
            else if (tag == 1 && bits == 32) wave.format.setSampleFormat(QAudioFormat::Int32);
            else return false;
            haveFormat = wave.format.isValid();
        } else if (all.mid(at, 4) == "data") {
            wave.samples = all.mid(body, qMin(size, all.size() - body));
            return haveFormat;
        }
        at = body + size + (size & 1);
    }
    return false;
}

void Wait(qint64 ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
}

extern "C" Q_DECL_EXPORT void RotapassPlayWave(const char* utf8Path, qint64 boundMs)
{
    try {
        // Without an output device nothing would be heard, so nothing is waited for.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        Wave wave;
        if (!ReadWave(QString::fromUtf8(utf8Path), wave) || wave.samples.isEmpty()) return;
        QAudioSink sink(device, wave.format);
        // A short device buffer keeps the end of the sound close to the moment we learn of it.
        sink.setBufferSize(wave.format.bytesForDuration(100'000));
        // A buffer's worth of silence after the sound: should the device run dry near the end (a busy
        // machine), it starts again only once that much is queued, which the last moments alone may not be.
        const qint64 silence = wave.format.bytesForDuration(100'000);
        wave.samples.append(silence, wave.format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0));
        QBuffer source(&wave.samples);
        source.open(QIODevice::ReadOnly);
        QEventLoop loop;
        QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
            // A device that ran dry reports IdleState too, while the sound is still being fed.
            if ((state == QAudio::IdleState && source.atEnd()) || state == QAudio::StoppedState) loop.quit();
        });
        QTimer::singleShot(boundMs, &loop, &QEventLoop::quit);
        sink.start(&source);
        if (sink.error() != QAudio::NoError || sink.state() == QAudio::StoppedState) return;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        // The last buffer's worth is still on its way to the loudspeaker.
        if (sink.state() == QAudio::IdleState) Wait(wave.format.durationForBytes(sink.bufferSize()) / 1000);
        sink.stop();
    } catch (...) {
        // A sound that cannot be played is no sound.
    }
}
