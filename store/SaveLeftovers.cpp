/*
 * Looks through the folder of each of four saved files and unlinks what bears the name of a
 * temporary copy. RemoveSaveLeftovers hands each path to RemoveCopiesOfSaved, which asks where the
 * path leads, and RemoveCopiesOf then tests the names there. A save under way can have such a copy
 * too, so this must run while none is.
 */
#include "store/SaveLeftovers.h"

#include "platform/KeepOwnership.h"
#include "platform/Profile.h"
#include "store/Setup.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The temporary name of a save: the file's name, ".", six letters or digits.
bool IsCopyName(const char* name, const QByteArray& of)
{
    const qsizetype length = qsizetype(std::strlen(name));
    // For ROTAUSER.DAT, 12 bytes, a copy's name has 12 + 7 = 19. Testing the length first keeps
    // memcmp and the look at the dot inside the name.
    if (length != of.size() + 7 || std::memcmp(name, of.constData(), size_t(of.size())) != 0 || name[of.size()] != '.')
        return false;
    return std::all_of(name + of.size() + 1, name + length, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

void RemoveCopiesOf(const QString& path)
{
    const QFileInfo file(path);
    const QByteArray of = QFile::encodeName(file.fileName());
    const QByteArray dir = QFile::encodeName(file.path());
    DIR* listing = ::opendir(dir.constData());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsCopyName(entry->d_name, of)) continue;
        struct stat st {};
        const QByteArray local = dir + '/' + entry->d_name;
        // lstat does not follow links, so a symbolic link with a fitting name stays.
        if (::lstat(local.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(local.constData());
    }
    ::closedir(listing);
}

// Saves replace the file a link of this account's leads to, so their copies lie beside that file.
void RemoveCopiesOfSaved(const QString& path)
{
    QString target;
    const int fd = OpenOwnFile(path, O_RDONLY, &target);
    if (fd >= 0) ::close(fd);
    RemoveCopiesOf(target);
}
}

void RemoveSaveLeftovers(const Setup& setup)
{
    RemoveCopiesOfSaved(setup.SchedulesFile());
    RemoveCopiesOfSaved(setup.UserNamesFile());
    RemoveCopiesOfSaved(setup.SettingsFile());
    RemoveCopiesOfSaved(setup.CycleStateFile());
}
