#include "platform/System.h"

#include <QCoreApplication>
#include <QFileInfo>

QString DirOfExe(const QString& exePath)
{
    const qsizetype slash = exePath.lastIndexOf('/');
    return slash < 0 ? QString() : exePath.left(slash);
}

QString ExeFilePath()
{
    // The engine also runs without an application object: the system names the program then.
    if (!QCoreApplication::instance()) return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QCoreApplication::applicationFilePath();
}
