#include "platform/Profile.h"

#include "platform/KeepOwnership.h"
#include "platform/ProfileText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <SimpleIni.h>
#include <cerrno>
#include <functional>

namespace {
using Ini = CSimpleIniA;

bool Load(Ini& ini, const QString& path)
{
    QFile file;
    if (!OpenOwnFile(file, path, QIODevice::ReadOnly)) return false;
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

namespace {
// Reads the file, lets edit change its text and replaces the file in one step
// when anything changed. A file that cannot be read whole is never replaced.
bool EditProfile(const QString& fileName, const std::function<std::string(std::string_view)>& edit, bool createFile = true)
{
    QFile old;
    QString target;
    QByteArray text;
    const bool exists = OpenOwnFile(old, ProfilePath(fileName), QIODevice::ReadOnly, &target);
    if (exists) {
        text = old.readAll();
        if (old.error() != QFileDevice::NoError) return false;
    } else if (errno != ENOENT || !createFile) {
        return errno == ENOENT;
    }
    const std::string_view before(text.constData(), size_t(text.size()));
    const std::string after = edit(before);
    if (exists && after == before) return true;

    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile file;
    if (!OpenReplacement(file, target, exists ? old.handle() : -1)) return false;
    return file.write(after.data(), qint64(after.size())) == qint64(after.size()) && file.commit();
}
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const QString& fileName)
{
    return WritePrivateProfileSection(section, {{key, value}}, fileName);
}

bool WritePrivateProfileSection(const std::string& section, const std::vector<std::pair<std::string, std::string>>& values,
                                const QString& fileName)
{
    if (!IsProfileSection(section)) return false;
    for (const auto& [key, value] : values)
        if (!IsProfileKey(key) || !IsProfileValue(value)) return false;
    return EditProfile(fileName, [&](std::string_view text) {
        std::string result(text);
        for (const auto& [key, value] : values) SetProfileValue(result, section, key, value);
        return result;
    });
}

bool RemovePrivateProfileSection(const std::string& section, const QString& fileName)
{
    return EditProfile(fileName, [&](std::string_view text) { return RemoveProfileSection(text, section); }, false);
}

bool ProfileHasSection(const std::string& section, const QString& fileName)
{
    Ini ini(false, false, false);
    return Load(ini, ProfilePath(fileName)) && ini.GetSectionSize(section.c_str()) >= 0;
}
