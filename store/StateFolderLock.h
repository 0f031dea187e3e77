#pragma once
#include <QString>

// The running cycle belongs to one copy of the program at a time, across
// sessions of the same account: an flock(2) on cycle.lock in the state
// folder (a private file, 0600), which the system lets go however the holder
// ends. Take it before offering to resume a cycle or activating one, and
// hold it while the cycle runs.
class StateFolderLock {
public:
    explicit StateFolderLock(const QString& path); // Setup::CycleLockFile
    StateFolderLock(const StateFolderLock&) = delete;
    StateFolderLock& operator=(const StateFolderLock&) = delete;
    ~StateFolderLock();

    // Takes the lock without waiting; true when this object holds it (also when it already did).
    bool TryTake();
    void Release();
    bool Held() const { return fd >= 0; }
    const QString& Path() const { return path; }

private:
    QString path;
    int fd = -1;
};
