/*
 * Works out the base folders from the XDG variables, read anew on each call, and tells whether the
 * portable marker lies beside the program.
 */
#include "platform/Places.h"

#include "platform/DataDir.h"
#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString Clean(QString path)
{
    path = QDir::cleanPath(path);
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);
    return path;
}

QString Xdg(const char* variable, const char* underHome)
{
    const QString set = QFile::decodeName(qgetenv(variable));
    // A relative value such as "conf" counts as unset. RuntimeHome passes no fallback, so it then
    // gets an empty string.
    if (!set.isEmpty() && QDir::isAbsolutePath(set)) return Clean(set);
    return underHome ? Clean(QDir::homePath() + "/" + underHome) : QString();
}
}

QString ConfigHome()
{
    return Xdg("XDG_CONFIG_HOME", ".config");
}

QString DataHome()
{
    return Xdg("XDG_DATA_HOME", ".local/share");
}

QString StateHome()
{
    return Xdg("XDG_STATE_HOME", ".local/state");
}

QString RuntimeHome()
{
    return Xdg("XDG_RUNTIME_DIR", nullptr);
}

bool IsPortable(const QString& exePath)
{
    return QFileInfo(DirOfExe(exePath) + "/" + PortableMarker).exists();
}
