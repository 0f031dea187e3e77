#include "platform/KeepOwnership.h"

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
constexpr int kMaxLinks = 40; // as the kernel allows in one path

// Only regular files are data: a FIFO would block, a device would be read forever.
int RegularOnly(int fd, Links links)
{
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (links == Links::OwnOnly || st.st_uid == ::geteuid())) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    const int error = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
    ::close(fd);
    errno = error;
    return -1;
}

QByteArray FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : path.left(slash);
}

// The folder the open file lies in, as the kernel names it.
QByteArray FolderOfOpenFile(int fd)
{
    char name[PATH_MAX];
    const ssize_t n = ::readlink(("/proc/self/fd/" + QByteArray::number(fd)).constData(), name, sizeof name);
    return n > 0 && n < ssize_t(sizeof name) ? FolderOf(QByteArray(name, n)) : QByteArray();
}
}

int OpenOwnFile(const QString& path, int flags, QString* target)
{
    return OpenOwnFile(path, flags, Links::OwnOnly, target);
}

int OpenOwnFile(const QString& path, int flags, Links policy, QString* target)
{
    QByteArray p = QFile::encodeName(path);
    for (int links = 0; links <= kMaxLinks; ++links) {
        if (target) *target = QFile::decodeName(p);
        const int fd = ::open(p.constData(), (flags & ~O_CREAT) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) return RegularOnly(fd, policy);
        if (errno != ELOOP || policy == Links::None) return -1;
        // The last part of the path is a link: look at the link itself.
        const int link = ::open(p.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (link < 0) return -1;
        struct stat st {};
        char next[PATH_MAX];
        ssize_t n = -1;
        if (::fstat(link, &st) == 0 && S_ISLNK(st.st_mode) && st.st_uid == ::geteuid())
            n = ::readlinkat(link, "", next, sizeof next);
        ::close(link);
        if (!S_ISLNK(st.st_mode)) continue; // replaced since: look again
        if (st.st_uid != ::geteuid()) {
            errno = EACCES;
            return -1;
        }
        if (n <= 0 || n >= ssize_t(sizeof next)) {
            errno = n < 0 ? errno : ENAMETOOLONG;
            return -1;
        }
        p = next[0] == '/' ? QByteArray(next, n) : FolderOf(p) + "/" + QByteArray(next, n);
    }
    errno = ELOOP;
    return -1;
}

bool OpenOwnFile(QFile& file, const QString& path, QIODevice::OpenMode mode, QString* target)
{
    const bool write = mode & QIODevice::WriteOnly;
    const int flags = write && (mode & QIODevice::ReadOnly) ? O_RDWR : write ? O_WRONLY : O_RDONLY;
    const int fd = OpenOwnFile(path, flags, target);
    if (fd < 0) return false;
    if (file.open(fd, mode & ~(QIODevice::ExistingOnly | QIODevice::NewOnly), QFileDevice::AutoCloseHandle)) return true;
    ::close(fd);
    errno = EACCES;
    return false;
}

int OpenOrCreateOwnFile(const QString& path, int flags, mode_t mode, Links links, QString* target)
{
    QString at;
    for (int tries = 0; tries < 3; ++tries) {
        const int fd = OpenOwnFile(path, flags, links, &at);
        if (target) *target = at;
        if (fd >= 0 || errno != ENOENT) return fd;
        const int made = ::open(QFile::encodeName(at).constData(), (flags & ~O_CREAT) | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (made >= 0 || errno != EEXIST) return made;
        // Made by another process in between: opened as it finds it.
    }
    return -1;
}

bool OpenReplacement(QSaveFile& save, const QString& target, int old)
{
    save.setFileName(target);
    // Unbuffered, so that a partial write is seen before the commit.
    if (!save.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    // QSaveFile follows a link it finds at target on its own; its new file must lie beside target.
    char folder[PATH_MAX];
    const QByteArray written = FolderOfOpenFile(save.handle());
    if (!::realpath(FolderOf(QFile::encodeName(target)).constData(), folder) || written.isEmpty() || written != folder) {
        save.cancelWriting();
        save.commit(); // drops the new file
        errno = EACCES;
        return false;
    }
    if (old < 0) ::fchmod(save.handle(), 0600);
    KeepOwnership(save, old);
    return true;
}

void KeepOwnership(QFileDevice& replacement, int old)
{
    const int savedErrno = errno; // callers report the errors of their own steps
    struct stat st {};
    const int fd = replacement.handle();
    if (fd < 0 || old < 0 || ::fstat(old, &st) != 0 || !S_ISREG(st.st_mode)) {
        errno = savedErrno;
        return;
    }
    // Only root may give a file away; a member of the old group may still keep the group.
    if (::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, uid_t(-1), st.st_gid) != 0) {
        // The new file stays with this account's group.
    }
    ::fchmod(fd, st.st_mode & 0777);
    errno = savedErrno;
}

OwnRead ReadOwnFile(const QString& path, qint64 max, QByteArray& text, Links links)
{
    text.clear();
    QString target;
    const int fd = OpenOwnFile(path, O_RDONLY, links, &target);
    struct stat st {};
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) return OwnRead::Missing;
        // A folder, a pipe, a link not taken or another account's file at the end of the path is no
        // data file; an error before it (no descriptor left, a folder that cannot be read) says nothing of it.
        const bool seen = ::lstat(QFile::encodeName(target).constData(), &st) == 0;
        errno = error;
        const bool own = links == Links::OwnOnly || st.st_uid == ::geteuid();
        return seen && (!S_ISREG(st.st_mode) || !own) ? OwnRead::NotData : OwnRead::Failed;
    }
    OwnRead result = OwnRead::Read;
    char buffer[65536];
    while (result == OwnRead::Read) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = OwnRead::Failed;
        if (n <= 0) break;
        if (text.size() + n > max) result = OwnRead::TooLarge;
        else text.append(buffer, n);
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    if (result != OwnRead::Read) text.clear();
    return result;
}

bool ReplaceOwnFile(const QString& path, QByteArrayView data, Links links)
{
    QString target;
    if (links == Links::None) {
        struct stat st {};
        const QByteArray name = QFile::encodeName(path);
        if (::lstat(FolderOf(name).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
            errno = EACCES;
            return false;
        }
        // QSaveFile would write where a link leads: the link goes first.
        if (::lstat(name.constData(), &st) == 0 && S_ISLNK(st.st_mode)) ::unlink(name.constData());
    }
    const int old = OpenOwnFile(path, O_RDONLY, links, &target);
    if (old < 0 && errno != ENOENT && links == Links::OwnOnly) return false;
    QSaveFile save;
    const bool opened = OpenReplacement(save, target, old);
    if (old >= 0) ::close(old);
    if (!opened) return false;
    if (save.write(data.data(), data.size()) != data.size()) save.cancelWriting();
    return save.commit();
}

int LockOwnFile(const QString& path, std::chrono::milliseconds wait)
{
    const int fd = OpenOrCreateOwnFile(path, O_RDWR, 0600, Links::None);
    if (fd < 0) return -1;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= until) {
            ::close(fd);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return fd;
}
