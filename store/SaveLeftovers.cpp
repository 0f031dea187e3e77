#include "store/SaveLeftovers.h"

#include "platform/KeepOwnership.h"
#include "platform/Profile.h"
#include "store/Setup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The temporary name of a save: the file's name, ".", six letters or digits.
void RemoveCopiesOf(const QString& path)
{
    const QFileInfo file(path);
    const QRegularExpression copy("^" + QRegularExpression::escape(file.fileName()) + "\\.[A-Za-z0-9]{6}$");
    const QDir dir = file.dir();
    for (const QString& name : dir.entryList({file.fileName() + ".??????"}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!copy.match(name).hasMatch()) continue;
        struct stat st {};
        const QByteArray local = QFile::encodeName(dir.filePath(name));
        if (::lstat(local.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(local.constData());
    }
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
