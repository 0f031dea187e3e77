// Start-up time and peak memory of the program beside a bare Qt window, and
// the time of the schedule file's list and delete on 10,000 records.
// Run under an X server with a window manager and a session bus of its own
// (bench/run.sh sets them up); prints figures, asserts nothing.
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
#include <cstring>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

struct Run {
    double showMs;
    double shownMiB; // peak RSS when the first window was mapped
    double peakMiB;  // peak RSS once it has painted and settled
};

// VmHWM of a running process, in MiB.
double PeakSoFarMiB(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", int(pid));
    FILE* status = std::fopen(path, "r");
    if (!status) return -1;
    char line[256];
    double kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atof(line + 6);
    std::fclose(status);
    return kib / 1024.0;
}

// Starts exe (with arg, if any) and waits for its first window to be mapped on the X server.
Run Measure(xcb_connection_t* x, const char* exe, const char* arg = nullptr)
{
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(exe), const_cast<char*>(arg), nullptr};
    const auto start = Clock::now();
    if (posix_spawn(&pid, exe, nullptr, nullptr, argv, environ) != 0) {
        std::perror(exe);
        std::exit(1);
    }
    double showMs = -1, shownMiB = -1;
    while (showMs < 0) {
        xcb_generic_event_t* e = xcb_wait_for_event(x);
        if (!e) break;
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            showMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            shownMiB = PeakSoFarMiB(pid);
        }
        std::free(e);
    }
    usleep(400000); // let it paint and settle
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    // Drop what this run left queued (later windows mapping), so that the next run waits for its own.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(x)) std::free(e);
    return {showMs, shownMiB, usage.ru_maxrss / 1024.0};
}

// An EWMH window manager names its check window on the root.
bool HasWindowManager(xcb_connection_t* x, xcb_window_t root)
{
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof name - 1, name), nullptr);
    if (!atom) return false;
    xcb_get_property_reply_t* p = xcb_get_property_reply(x, xcb_get_property(x, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool found = p && xcb_get_property_value_length(p) == 4;
    std::free(p);
    std::free(atom);
    return found;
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
    // More runs (bench/run.sh 41) narrow the figures on a busy machine.
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", config.path().toLocal8Bit().constData(), 1);
    setenv("XDG_STATE_HOME", (config.path() + "/state").toLocal8Bit().constData(), 1);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display: run under xvfb-run\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS") || !HasWindowManager(x, screen->root))
        std::fprintf(stderr, "no window manager or no session bus: the figures are not those of a desktop (see bench/run.sh)\n");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<double> appShow, appShown, appRss, bareShow, bareShown, bareRss, splashRss, pairedShow;
    Measure(x, BARE_WINDOW_EXE); // warm the file cache for both
    Measure(x, ROTAPASS_EXE);
    for (int i = 0; i < runs; ++i) {
        const Run bare = Measure(x, BARE_WINDOW_EXE);
        const Run splash = Measure(x, BARE_WINDOW_EXE, "--splash");
        const Run app = Measure(x, ROTAPASS_EXE);
        bareShow.push_back(bare.showMs), bareShown.push_back(bare.shownMiB), bareRss.push_back(bare.peakMiB);
        splashRss.push_back(splash.peakMiB);
        appShow.push_back(app.showMs), appShown.push_back(app.shownMiB), appRss.push_back(app.peakMiB);
        pairedShow.push_back(app.showMs / bare.showMs);
    }
    xcb_disconnect(x);

    const double as = Median(appShow), bs = Median(bareShow), aw = Median(appShown), bw = Median(bareShown),
                 ar = Median(appRss), br = Median(bareRss), sr = Median(splashRss);
    std::printf("Start-up, median of %d runs: time from process start to first window mapped, peak RSS\n"
                "then, and peak RSS 400 ms later (the program's splash screen is up by then):\n", runs);
    std::printf("  bare Qt window  %7.1f ms   %6.1f MiB   %6.1f MiB\n", bs, bw, br);
    std::printf("  Rotapass 97     %7.1f ms   %6.1f MiB   %6.1f MiB\n", as, aw, ar);
    std::printf("  ratio           %7.2f x    %6.2f x     %6.2f x\n", as / bs, aw / bw, ar / br);
    // Runs side by side share the machine's moment, so their ratio drifts less than the medians'.
    std::printf("  start-up, median of each run's ratio to the bare window run beside it: %.2f x\n", Median(pairedShow));
    // 400 ms on, the program has two windows up: the yardstick then is the bare window under a
    // blank dialog of the splash's size, so that the splash's pixels are not counted as overhead.
    std::printf("  bare window under a blank 640x480 dialog, peak RSS 400 ms on:  %6.1f MiB\n", sr);
    std::printf("  ratio to it (target <= 1.05 each: start-up, RSS at first map, RSS 400 ms on):\n"
                "                  %7.2f x    %6.2f x     %6.2f x\n", as / bs, aw / bw, ar / sr);

    // Schedule file operations, in this process on an offscreen window.
    int qtArgc = 3;
    char platform[] = "-platform", offscreen[] = "offscreen";
    char* qtArgv[] = {argv[0], platform, offscreen, nullptr};
    (void)argc;
    QApplication app(qtArgc, qtArgv);
    QTemporaryDir data;
    const int records = 10000;
    TMainWin win;
    win.Config.DataFolder = data.path();
    const QString path = win.Config.SchedulesFile();
    WriteRecords(path, records);
    std::vector<std::string> names;
    const double storeList = MedianMs(runs, [&] {
        names.clear();
        SchedFile::LoadList(path, names);
    });
    const double windowList = MedianMs(runs, [&] { win.LoadList(); });
    std::vector<double> deletes;
    for (int i = 0; i < 5; ++i) {
        WriteRecords(path, records);
        deletes.push_back(MedianMs(1, [&] { SchedFile::DeleteARec(path, 0); }));
    }
    std::printf("Schedule file of %d records (%.1f MiB):\n", records, records * 2905 / 1048576.0);
    std::printf("  LoadList into names     %7.1f ms (target < 50)\n", storeList);
    std::printf("  LoadList into the list  %7.1f ms (target < 50)\n", windowList);
    std::printf("  DeleteARec(0)           %7.1f ms (target < 150)\n", Median(deletes));
    return 0;
}
