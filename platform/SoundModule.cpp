// Loaded at the first sound only, so that libsndfile, libpulse and what they bring cost nothing
// at start-up. Reads the file with libsndfile a piece at a time and plays it on the sound server
// (PulseAudio, or PipeWire's PulseAudio service) from a thread of its own, so that however the
// server behaves the caller's wait has an end.
#include "platform/SoundModule.h"
#include "platform/WaveReader.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {
using namespace std::chrono_literals;
// A server that takes longer to accept a stream is not waited for.
constexpr auto kConnectBound = 2s;
// Beyond the sound's own length: the server's buffer and a busy machine.
constexpr auto kEndSlack = 1s;
// What the server keeps queued: the end of the sound is heard at most this long after the last write.
constexpr pa_usec_t kQueueUs = 100'000;

struct Playback {
    std::mutex lock;
    std::condition_variable changed;
    bool connected = false;
    bool done = false;
    std::atomic<bool> stop{false};

    void Set(bool Playback::*flag)
    {
        {
            std::lock_guard<std::mutex> hold(lock);
            this->*flag = true;
        }
        changed.notify_all();
    }
};

// Players still running, given-up ones included: one stuck on a server that never answers is enough.
std::atomic<int> running{0};

pa_sample_format_t SampleFormat(WaveReader::Samples kind)
{
    switch (kind) {
    case WaveReader::Samples::Int16: return PA_SAMPLE_S16NE;
    case WaveReader::Samples::Int32: return PA_SAMPLE_S32NE;
    case WaveReader::Samples::Float32: return PA_SAMPLE_FLOAT32NE;
    }
    return PA_SAMPLE_INVALID;
}

void Play(const std::shared_ptr<Playback>& playback, WaveReader& wave, int64_t maxFrames)
{
    const pa_sample_spec spec{SampleFormat(wave.Kind()), uint32_t(wave.Rate()), uint8_t(wave.Channels())};
    pa_channel_map map;
    if (!pa_sample_spec_valid(&spec) || !pa_channel_map_init_extend(&map, spec.channels, PA_CHANNEL_MAP_DEFAULT)) return;
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(pa_usec_to_bytes(kQueueUs, &spec));
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Rotapass 97", PA_STREAM_PLAYBACK, nullptr, "Time is up", &spec, &map, &attr, &error);
    if (!stream) return;
    playback->Set(&Playback::connected);
    // Pieces of 20 ms, so that a stop is heeded soon.
    const size_t piece = size_t(std::max(wave.Rate() / 50, 256));
    std::vector<unsigned char> buffer(piece * wave.FrameBytes());
    bool written = true;
    for (int64_t left = maxFrames; left > 0 && !playback->stop;) {
        const size_t n = wave.Read(buffer.data(), size_t(std::min<int64_t>(left, int64_t(piece))));
        if (n == 0) break;
        if (pa_simple_write(stream, buffer.data(), n * wave.FrameBytes(), &error) < 0) {
            written = false;
            break;
        }
        left -= int64_t(n);
    }
    if (playback->stop) pa_simple_flush(stream, &error);
    else if (written) pa_simple_drain(stream, &error);
    pa_simple_free(stream);
}

void Copy(const std::string& text, char* out, size_t size)
{
    if (out && size) std::snprintf(out, size, "%s", text.c_str());
}
}

extern "C" __attribute__((visibility("default"))) int64_t RotapassWaveMs(const char* path, char* why, size_t whySize)
{
    try {
        WaveReader wave;
        const bool ok = wave.Open(path);
        Copy(wave.Why(), why, whySize);
        return ok ? wave.DurationMs() : -1;
    } catch (...) {
        Copy("out of memory", why, whySize);
        return -1;
    }
}

extern "C" __attribute__((visibility("default"))) int RotapassPlayWave(const char* path, char* why, size_t whySize)
{
    try {
        auto wave = std::make_unique<WaveReader>();
        if (!wave->Open(path)) {
            Copy(wave->Why(), why, whySize);
            return kSoundRefused;
        }
        if (running > 0) return kSoundNotHeard;
        const int64_t soundMs = std::min(wave->DurationMs(), kSoundMaxMs);
        const int64_t maxFrames = kSoundMaxMs / 1000 * wave->Rate();
        auto playback = std::make_shared<Playback>();
        ++running;
        try {
            std::thread([playback, wave = std::move(wave), maxFrames] {
                try {
                    Play(playback, *wave, maxFrames);
                } catch (...) {
                    // A sound that cannot be played is no sound.
                }
                playback->Set(&Playback::done);
                --running;
            }).detach();
        } catch (...) {
            --running;
            return kSoundNotHeard;
        }
        std::unique_lock<std::mutex> hold(playback->lock);
        if (!playback->changed.wait_for(hold, kConnectBound, [&] { return playback->connected || playback->done; })
            || !playback->connected) {
            playback->stop = true;
            return kSoundNotHeard;
        }
        if (!playback->changed.wait_for(hold, std::chrono::milliseconds(soundMs) + kEndSlack, [&] { return playback->done; }))
            playback->stop = true;
        return kSoundPlayed;
    } catch (...) {
        return kSoundNotHeard;
    }
}
