#include "platform/ProgramFiles.h"

#include "platform/System.h"

#include <QFileInfo>

QString FindProgramFile(const QString& name)
{
    const QString dir = DirOfExe(ExeFilePath());
    for (const QString& candidate : {dir + "/" + name, dir + "/../share/rotapass/" + name}) {
        if (QFileInfo(candidate).isFile()) return QFileInfo(candidate).absoluteFilePath();
    }
    return {};
}

QString TimeUpSound(const QString& dataDir)
{
    const QString own = dataDir + "/TIMEUP.WAV";
    if (QFileInfo(own).isFile()) return own;
    return FindProgramFile("chime.wav");
}
