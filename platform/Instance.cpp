#include "platform/Instance.h"

#include "platform/KeepOwnership.h"
#include "platform/Places.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A folder of this account's that no other account may use at all.
bool IsPrivateFolder(const QString& path)
{
    struct stat st {};
    return !path.isEmpty() && QDir::isAbsolutePath(path) && ::lstat(QFile::encodeName(path).constData(), &st) == 0
        && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// A folder of this account's that no other account can write to.
bool IsOwnFolder(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & 022) == 0;
}

// An exclusive lock over the whole file, held by the open file description.
flock WholeFile()
{
    flock lock{};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return lock;
}

// The marker file, open, when it is a regular file of this account's; else -1.
int OpenMarker(const QString& path, bool create)
{
    return create ? OpenOrCreateOwnFile(path, O_RDWR, 0600, Links::None) : OpenOwnFile(path, O_RDONLY, Links::None);
}
}

NamedMarker::~NamedMarker()
{
    Close();
}

QStringList NamedMarker::Folders()
{
    QStringList folders;
    const QString session = RuntimeHome();
    if (IsPrivateFolder(session)) folders << session;
    if (IsOwnFolder(ConfigHome())) folders << ConfigHome();
    return folders;
}

bool NamedMarker::Exists(const QString& name)
{
    for (const QString& folder : Folders()) {
        const int probe = OpenMarker(folder + "/" + name + ".lock", false);
        if (probe < 0 && errno == ENOENT) return false; // Create would make it here
        if (probe < 0) continue;
        flock lock = WholeFile();
        const bool held = ::fcntl(probe, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
        ::close(probe);
        return held;
    }
    return false;
}

NamedMarker::Result NamedMarker::Create(const QString& name)
{
    Close();
    // The configuration folder may not be there yet on a first run.
    if (!QFile::exists(ConfigHome())) QDir().mkpath(ConfigHome());
    for (const QString& folder : Folders()) {
        // Close-on-exec: a program started from here must not keep the marker alive.
        fd = OpenMarker(folder + "/" + name + ".lock", true);
        if (fd < 0) continue;
        flock lock = WholeFile();
        if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return Result::Taken;
        const bool held = errno == EAGAIN || errno == EACCES;
        Close();
        if (held) return Result::Held;
    }
    return Result::NoPlace;
}

void NamedMarker::Close()
{
    if (fd >= 0) ::close(fd);
    fd = -1;
}

QString UnguardedText()
{
    const QString session = RuntimeHome().isEmpty() ? QString("$XDG_RUNTIME_DIR (unset)") : RuntimeHome();
    return QString("Rotapass 97: no private folder for the marker of a running copy (neither %1 nor %2 is this "
                   "account's alone); another copy may run at the same time.")
        .arg(session, ConfigHome());
}

void WarnUnguarded()
{
    std::fprintf(stderr, "%s\n", qPrintable(UnguardedText()));
}
