/*
 * Gets the running executable's path from Qt and cuts paths at their last slash.
 */
#include "platform/System.h"

#include <QCoreApplication>

QString DirOfExe(const QString& exePath)
{
    const qsizetype slash = exePath.lastIndexOf('/');
    return slash < 0 ? QString() : exePath.left(slash);
}

QString ExeFilePath()
{
    return QCoreApplication::applicationFilePath();
}
