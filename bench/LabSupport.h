#pragma once
// What the server benchmarks share: a computer of the lab, figures from /proc
// of the PostgreSQL server, and percentiles.
#include "../tests/PostgresServer.h"
#include "../tests/Schedules.h"
#include "../tests/ServerComputer.h"
#include "app/CycleFiles.h"
#include "app/ServerCycle.h"
#include "app/ServerLink.h"
#include "app/TurnCycle.h"
#include "store/SchedFile.h"
#include "store/Setup.h"
#include "store/UserFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lab {

using Clock = std::chrono::steady_clock;

inline double MsSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The value below which share of the samples lie; -1 without samples.
inline double Percentile(std::vector<double> v, double share)
{
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(share * double(v.size())))];
}

// Two one-minute turns without end: on a short tick a turn ends every two ticks.
inline TSchedRec LabSchedule()
{
    return Schedule({{"Anna", 1}, {"Ben", 1}}, 0, "Lab");
}

inline bool WriteSchedules(const Setup& s, const std::vector<TSchedRec>& all)
{
    QFile::remove(s.SchedulesFile());
    for (const TSchedRec& r : all)
        if (!SchedFile::SaveList(s.SchedulesFile(), r, -1)) return false;
    return true;
}

// One computer of the lab, keeping in touch with the server as a real one does.
struct Computer : ServerComputer {
    explicit Computer(const QString& computer) : ServerComputer(computer) { timing = {}; }
};

// CPU time and memory of a process tree: the postmaster and its backends.
class ServerProcesses {
public:
    explicit ServerProcesses(qint64 postmaster) : Root(postmaster) {}

    // CPU seconds so far, the backends that ended among them (the postmaster waited for them).
    double CpuSeconds() const
    {
        const double tick = double(sysconf(_SC_CLK_TCK));
        double total = 0;
        long long u, s, cu, cs;
        if (Times(Root, u, s, cu, cs)) total += double(u + s + cu + cs);
        for (const qint64 child : Children())
            if (Times(child, u, s, cu, cs)) total += double(u + s);
        return total / tick;
    }
    // Kilobytes resident now, summed: each page once (Pss) and as each process sees it (Rss).
    std::pair<qint64, qint64> Memory() const
    {
        qint64 pss = 0, rss = 0;
        std::vector<qint64> all = Children();
        all.push_back(Root);
        for (const qint64 pid : all) {
            QFile f(QString("/proc/%1/smaps_rollup").arg(pid));
            if (!f.open(QIODevice::ReadOnly)) continue;
            for (const QByteArray& line : f.readAll().split('\n')) {
                if (line.startsWith("Pss:")) pss += line.mid(4).trimmed().split(' ').value(0).toLongLong();
                if (line.startsWith("Rss:")) rss += line.mid(4).trimmed().split(' ').value(0).toLongLong();
            }
        }
        return {pss, rss};
    }
    std::vector<qint64> Children() const
    {
        std::vector<qint64> out;
        const QStringList task = QString::fromLatin1([&] {
            QFile f(QString("/proc/%1/task/%1/children").arg(Root));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }()).split(' ', Qt::SkipEmptyParts);
        for (const QString& pid : task) out.push_back(pid.toLongLong());
        return out;
    }

private:
    static bool Times(qint64 pid, long long& u, long long& s, long long& cu, long long& cs)
    {
        QFile f(QString("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QByteArray text = f.readAll();
        const int close = text.lastIndexOf(')');
        if (close < 0) return false;
        // After the name: state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt utime stime cutime cstime.
        const QList<QByteArray> f2 = text.mid(close + 2).split(' ');
        if (f2.size() < 15) return false;
        u = f2[11].toLongLong(), s = f2[12].toLongLong(), cu = f2[13].toLongLong(), cs = f2[14].toLongLong();
        return true;
    }
    const qint64 Root;
};

// Samples the server's memory on a thread of its own, keeping the highest.
class MemoryPeak {
public:
    explicit MemoryPeak(const ServerProcesses& server) : Server(server), Thread([this] {
        while (!Done) {
            const auto [pss, rss] = Server.Memory();
            {
                std::lock_guard<std::mutex> hold(Lock);
                PeakPss = std::max(PeakPss, pss);
                PeakRss = std::max(PeakRss, rss);
            }
            for (int i = 0; i < 5 && !Done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }) {}
    ~MemoryPeak()
    {
        Done = true;
        Thread.join();
    }
    std::pair<qint64, qint64> Peak()
    {
        std::lock_guard<std::mutex> hold(Lock);
        return {PeakPss, PeakRss};
    }

private:
    const ServerProcesses& Server;
    std::atomic<bool> Done{false};
    std::mutex Lock;
    qint64 PeakPss = 0, PeakRss = 0;
    std::thread Thread;
};

// This process's own peak resident memory, in kilobytes.
inline qint64 OwnPeakKb()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

}
