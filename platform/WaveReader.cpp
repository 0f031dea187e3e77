/*
 * Reads wave audio from a file or a memory block through libsndfile and hands it out as 16-bit,
 * 32-bit or float frames. Open and OpenMemory both end in Opened, which checks the format and
 * either settles the sample kind or closes the source and leaves the reason in why_. FrameBytes
 * and Read rely on that kind, so they need a successful open first. For memory, libsndfile calls
 * the Memory functions, which share one position in a WaveBytes.
 */
#include "platform/WaveReader.h"

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
sf_count_t MemorySeek(sf_count_t offset, int whence, void* user)
{
    auto* m = static_cast<WaveBytes*>(user);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->at : m->size;
    // The first test keeps base + offset from overflowing. A position past the end is accepted;
    // MemoryRead then returns 0.
    if ((offset > 0 && base > INT64_MAX - offset) || base + offset < 0) return -1;
    m->at = base + offset;
    return m->at;
}

sf_count_t MemoryRead(void* out, sf_count_t count, void* user)
{
    auto* m = static_cast<WaveBytes*>(user);
    if (count <= 0 || m->at >= m->size) return 0;
    const sf_count_t n = std::min(count, m->size - m->at);
    std::memcpy(out, m->data + m->at, size_t(n));
    m->at += n;
    return n;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t MemoryTell(void* user)
{
    return static_cast<WaveBytes*>(user)->at;
}

sf_count_t MemorySize(void* user)
{
    return static_cast<WaveBytes*>(user)->size;
}
}

WaveReader::~WaveReader()
{
    Close();
}

void WaveReader::Close()
{
    // sf_open_fd is called with SF_FALSE, so sf_close leaves the descriptor open and it must be
    // closed separately, after the library is done with it. Resetting both members makes a
    // repeated Close harmless.
    if (file_) sf_close(file_);
    file_ = nullptr;
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

bool WaveReader::Open(const char* path)
{
    Close();
    // Without O_NONBLOCK a FIFO of that name would hold the program until someone writes to it.
    fd_ = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    struct stat st;
    if (fd_ < 0 || fstat(fd_, &st) != 0) {
        why_ = std::strerror(errno);
        return false;
    }
    // The check is made on the open descriptor, not the path, so it holds for the very file that
    // is read.
    if (!S_ISREG(st.st_mode)) {
        why_ = "not a file";
        return false;
    }
    // libsndfile expects a zero format field when it opens a file for reading, so values from an
    // earlier open must go.
    info_ = {};
    return Opened(sf_open_fd(fd_, SFM_READ, &info_, SF_FALSE));
}

bool WaveReader::OpenMemory(const void* data, size_t size)
{
    Close();
    // Only the pointer is kept: the caller's bytes must stay in place until the reader is closed
    // or opened on something else.
    memory_ = {static_cast<const unsigned char*>(data), sf_count_t(size), 0};
    SF_VIRTUAL_IO io{MemorySize, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    info_ = {};
    return Opened(sf_open_virtual(&io, SFM_READ, &info_, &memory_));
}

bool WaveReader::Opened(SNDFILE* file)
{
    file_ = file;
    if (!file_) {
        // With no handle to ask, a null argument gives the error of the failed open.
        why_ = sf_strerror(nullptr);
        return false;
    }
    const int type = info_.format & SF_FORMAT_TYPEMASK;
    if (type != SF_FORMAT_WAV && type != SF_FORMAT_WAVEX) {
        why_ = "not a wave file";
    } else if (info_.samplerate < kMinRate || info_.samplerate > kMaxRate) {
        why_ = "sample rate of " + std::to_string(info_.samplerate) + " Hz, outside " + std::to_string(kMinRate) + " to "
            + std::to_string(kMaxRate) + " Hz";
    } else if (info_.channels < 1 || info_.channels > kMaxChannels) {
        why_ = std::to_string(info_.channels) + " channels";
    } else if (info_.frames <= 0) {
        why_ = "no sound in it";
    } else {
        switch (info_.format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_24:
        case SF_FORMAT_PCM_32: kind_ = Samples::Int32; break;  // 24-bit samples arrive in the top bits
        case SF_FORMAT_FLOAT:
        case SF_FORMAT_DOUBLE: kind_ = Samples::Float32; break;
        default: kind_ = Samples::Int16;  // 8 and 16 bits, and the compressed kinds the library decodes
        }
        why_.clear();
        return true;
    }
    // Close leaves why_ alone, so the reason outlives the file.
    Close();
    return false;
}

size_t WaveReader::FrameBytes() const
{
    // A frame is one sample for each channel: 16-bit stereo takes 4 bytes.
    return size_t(info_.channels) * (kind_ == Samples::Int16 ? 2 : 4);
}

int64_t WaveReader::DurationMs() const
{
    if (!file_) return -1;
    // Whole seconds and the rest are converted apart, so that a huge frame count is not multiplied
    // by 1000. For 66150 frames at 44100 Hz: 1000 + 22050 * 1000 / 44100 = 1500.
    return info_.frames / info_.samplerate * 1000 + info_.frames % info_.samplerate * 1000 / info_.samplerate;
}

size_t WaveReader::Read(void* buffer, size_t frames)
{
    // The buffer must have room for frames * FrameBytes() bytes.
    if (!file_ || frames == 0) return 0;
    sf_count_t n = 0;
    switch (kind_) {
    case Samples::Int16: n = sf_readf_short(file_, static_cast<short*>(buffer), sf_count_t(frames)); break;
    case Samples::Int32: n = sf_readf_int(file_, static_cast<int*>(buffer), sf_count_t(frames)); break;
    case Samples::Float32: {
        n = sf_readf_float(file_, static_cast<float*>(buffer), sf_count_t(frames));
        float* samples = static_cast<float*>(buffer);
        // Float files can hold NaN, infinities or values beyond full scale. Non-finite samples
        // become silence first, because clamp would let NaN through.
        for (sf_count_t i = 0; i < std::max<sf_count_t>(n, 0) * info_.channels; ++i)
            samples[i] = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
        break;
    }
    }
    // A failed read gives 0, just as the end of the sound does.
    return n > 0 ? size_t(std::min<sf_count_t>(n, sf_count_t(frames))) : 0;
}
