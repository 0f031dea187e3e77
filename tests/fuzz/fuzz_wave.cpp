// The sound module's reader of wave files: libsndfile reading from memory, and the checks
// around it that decide what reaches the sound server.
#include "FuzzTarget.h"
#include "platform/WaveReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WaveReader wave;
    if (!wave.OpenMemory(data, size)) {
        // Refused in one line, and nothing to read.
        FUZZ_CHECK(!wave.Why().empty() && wave.Why().find('\n') == std::string::npos);
        FUZZ_CHECK(wave.DurationMs() == -1 && wave.Read(nullptr, 0) == 0);
        return 0;
    }
    // What is accepted, the sound server takes.
    FUZZ_CHECK(wave.Rate() >= WaveReader::kMinRate && wave.Rate() <= WaveReader::kMaxRate);
    FUZZ_CHECK(wave.Channels() >= 1 && wave.Channels() <= WaveReader::kMaxChannels);
    FUZZ_CHECK(wave.Frames() > 0 && wave.DurationMs() >= 0);
    FUZZ_CHECK(wave.FrameBytes() == size_t(wave.Channels()) * (wave.Kind() == WaveReader::Samples::Int16 ? 2 : 4));
    // Read as the module does, in pieces of 20 ms; a fuzz run affords less than the module's 10 s.
    const size_t piece = size_t(std::max(wave.Rate() / 50, 256));
    std::vector<unsigned char> buffer(piece * wave.FrameBytes());
    for (size_t total = 0; total < 100'000;) {
        const size_t n = wave.Read(buffer.data(), piece);
        FUZZ_CHECK(n <= piece);
        if (n == 0) break;
        total += n;
        if (wave.Kind() != WaveReader::Samples::Float32) continue;
        for (size_t i = 0; i < n * size_t(wave.Channels()); ++i) {
            float f;
            std::memcpy(&f, buffer.data() + 4 * i, 4);
            FUZZ_CHECK(std::isfinite(f) && f >= -1.0f && f <= 1.0f);
        }
    }
    return 0;
}
