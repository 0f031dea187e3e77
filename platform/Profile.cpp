#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <SimpleIni.h>

namespace {
using Ini = CSimpleIniA;

bool Load(Ini& ini, const QString& path, std::string* text = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = file.readAll();
    if (text) *text = data.toStdString();
    return ini.LoadData(data.constData(), size_t(data.size())) >= 0;
}

// Comment lines after the last key are not kept by the parser; carry them over.
std::string TrailingComments(const std::string& text)
{
    std::string tail;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos) {
            if (line[first] == ';' || line[first] == '#') tail += line + "\n";
            else tail.clear();
        }
        pos = end + 1;
    }
    return tail;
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
    Ini ini(false, false, false);
    std::string old;
    if (QFile::exists(path) && !Load(ini, path, &old)) return false;
    ini.SetSpaces(false);
    if (ini.SetValue(section.c_str(), key.c_str(), value.c_str()) < 0) return false;
    std::string text;
    if (ini.Save(text) < 0) return false;
    text += TrailingComments(old);

    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Unbuffered, so that a partial write is seen before the commit.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(text.data(), qint64(text.size())) == qint64(text.size())
        && file.commit();
}
