#pragma once
#include <QRect>
#include <QString>

// The directory of an executable path without its trailing "/"; a program in
// the root directory gives the empty text.
QString DirOfExe(const QString& exePath);
QString ExeFilePath();
// The primary monitor's work area: its geometry less the panels' struts.
QRect PrimaryWorkArea();
int PrimaryScreenWidth();
int PrimaryScreenHeight();
