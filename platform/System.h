#pragma once
#include <QString>

// The directory of an executable path without its trailing "/"; a program in
// the root directory gives the empty text.
QString DirOfExe(const QString& exePath);
QString ExeFilePath();
