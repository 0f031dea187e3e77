#include "store/UserFile.h"

#include "platform/ErrorReport.h"
#include "platform/KeepOwnership.h"
#include "store/Common.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace UserFile {

QString Path()
{
    return AppDir + "/ROTAUSER.DAT";
}

bool LoadNames(std::vector<std::string>& names)
{
    QFile file(Path());
    if (!file.open(QIODevice::ReadOnly)) return !QFileInfo::exists(Path());
    errno = 0;
    const QByteArray data = file.readAll();
    const int failure = file.error() == QFileDevice::NoError ? 0 : IoErrorCode(errno ? errno : EIO);

    constexpr char kCr = 13, kLf = 10, kCtrlZ = 26;
    const qsizetype end = data.contains(kCtrlZ) ? data.indexOf(kCtrlZ) : data.size();
    for (qsizetype pos = 0; pos < end;) {
        qsizetype cr = data.indexOf(kCr, pos);
        if (cr < 0 || cr > end) cr = end;
        const std::string line = data.mid(pos, qMin<qsizetype>(cr - pos, 255)).toStdString();
        pos = cr + 1;
        if (pos < end && data[pos] == kLf) ++pos;
        if (!TrimBlanks(line).empty()) names.push_back(line);
    }
    if (failure) throw EInOutError(failure);
    return true;
}

int SaveNames(const std::vector<std::string>& names)
{
    QByteArray text;
    for (const std::string& name : names) text.append(name.data(), qsizetype(name.size())).append("\r\n");
    QSaveFile file(Path());
    errno = 0;
    // Unbuffered, so that a partial write is seen before the commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return errno ? IoErrorCode(errno) : 5;
    KeepOwnership(file, Path());
    if (file.write(text) == text.size() && file.commit()) return 0;
    return errno ? IoErrorCode(errno) : 5;
}

}
