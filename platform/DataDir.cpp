#include "platform/DataDir.h"

#include "platform/System.h"

#include <QDir>
#include <QFileInfo>

QString DataDirFor(const QString& exePath)
{
    const QString exeDir = DirOfExe(exePath);
    if (QFileInfo(exeDir + "/" + PortableMarker).exists()) return exeDir;
    QString base = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + "/.local/share";
    base = QDir::cleanPath(base);
    while (base.endsWith('/')) base.chop(1);
    return base + "/rotapass";
}

bool MakeDataDir(const QString& dir)
{
    if (dir.isEmpty()) return true; // the root folder
    if (QFileInfo(dir).isDir()) return true;
    const QString parent = DirOfExe(dir);
    if (!MakeDataDir(parent)) return false;
    constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    return QDir().mkdir(dir, kOwnerOnly) || QFileInfo(dir).isDir();
}
