#pragma once
#include <QString>

class QFileDevice;

// Gives an open file that is about to replace the file at path that file's
// group and mode, and its owner where this process may set it, so that a save
// hands a shared file to no one. Nothing happens when there is no such file.
void KeepOwnership(QFileDevice& replacement, const QString& path);
