#include "platform/KeepOwnership.h"

#include <QFile>
#include <QFileDevice>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

void KeepOwnership(QFileDevice& replacement, const QString& path)
{
    const int savedErrno = errno; // callers report the errors of their own steps
    struct stat old {};
    const int fd = replacement.handle();
    if (fd < 0 || ::stat(QFile::encodeName(path).constData(), &old) != 0) {
        errno = savedErrno;
        return;
    }
    // Only root may give a file away; a member of the old group may still keep the group.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, uid_t(-1), old.st_gid) != 0) {
        // The new file stays with this account's group.
    }
    ::fchmod(fd, old.st_mode & 07777);
    errno = savedErrno;
}
