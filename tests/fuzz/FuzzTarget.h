#pragma once
// What every fuzz target defines, and the check that ends a run on a finding.
#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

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

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
