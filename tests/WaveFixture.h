#pragma once
// Wave files made by the tests, odd ones included: any format tag, rate and sample
// size, a lying `fmt ` or `data` size, a file cut short.
#include <QByteArray>
#include <bit>
#include <cmath>

struct WaveSpec {
    quint16 tag = 1;  // 1 integer PCM, 3 float, 0xFFFE extensible (holding integer PCM, or float if `floatInside`)
    quint16 channels = 1;
    quint32 rate = 44100;
    quint16 bits = 16;
    qint64 frames = 22050;  // a 1 kHz tone at half scale
    bool floatInside = false;
    quint32 fmtSize = 0;  // what the `fmt ` chunk claims; 0: its true size
    qint64 dataSize = -1;  // what the `data` chunk claims; -1: its true size
    qint64 keep = -1;  // bytes kept of the whole file; -1: all
};

inline void AppendLE(QByteArray& out, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xff));
}

// The file up to and including the `data` chunk's header.
inline QByteArray WaveHeader(const WaveSpec& spec, qint64 dataBytes)
{
    const bool extensible = spec.tag == 0xFFFE;
    const quint32 trueFmt = extensible ? 40 : (spec.tag == 1 ? 16 : 18);
    const quint16 block = quint16(spec.channels * ((spec.bits + 7) / 8));
    QByteArray fmt;
    AppendLE(fmt, spec.tag, 2);
    AppendLE(fmt, spec.channels, 2);
    AppendLE(fmt, spec.rate, 4);
    AppendLE(fmt, quint64(spec.rate) * block, 4);
    AppendLE(fmt, block, 2);
    AppendLE(fmt, spec.bits, 2);
    if (extensible) {
        AppendLE(fmt, 22, 2);
        AppendLE(fmt, spec.bits, 2);  // valid bits
        AppendLE(fmt, spec.channels == 2 ? 3 : (spec.channels == 1 ? 4 : 0), 4);  // speaker positions
        AppendLE(fmt, spec.floatInside ? 3 : 1, 2);
        fmt.append(QByteArray::fromHex("000000001000800000aa00389b71"));
    } else if (spec.tag != 1) {
        AppendLE(fmt, 0, 2);
    }
    QByteArray out("RIFF");
    AppendLE(out, quint32(4 + 8 + fmt.size() + 8 + dataBytes), 4);
    out.append("WAVEfmt ");
    AppendLE(out, spec.fmtSize ? spec.fmtSize : trueFmt, 4);
    out.append(fmt);
    out.append("data");
    AppendLE(out, quint32(spec.dataSize >= 0 ? spec.dataSize : dataBytes), 4);
    return out;
}

inline QByteArray MakeWave(const WaveSpec& spec)
{
    const bool isFloat = spec.tag == 3 || (spec.tag == 0xFFFE && spec.floatInside);
    const int bytes = (spec.bits + 7) / 8;
    QByteArray samples;
    samples.reserve(spec.frames * spec.channels * bytes);
    for (qint64 n = 0; n < spec.frames; ++n) {
        const double value = 0.5 * std::sin(2 * M_PI * 1000 * double(n) / spec.rate);
        for (int c = 0; c < spec.channels; ++c) {
            if (isFloat && spec.bits == 32) {
                AppendLE(samples, std::bit_cast<quint32>(float(value)), 4);
            } else if (bytes == 1) {
                samples.append(char(128 + std::lround(value * 127)));  // 8-bit samples are unsigned
            } else {
                const qint64 full = std::llround(value * double((quint64(1) << (8 * bytes - 1)) - 1));
                AppendLE(samples, quint64(full), bytes);
            }
        }
    }
    QByteArray out = WaveHeader(spec, samples.size()) + samples;
    if (samples.size() & 1) out.append('\0');
    if (spec.keep >= 0) out.truncate(spec.keep);
    return out;
}
