#include "platform/Profile.h"

#include "platform/KeepOwnership.h"
#include "platform/ProfileText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <SimpleIni.h>

namespace {
using Ini = CSimpleIniA;

bool Load(Ini& ini, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = file.readAll();
    return ini.LoadData(data.constData(), size_t(data.size())) >= 0;
}
}

QString ProfilePath(const QString& fileName)
{
    QString dir = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    if (dir.isEmpty() || QDir::isRelativePath(dir)) dir = QDir::homePath() + "/.config";
    return dir + "/" + fileName;
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultText, int size, const QString& fileName)
{
    Ini ini(false, false, false);
    const char* value = nullptr;
    if (Load(ini, ProfilePath(fileName))) value = ini.GetValue(section.c_str(), key.c_str(), nullptr);
    const std::string text = value ? value : defaultText;
    return text.substr(0, size_t(std::max(size - 1, 0)));
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const QString& fileName)
{
    const QString path = ProfilePath(fileName);
    QByteArray old;
    const bool exists = QFileInfo::exists(path);
    if (exists) {
        // A file that cannot be read whole is never replaced.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return false;
        old = file.readAll();
        if (file.error() != QFileDevice::NoError) return false;
    }
    const std::string text = SetProfileValue(std::string_view(old.constData(), size_t(old.size())), section, key, value);
    if (exists && text == std::string_view(old.constData(), size_t(old.size()))) return true;

    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Unbuffered, so that a partial write is seen before the commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    KeepOwnership(file, path);
    return file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit();
}
