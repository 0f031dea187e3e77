// Start-up time and peak memory of the program beside a bare Qt window, and
// the time of the schedule file's list and delete on 10,000 records.
// Run under an X server (xvfb-run); prints figures, asserts nothing.
#include "app/main.h"
#include "store/Common.h"
#include "store/SchedFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

struct Run {
    // From just before the spawn to the map event; -1 when the X connection ended before one came.
    double showMs;
    double peakMiB;
};

// Starts exe and waits for its first window to be mapped on the X server.
Run Measure(xcb_connection_t* x, const char* exe)
{
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(exe), nullptr};
    const auto start = Clock::now();
    if (posix_spawn(&pid, exe, nullptr, nullptr, argv, environ) != 0) {
        std::perror(exe);
        std::exit(1);
    }
    double showMs = -1;
    while (showMs < 0) {
        xcb_generic_event_t* e = xcb_wait_for_event(x);
        if (!e) break;
        // The mask drops the top bit, which X sets on events sent by another client. The event is
        // not matched to the child's process, so just one measured program may be running at a
        // time.
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY)
            showMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::free(e);
    }
    usleep(400000); // let it paint and settle
    // SIGKILL gives the child no chance to run its closing code or ask a question; wait4 then
    // reaps it.
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, where RUSAGE_CHILDREN would give the largest of
    // all children reaped so far.
    wait4(pid, &status, 0, &usage);
    // Drop what this run left queued (later windows mapping), so that the next run waits for its own.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(x)) std::free(e);
    // Linux gives ru_maxrss in KiB, so 51200 becomes 50.0 MiB.
    return {showMs, usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Times each call of f on its own and returns the median, so one slow run does not shift the
// figure. Whatever f needs reset between runs it must reset itself, inside the timing.
template <class F>
double MedianMs(int runs, F&& f)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return Median(times);
}

// Writes the structs' raw bytes one after another, so the file layout is the memory layout of
// TSchedRec. Truncate makes each call replace the former file, and the file is flushed and closed
// when f goes out of scope.
void WriteRecords(const QString& path, int count)
{
    QByteArray all;
    all.reserve(qsizetype(count) * qsizetype(sizeof(TSchedRec)));
    for (int i = 0; i < count; ++i) {
        TSchedRec r{};
        r.SchedName.Assign("Schedule number " + std::to_string(i));
        r.RepeatCount = 1;
        all.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(all);
}
}

int main(int argc, char** argv)
{
    const int runs = 11;
    QTemporaryDir config;
    // Set before any child is spawned or QApplication is built: the children inherit these through
    // environ, so both they and this process look in the temporary folder and not in the user's
    // own.
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", config.path().toLocal8Bit().constData(), 1);
    setenv("XDG_STATE_HOME", (config.path() + "/state").toLocal8Bit().constData(), 1);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display: run under xvfb-run\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    // On the root window this mask reports the mapping of its direct children, whichever client
    // owns them. The flush below sends the request before the first program starts, so its map
    // event is not missed.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<double> appShow, appRss, bareShow, bareRss;
    Measure(x, BARE_WINDOW_EXE); // warm the file cache for both
    Measure(x, ROTAPASS_EXE);
    // The two programs take turns, so a change in the machine's load during the bench falls on
    // both medians alike.
    for (int i = 0; i < runs; ++i) {
        const Run bare = Measure(x, BARE_WINDOW_EXE);
        const Run app = Measure(x, ROTAPASS_EXE);
        bareShow.push_back(bare.showMs), bareRss.push_back(bare.peakMiB);
        appShow.push_back(app.showMs), appRss.push_back(app.peakMiB);
    }
    xcb_disconnect(x);

    const double as = Median(appShow), bs = Median(bareShow), ar = Median(appRss), br = Median(bareRss);
    std::printf("Start-up, median of %d runs (process start to first window mapped):\n", runs);
    std::printf("  bare Qt window  %7.1f ms  peak RSS %6.1f MiB\n", bs, br);
    std::printf("  Rotapass 97     %7.1f ms  peak RSS %6.1f MiB\n", as, ar);
    std::printf("  ratio           %7.2f x (target <= 1.20)   %6.2f x (target <= 1.20)\n", as / bs, ar / br);

    // Schedule file operations, in this process on an offscreen window.
    int qtArgc = 3;
    char platform[] = "-platform", offscreen[] = "offscreen";
    char* qtArgv[] = {argv[0], platform, offscreen, nullptr};
    (void)argc;
    QApplication app(qtArgc, qtArgv);
    QTemporaryDir data;
    const int records = 10000;
    TMainWin win;
    // Changed before the path is taken and before LoadList runs, so that the window's list and the
    // direct calls work on the same temporary file.
    win.Config.DataFolder = data.path();
    const QString path = win.Config.SchedulesFile();
    WriteRecords(path, records);
    std::vector<std::string> names;
    const double storeList = MedianMs(runs, [&] {
        // Each run starts from an empty vector, but clear keeps its capacity, so later runs do not
        // pay for growing it again.
        names.clear();
        SchedFile::LoadList(path, names);
    });
    const double windowList = MedianMs(runs, [&] { win.LoadList(); });
    std::vector<double> deletes;
    // A delete changes the file, so it is written afresh before each run, outside the timing. Each
    // delete thus starts from 10,000 records.
    for (int i = 0; i < 5; ++i) {
        WriteRecords(path, records);
        deletes.push_back(MedianMs(1, [&] { SchedFile::DeleteARec(path, 0); }));
    }
    // 10000 * 2905 is 29,050,000 bytes, shown as 27.7 MiB.
    std::printf("Schedule file of %d records (%.1f MiB):\n", records, records * 2905 / 1048576.0);
    std::printf("  LoadList into names     %7.1f ms (target < 50)\n", storeList);
    std::printf("  LoadList into the list  %7.1f ms (target < 50)\n", windowList);
    std::printf("  DeleteARec(0)           %7.1f ms (target < 150)\n", Median(deletes));
    return 0;
}
