/*
 * Holds the lock as an open descriptor: TryTake stores it in fd and Release closes it.
 */
#include "store/StateFolderLock.h"

#include "platform/DataDir.h"
#include "platform/KeepOwnership.h"

#include <QFileInfo>
#include <unistd.h>

StateFolderLock::StateFolderLock(const QString& path) : path(path) {}

StateFolderLock::~StateFolderLock()
{
    Release();
}

bool StateFolderLock::TryTake()
{
    if (Held()) return true;
    const QString file = Path();
    if (!MakeDataDir(QFileInfo(file).path())) return false;
    fd = LockOwnFile(file, std::chrono::milliseconds(0));
    return Held();
}

void StateFolderLock::Release()
{
    if (fd >= 0) ::close(fd);
    // Back to -1, so that a repeated Release, as from the destructor, closes nothing.
    fd = -1;
}
