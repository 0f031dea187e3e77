#pragma once
// What every fuzz target defines, and the check that ends a run on a finding.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Optional: ends what the target set up, after the last replayed input.
extern "C" __attribute__((weak)) void FuzzTargetEnd();

// A scratch folder, in memory where there is one: every save syncs to disk.
inline std::unique_ptr<QTemporaryDir> ScratchFolder()
{
    const QString base = QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath();
    return std::make_unique<QTemporaryDir>(base + "/rotapass-fuzz-XXXXXX");
}

inline QCoreApplication*& FuzzApp()
{
    static QCoreApplication* app = nullptr;
    return app;
}

// Starts Qt for a target that needs it (App: QCoreApplication or QApplication);
// EndQt, from FuzzTargetEnd, ends it. libFuzzer ends with exit(), where Qt's
// statics would go before the application: there the scratch folder goes and
// the process ends at once.
template <class App>
void StartQt(int* argc, char*** argv, const QString& scratch)
{
    FuzzApp() = new App(*argc, *argv);
    static const std::string folder = scratch.toStdString();
    std::atexit([] {
        if (!FuzzApp()) return;
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::_Exit(0);
    });
}

inline void EndQt()
{
    delete FuzzApp();
    FuzzApp() = nullptr;
}

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
