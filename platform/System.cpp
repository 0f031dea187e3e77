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

QRect PrimaryWorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

int PrimaryScreenWidth()
{
    return PrimaryWorkArea().width();
}

int PrimaryScreenHeight()
{
    return PrimaryWorkArea().height();
}
