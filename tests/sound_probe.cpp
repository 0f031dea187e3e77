// Plays one wave file as a turn's end does and says how long the call took and how much
// memory it needed. Runs as a child so that a crash in the sound is a finding, not the end
// of the test; outside the sanitizers it may not grow by more than 1 GiB of address space.
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <sys/resource.h>

namespace {
// A figure of /proc/self/status in MiB ("VmRSS", "VmHWM", "VmSize").
long long StatusMiB(const char* key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(QByteArray(key) + ':')) return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toLongLong() / 1024;
    }
    return -1;
}

constexpr bool kSanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
    __has_feature(address_sanitizer);
#else
    false;
#endif
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_probe WAVE\n");
        return 2;
    }
    if (!kSanitized) {
        const rlim_t limit = rlim_t(StatusMiB("VmSize") + 1024) << 20;
        const rlimit space{limit, limit};
        setrlimit(RLIMIT_AS, &space);
    }
    const long long before = StatusMiB("VmRSS");
    QElapsedTimer clock;
    clock.start();
    PlaySoundSync(QString::fromLocal8Bit(argv[1]));
    std::printf("ms=%lld grew_mb=%lld\n", clock.elapsed(), StatusMiB("VmHWM") - before);
    return 0;
}
