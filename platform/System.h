#pragma once
#include <QString>

// The directory of an executable path without its trailing "/"; a program in
// the root directory gives the empty text.
QString DirOfExe(const QString& exePath);
QString ExeFilePath();

// Gives the pages of the heap that nothing uses back to the system (glibc keeps them).
void ReturnFreeHeap();
