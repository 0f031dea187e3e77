/*
 * Reads the user names file whole and splits it in memory; saving joins the names into one text
 * and commits it through a QSaveFile. Reading throws on a read error, saving returns a code.
 */
#include "store/UserFile.h"

#include "platform/IoError.h"
#include "platform/KeepOwnership.h"
#include "store/Common.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>

namespace UserFile {

bool LoadNames(const QString& path, std::vector<std::string>& names)
{
    QFile file;
    if (!OpenOwnFile(file, path, QIODevice::ReadOnly)) return errno == ENOENT;
    errno = 0;
    const QByteArray data = file.readAll();
    // Taken before the parsing, which may change errno; thrown only once the names read so far are
    // stored.
    const int failure = file.error() == QFileDevice::NoError ? 0 : IoErrorCode(errno ? errno : EIO);

    constexpr char kCr = 13, kLf = 10, kCtrlZ = 26;
    const qsizetype end = data.contains(kCtrlZ) ? data.indexOf(kCtrlZ) : data.size();
    for (qsizetype pos = 0; pos < end;) {
        qsizetype cr = data.indexOf(kCr, pos);
        if (cr < 0 || cr > end) cr = end;
        // A 300-byte line gives its first 255 bytes; pos then passes the CR, so the other 45 never
        // become a name.
        const std::string line = data.mid(pos, qMin<qsizetype>(cr - pos, 255)).toStdString();
        pos = cr + 1;
        if (pos < end && data[pos] == kLf) ++pos;
        // Only the test trims; the name keeps its blanks.
        if (!TrimBlanks(line).empty()) names.push_back(line);
    }
    if (failure) throw EInOutError(failure);
    return true;
}

int SaveNames(const QString& path, const std::vector<std::string>& names)
{
    QByteArray text;
    for (const std::string& name : names) text.append(name.data(), qsizetype(name.size())).append("\r\n");
    QFile old;
    QString target;
    const bool exists = OpenOwnFile(old, path, QIODevice::ReadOnly, &target);
    if (!exists && errno != ENOENT) return IoErrorCode(errno);
    QSaveFile file;
    // For a new file errno still holds ENOENT here, which a later failure without an errno would
    // report instead of 5.
    errno = 0;
    if (!OpenReplacement(file, target, exists ? old.handle() : -1)) return errno ? IoErrorCode(errno) : 5;
    if (file.write(text) == text.size() && file.commit()) return 0;
    return errno ? IoErrorCode(errno) : 5;
}

}
