#include "platform/Instance.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A folder that only this account can use: its own, and closed to everyone else.
bool IsPrivateFolder(const QString& path)
{
    struct stat st {};
    return !path.isEmpty() && QDir::isAbsolutePath(path) && ::lstat(QFile::encodeName(path).constData(), &st) == 0
        && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

QString MarkerPath(const QString& name)
{
    const QString folder = NamedMarker::SessionFolder();
    return folder.isEmpty() ? QString() : folder + "/" + name + ".lock";
}

// An exclusive lock over the whole file, held by the open file description.
flock WholeFile()
{
    flock lock{};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return lock;
}
}

NamedMarker::~NamedMarker()
{
    Close();
}

QString NamedMarker::SessionFolder()
{
    const QString session = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (IsPrivateFolder(session)) return session;
    const QString own = QDir::tempPath() + "/runtime-" + QString::number(::geteuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return IsPrivateFolder(own) ? own : QString();
}

bool NamedMarker::Exists(const QString& name)
{
    const QString path = MarkerPath(name);
    if (path.isEmpty()) return false;
    const int probe = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (probe < 0) return false;
    flock lock = WholeFile();
    const bool held = ::fcntl(probe, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(probe);
    return held;
}

bool NamedMarker::Create(const QString& name)
{
    Close();
    const QString path = MarkerPath(name);
    if (path.isEmpty()) return false;
    // Close-on-exec: a program started from here must not keep the marker alive.
    fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    flock lock = WholeFile();
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return true;
    Close();
    return false;
}

void NamedMarker::Close()
{
    if (fd >= 0) ::close(fd);
    fd = -1;
}
