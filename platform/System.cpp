#include "platform/System.h"

#include <QCoreApplication>
#include <QFileInfo>
#ifdef __GLIBC__
#include <malloc.h>
#endif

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

void ReturnFreeHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
