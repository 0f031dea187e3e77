#include "platform/System.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

QString DirOfExe(const QString& exePath)
{
    const qsizetype slash = exePath.lastIndexOf('/');
    return slash < 0 ? QString() : exePath.left(slash);
}

QString ExeFilePath()
{
    return QCoreApplication::applicationFilePath();
}

int PrimaryScreenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int PrimaryScreenHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}
