#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <chrono>
#include <sys/types.h>

class QFile;
class QFileDevice;
class QSaveFile;

// Data and settings files may lie in a folder that another account can write.
// They are opened without following a symbolic link that another account owns
// (this account's own links are followed), and a save takes the owner, group
// and mode of the file it replaces from that file's open descriptor, never
// from a lookup of its path.

// The files of the state folder are private: never opened through any link
// (a link there is not theirs), and only a regular file of this account's.
enum class Links { OwnOnly, None };

// Opens path as open(2) does, following only this account's links: another
// account's link fails with EACCES, also for root; so does anything but a
// regular file (a folder with EISDIR). Sets *target to the file it came to,
// which a save then replaces, also when that file is missing (ENOENT).
int OpenOwnFile(const QString& path, int flags, QString* target = nullptr);
int OpenOwnFile(const QString& path, int flags, Links links, QString* target = nullptr);
// The same for a QFile, opened on the descriptor with mode.
bool OpenOwnFile(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* target = nullptr);

// The same, creating a missing file with mode (O_EXCL, no link followed) at the
// path the links lead to.
int OpenOrCreateOwnFile(const QString& path, int flags, mode_t mode, Links links, QString* target = nullptr);

// Opens save for writing the file that replaces target, a path that
// OpenOwnFile set, and gives the new file the owner (where this process may
// set it), group and mode of old, an open descriptor of the file it replaces
// (-1 when there is none: the new file is 0600). Fails with EACCES when save would write anywhere
// else, as after target has become a link since it was looked up.
bool OpenReplacement(QSaveFile& save, const QString& target, int old);

// Gives replacement the owner (where this process may), group and mode of the
// open file old. Nothing happens when old is not an open regular file.
void KeepOwnership(QFileDevice& replacement, int old);

// Reads a whole file found as OpenOwnFile finds it. Missing: no such file;
// NotData: anything but a regular file, or a link that links forbids, or
// (Links::None) a file of another account's; TooLarge: more than max bytes;
// Failed: any other error (errno), which says nothing about the file itself.
enum class OwnRead { Read, Missing, NotData, TooLarge, Failed };
OwnRead ReadOwnFile(const QString& path, qint64 max, QByteArray& text, Links links);

// Replaces the file at path whole with data in one rename, as OpenReplacement
// does: a new file is 0600, a replaced one keeps its owner, group and mode.
// With Links::None a link at path is itself replaced, and only in a folder of
// this account's.
bool ReplaceOwnFile(const QString& path, QByteArrayView data, Links links);

// An exclusive flock(2) on the private lock file at path (created 0600), waiting up to wait for another holder: the open
// descriptor that holds it, or -1. Closing it lets go.
int LockOwnFile(const QString& path, std::chrono::milliseconds wait);
