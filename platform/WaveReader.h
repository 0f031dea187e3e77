#pragma once
#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <string>

// Bytes in memory, as the reader's virtual file.
struct WaveBytes {
    const unsigned char* data = nullptr;
    sf_count_t size = 0;
    sf_count_t at = 0;
};

// A wave file's samples in the form a sound server takes them, read a piece at a time through
// libsndfile: integer PCM of 8 to 32 bits, float, WAVE_FORMAT_EXTENSIBLE and what else it decodes.
class WaveReader {
public:
    enum class Samples { Int16, Int32, Float32 };
    static constexpr int kMinRate = 8000;
    static constexpr int kMaxRate = 192000;
    static constexpr int kMaxChannels = 32;

    WaveReader() = default;
    WaveReader(const WaveReader&) = delete;
    WaveReader& operator=(const WaveReader&) = delete;
    ~WaveReader();

    // False, with a one-line reason in Why(), for a file the library rejects or that is not played.
    bool Open(const char* path);
    // The same for bytes in memory, which must outlive the reader.
    bool OpenMemory(const void* data, size_t size);

    int Rate() const { return info_.samplerate; }
    int Channels() const { return info_.channels; }
    Samples Kind() const { return kind_; }
    size_t FrameBytes() const;
    // As the file says; the sound may end sooner.
    int64_t Frames() const { return info_.frames; }
    int64_t DurationMs() const;
    // Reads up to `frames` frames into `buffer` (frames * FrameBytes() bytes); 0 at the end or on an error.
    // Float samples come back finite and within -1 to 1.
    size_t Read(void* buffer, size_t frames);
    const std::string& Why() const { return why_; }

private:
    bool Opened(SNDFILE* file);
    void Close();

    SNDFILE* file_ = nullptr;
    int fd_ = -1;
    SF_INFO info_{};
    Samples kind_ = Samples::Int16;
    std::string why_;
    WaveBytes memory_;
};
