/*
 * Picks the data folder and creates it level by level, starting from the topmost missing parent.
 */
#include "platform/DataDir.h"

#include "platform/Places.h"
#include "platform/System.h"

#include <QDir>
#include <QFileInfo>

QString DataDirFor(const QString& exePath)
{
    return IsPortable(exePath) ? DirOfExe(exePath) : DataHome() + "/rotapass";
}

bool MakeDataDir(const QString& dir)
{
    if (dir.isEmpty()) return true; // the root folder
    if (QFileInfo(dir).isDir()) return true;
    const QString parent = DirOfExe(dir);
    if (!MakeDataDir(parent)) return false;
    constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // If another process made the folder meanwhile, mkdir fails but the second check still reports
    // success.
    return QDir().mkdir(dir, kOwnerOnly) || QFileInfo(dir).isDir();
}
