/*
 * Finds the program's data files and modules by trying the running executable's own folder first
 * and then a build-defined directory relative to it.
 */
#include "platform/ProgramFiles.h"

#include "platform/System.h"

#include <QFileInfo>

namespace {
// installedDir is relative to the installed program's folder.
QString FindBesideOrIn(const QString& installedDir, const QString& name)
{
    const QString dir = DirOfExe(ExeFilePath());
    // When both exist, the one beside the executable wins. A directory of that name is passed
    // over, since isFile is false for it.
    for (const QString& candidate : {dir + "/" + name, dir + "/" + installedDir + "/" + name}) {
        if (QFileInfo(candidate).isFile()) return QFileInfo(candidate).absoluteFilePath();
    }
    return {};
}
}

QString FindProgramFile(const QString& name)
{
    return FindBesideOrIn(ROTAPASS_SHARE_DIR, name);
}

QString FindProgramModule(const QString& name)
{
    return FindBesideOrIn(ROTAPASS_MODULE_DIR, name);
}

QString TimeUpSound(const QString& dataDir)
{
    const QString own = dataDir + "/TIMEUP.WAV";
    if (QFileInfo(own).isFile()) return own;
    return FindProgramFile("chime.wav");
}
