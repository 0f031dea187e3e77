#pragma once
#include <QIODevice>
#include <QString>

class QFile;
class QFileDevice;
class QSaveFile;

// Data and settings files may lie in a folder that another account can write.
// They are opened without following a symbolic link that another account owns
// (this account's own links are followed), and a save takes the owner, group
// and mode of the file it replaces from that file's open descriptor, never
// from a lookup of its path.

// Opens path as open(2) does, following only this account's links: another
// account's link fails with EACCES, also for root; so does anything but a
// regular file (a folder with EISDIR). Sets *target to the file it came to,
// which a save then replaces, also when that file is missing (ENOENT).
int OpenOwnFile(const QString& path, int flags, QString* target = nullptr);
// The same for a QFile, opened on the descriptor with mode.
bool OpenOwnFile(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* target = nullptr);

// Opens save for writing the file that replaces target, a path that
// OpenOwnFile set, and gives the new file the owner (where this process may
// set it), group and mode of old, an open descriptor of the file it replaces
// (-1 when there is none). Fails with EACCES when save would write anywhere
// else, as after target has become a link since it was looked up.
bool OpenReplacement(QSaveFile& save, const QString& target, int old);

// Gives replacement the owner (where this process may), group and mode of the
// open file old. Nothing happens when old is not an open regular file.
void KeepOwnership(QFileDevice& replacement, int old);
