// Measures when a sound played through the sound module is really heard, and when the call returns.
// Records the default sink's monitor with libpulse; PulseAudio's own latency figures place every
// recorded sample on CLOCK_MONOTONIC at the moment it leaves the sink ("is heard").
// Columns: call_ms  how long RotapassPlayWave took; onset_ms  first sound heard, from the call;
// cut_ms  file length minus what was heard (holes excluded); click0/click1  the 2 ms clicks at the
// start and end of the test waves were heard; gaps/gap_ms  holes of silence inside the sound;
// after_end  the call returned this long after the last sample was heard; map_ms  clock mapping spread.
#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>
#include <mutex>
#include <time.h>
#include <vector>

namespace {
constexpr int kRate = 48000;

// The call times and the recorder's marks both come from this clock, which is what allows one to
// be subtracted from the other.
qint64 NowNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct Mark {
    qint64 samples;  // samples consumed when the mark was taken
    qint64 nowNs;
    qint64 latencyUs;  // signed: negative when the samples are yet to be heard
};

// PulseAudio's own thread runs OnRead, which appends to samples_ and marks_. Neither has a lock
// for readers, so main reads them after Stop has ended that thread.
class Recorder {
public:
    bool Start()
    {
        loop_ = pa_threaded_mainloop_new();
        ctx_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "soundbench-recorder");
        pa_context_set_state_callback(ctx_, [](pa_context*, void* l) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(l), 0); }, loop_);
        // NOAUTOSPAWN makes this fail when no server is running, instead of starting one just for
        // the bench.
        if (pa_context_connect(ctx_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
        // Locked before the thread starts, so no state change can slip in between reading the
        // state and waiting for it. The wait below releases the lock while it sleeps, and the
        // state callback's signal wakes it.
        pa_threaded_mainloop_lock(loop_);
        pa_threaded_mainloop_start(loop_);
        for (;;) {
            const pa_context_state_t s = pa_context_get_state(ctx_);
            if (s == PA_CONTEXT_READY) break;
            if (!PA_CONTEXT_IS_GOOD(s)) { pa_threaded_mainloop_unlock(loop_); return false; }
            pa_threaded_mainloop_wait(loop_);
        }
        const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
        stream_ = pa_stream_new(ctx_, "monitor", &spec, nullptr);
        pa_stream_set_read_callback(stream_, [](pa_stream* s, size_t, void* self) { static_cast<Recorder*>(self)->OnRead(s); }, this);
        // All bits set means "server's choice" in each field; only fragsize is then given a value.
        // 5 ms at 48000 mono 16-bit samples is 240 samples, or 480 bytes.
        pa_buffer_attr attr;
        std::memset(&attr, 0xff, sizeof attr);
        attr.fragsize = pa_usec_to_bytes(5000, &spec);
        // Interpolation lets OnRead get a latency estimate at each read without a round trip, and
        // the automatic updates keep that estimate fresh.
        const auto flags = pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_ADJUST_LATENCY);
        // A result of 0 or more means that the request was accepted; the stream itself becomes
        // ready later, on the loop's thread.
        const int r = pa_stream_connect_record(stream_, "@DEFAULT_MONITOR@", &attr, flags);
        pa_threaded_mainloop_unlock(loop_);
        return r >= 0;
    }

    // The stream and context are released under the lock, but the lock must be given up before the
    // loop is stopped: stopping waits for the thread, which may itself need the lock to finish.
    void Stop()
    {
        pa_threaded_mainloop_lock(loop_);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        pa_context_disconnect(ctx_);
        pa_context_unref(ctx_);
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }

    // Play time (monotonic ns) of sample 0 from the marks taken between two moments: their median,
    // and the spread (p5..p95) of the marks in ms.
    void Mapping(qint64 fromNs, qint64 toNs, double& originNs, double& spreadMs) const
    {
        std::vector<double> o;
        // Marks from the first second of recording are left out, as the timing figures are still
        // settling then.
        for (const Mark& m : marks_)
            if (m.samples > kRate && m.nowNs >= fromNs && m.nowNs <= toNs)
                o.push_back(double(m.nowNs) - m.latencyUs * 1000.0 - m.samples * 1e9 / kRate);
        std::sort(o.begin(), o.end());
        originNs = o.empty() ? 0 : o[o.size() / 2];
        // With fewer than 20 marks the percentiles would mean little, so the spread is reported as
        // -1.
        spreadMs = o.size() < 20 ? -1 : (o[o.size() * 95 / 100] - o[o.size() * 5 / 100]) / 1e6;
    }
    const std::vector<qint16>& Samples() const { return samples_; }
    const std::vector<Mark>& Marks() const { return marks_; }

private:
    void OnRead(pa_stream* s)
    {
        const void* data;
        size_t n;
        // A null data pointer with n above 0 is a hole in the stream. It is filled with zeros,
        // because a sample's index stands for its time and skipping the hole would shift all that
        // follows. Both cases need the drop before the next peek.
        while (pa_stream_readable_size(s) > 0 && pa_stream_peek(s, &data, &n) == 0 && n > 0) {
            const size_t count = n / 2;
            if (data) {
                const qint16* p = static_cast<const qint16*>(data);
                samples_.insert(samples_.end(), p, p + count);
            } else {
                samples_.insert(samples_.end(), count, 0);
            }
            pa_stream_drop(s);
        }
        pa_usec_t lat;
        int negative;
        // Fails until the first timing data has arrived; that read then leaves samples but no
        // mark.
        if (pa_stream_get_latency(s, &lat, &negative) == 0)
            marks_.push_back({qint64(samples_.size()), NowNs(), negative ? -qint64(lat) : qint64(lat)});
    }

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* ctx_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::vector<qint16> samples_;
    std::vector<Mark> marks_;
};

struct Trial {
    QString wave;
    qint64 waveMs;
    qint64 t0, t1;
};
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString module;
    int repeat = 5;
    int gapMs = 600;
    bool record = true;
    int stallMs = 0;  // freeze the whole process this long, stallAtMs into each call (a starved CPU)
    int stallAtMs = 300;
    bool paplay = false;  // reference: PulseAudio's own player instead of the module
    QStringList waves;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--module") module = args[++i];
        else if (args[i] == "--repeat") repeat = args[++i].toInt();
        else if (args[i] == "--gap") gapMs = args[++i].toInt();
        else if (args[i] == "--no-record") record = false;
        else if (args[i] == "--paplay") paplay = true;
        else if (args[i] == "--stall") stallMs = args[++i].toInt();
        else if (args[i] == "--stall-at") stallAtMs = args[++i].toInt();
        else waves << args[i];
    }
    if (waves.isEmpty()) {
        std::fprintf(stderr, "usage: soundbench --module librotapass_sound.so [--repeat n] [--gap ms] [--no-record]\n"
                             "                  [--stall ms] [--stall-at ms] [--paplay] wave...\n");
        return 2;
    }
    Recorder recorder;
    if (record && !recorder.Start()) {
        std::fprintf(stderr, "cannot record the default monitor (is PulseAudio running?)\n");
        return 1;
    }
    if (record) QThread::msleep(1500);  // let the recorder's timing settle
    const qint64 loadStart = NowNs();
    // RTLD_NOW resolves the module's symbols here, so that cost shows in the load time and not in
    // the first call.
    void* lib = dlopen(module.toLocal8Bit().constData(), RTLD_NOW);
    using PlayWave = int (*)(const char* path, char* why, size_t whySize);
    using WaveMs = int64_t (*)(const char* path, char* why, size_t whySize);
    auto play = lib ? reinterpret_cast<PlayWave>(dlsym(lib, "RotapassPlayWave")) : nullptr;
    const auto waveMs = lib ? reinterpret_cast<WaveMs>(dlsym(lib, "RotapassWaveMs")) : nullptr;
    // Replaces the play call alone. The file lengths still come from the module, so --paplay needs
    // a --module that loads.
    if (paplay) {
        play = [](const char* path, char*, size_t) { return QProcess::execute("paplay", {QString::fromUtf8(path)}); };
        module = "paplay";
    }
    if (!play || !waveMs) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(module), dlerror());
        return 1;
    }
    std::printf("module %s (load %.1f ms)\n", qPrintable(module), (NowNs() - loadStart) / 1e6);

    // The stall needs a second process, since a stopped process cannot wake itself. For each byte
    // read the child waits stallAtMs, stops all of the parent's threads, and lets them go on after
    // stallMs.
    int stallPipe[2] = {-1, -1};
    if (stallMs > 0) {
        if (pipe(stallPipe) != 0) return 1;
        const pid_t parent = getpid();
        if (fork() == 0) {
            // The child must give up its own copy of the write end, or its read would never see
            // the end of the pipe when the parent exits.
            close(stallPipe[1]);
            char c;
            while (read(stallPipe[0], &c, 1) == 1) {
                usleep(stallAtMs * 1000);
                kill(parent, SIGSTOP);
                usleep(stallMs * 1000);
                kill(parent, SIGCONT);
            }
            // Skips the exit handlers and stdio buffers copied by fork; otherwise the module line
            // could be printed twice when the output goes to a file.
            _exit(0);
        }
        close(stallPipe[0]);
    }
    std::vector<Trial> trials;
    for (const QString& w : waves) {
        const qint64 ms = waveMs(w.toUtf8().constData(), nullptr, 0);
        for (int r = 0; r < repeat; ++r) {
            QThread::msleep(gapMs);
            Trial t{w, ms, NowNs(), 0};
            // Sent after t0 is taken and just before the call, so the child's delay counts from
            // about the start of the call.
            if (stallMs > 0 && write(stallPipe[1], "s", 1) != 1) return 1;
            char why[256];
            play(w.toUtf8().constData(), why, sizeof why);
            t.t1 = NowNs();
            trials.push_back(t);
        }
    }
    if (!record) {
        std::printf("%-28s %4s %9s\n", "wave", "run", "call_ms");
        // Trials are stored wave by wave, so the remainder gives the run: with 5 repeats, trial 7
        // is run 3 of the second wave.
        for (size_t i = 0; i < trials.size(); ++i)
            std::printf("%-28s %4zu %9.1f\n", qPrintable(trials[i].wave.section('/', -1)), i % repeat + 1, (trials[i].t1 - trials[i].t0) / 1e6);
        return 0;
    }
    // Leaves time for the end of the last sound to reach the recorder.
    QThread::msleep(gapMs);
    recorder.Stop();

    double origin = 0, spread = 0;
    const auto& s = recorder.Samples();
    // Both conversions read origin by reference, so they are valid only after Mapping has filled
    // it for the trial in hand.
    const auto toSample = [&](qint64 ns) { return qint64(std::llround((ns - origin) * kRate / 1e9)); };
    const auto toNs = [&](qint64 n) { return origin + n * 1e9 / kRate; };
    std::printf("recorded %.1f s\n", s.size() / double(kRate));
    std::printf("%-14s %3s %8s %8s %7s %6s %6s %4s %7s %9s %6s\n", "wave", "run", "call_ms", "onset_ms", "cut_ms", "click0", "click1",
                "gaps", "gap_ms", "after_end", "map_ms");
    const int threshold = 200;
    for (size_t i = 0; i < trials.size(); ++i) {
        const Trial& t = trials[i];
        // Each trial is mapped from marks within a second of it, so drift between the sound
        // device's clock and the system's does not build up over a long run.
        recorder.Mapping(t.t0 - 1000000000LL, t.t1 + 1000000000LL, origin, spread);
        // The search starts 100 ms before the call and ends 2 s after it returned, or at the next
        // call if that is sooner, so a neighbour's sound is not counted here.
        const qint64 from = std::max<qint64>(0, toSample(t.t0) - kRate / 10);
        qint64 to = std::min<qint64>(qint64(s.size()), toSample(t.t1) + 2 * kRate);
        if (i + 1 < trials.size()) to = std::min(to, toSample(trials[i + 1].t0));
        qint64 first = -1, last = -1, gaps = 0, gapSamples = 0, run = 0;
        for (qint64 n = from; n < to; ++n) {
            if (std::abs(s[n]) > threshold) {
                // Forgets the silence before the onset, so it is not taken for a hole. Silence
                // after the last loud sample is not counted either, as a hole is added only when
                // sound resumes.
                if (first < 0) first = n, run = 0;
                // The limit is 96 samples. Shorter quiet stretches occur wherever a wave passes
                // through zero; 480 quiet samples between loud ones make one gap of 10 ms.
                if (run > kRate / 500) ++gaps, gapSamples += run;  // silence of more than 2 ms inside the sound
                last = n;
                run = 0;
            } else {
                ++run;
            }
        }
        const QString name = t.wave.section('/', -1);
        if (first < 0) {
            std::printf("%-14s %3zu %8.1f   (nothing heard)\n", qPrintable(name), i % repeat + 1, (t.t1 - t.t0) / 1e6);
            continue;
        }
        const auto peak = [&](qint64 a, qint64 b) {
            int m = 0;
            for (qint64 n = std::max<qint64>(a, 0); n < std::min<qint64>(b, qint64(s.size())); ++n) m = std::max(m, std::abs(int(s[n])));
            return m;
        };
        // Looks at the first 48 samples, which is 1 ms; click1 does the same with the last 48 and
        // the final one.
        const bool click0 = peak(first, first + kRate / 1000) > 26000;
        const bool click1 = peak(last - kRate / 1000, last + 1) > 26000;
        if (qEnvironmentVariableIsSet("SOUNDBENCH_ENVELOPE")) {  // peak per 5 ms from 20 ms before the onset
            std::printf("  envelope:");
            for (qint64 n = first - kRate / 50; n < first + kRate * 3 / 10; n += kRate / 200) std::printf(" %d", peak(n, n + kRate / 200) / 1000);
            std::printf("\n  end envelope:");
            for (qint64 n = last - kRate / 5; n < last + kRate / 50; n += kRate / 200) std::printf(" %d", peak(n, n + kRate / 200) / 1000);
            std::printf("\n");
        }
        // A span of 48000 samples with 480 in holes gives 990 ms heard, so a file of 1000 ms shows
        // a cut of 10. Quiet passages at either end of the file count as cut too, being under the
        // threshold.
        const double heardMs = (last + 1 - first - gapSamples) * 1000.0 / kRate;
        // after_end is negative when the call returned before the last sample was heard.
        std::printf("%-14s %3zu %8.1f %8.1f %7.1f %6s %6s %4lld %7.1f %9.1f %6.2f\n", qPrintable(name), i % repeat + 1,
                    (t.t1 - t.t0) / 1e6, (toNs(first) - t.t0) / 1e6, t.waveMs - heardMs, click0 ? "yes" : "NO", click1 ? "yes" : "NO", gaps,
                    gapSamples * 1000.0 / kRate, (t.t1 - toNs(last + 1)) / 1e6, spread);
    }
    return 0;
}
