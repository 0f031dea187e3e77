/*
 * Reads and writes settings in INI files. Reads go through ProfileSnapshot, which parses the file
 * once when constructed; the free reading functions build a new snapshot for each call. Writes
 * bypass that parser: EditProfile passes the file's raw text to an edit function and replaces the
 * whole file with the result. Both ways refuse a file larger than kMaxProfileBytes.
 */
#include "platform/Profile.h"

#include "platform/KeepOwnership.h"
#include "platform/Places.h"
#include "platform/ProfileText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <SimpleIni.h>
#include <cerrno>
#include <cstdio>
#include <functional>

namespace {
using Ini = CSimpleIniA;

// Said once for each file and size refused, however many keys are read.
void ReportTooLarge(const QString& path, qint64 size)
{
    // Remembers the last path and size for each thread, so a file that is still too large after
    // its size changes is reported again.
    thread_local QString reported;
    const QString key = path + '\n' + QString::number(size);
    if (key == reported) return;
    reported = key;
    std::fprintf(stderr, "Rotapass 97: %s is larger than %lld bytes and is not read; the defaults apply.\n",
                 qPrintable(path), static_cast<long long>(kMaxProfileBytes));
}

bool Load(Ini& ini, const QString& path)
{
    QByteArray data;
    const OwnRead read = ReadOwnFile(path, kMaxProfileBytes, data, Links::OwnOnly);
    if (read == OwnRead::TooLarge) ReportTooLarge(path, QFileInfo(path).size());
    return read == OwnRead::Read && ini.LoadData(data.constData(), size_t(data.size())) >= 0;
}

std::string Value(const Ini& ini, bool loaded, const std::string& section, const std::string& key,
                  const std::string& defaultText, int size)
{
    const char* value = loaded ? ini.GetValue(section.c_str(), key.c_str(), nullptr) : nullptr;
    const std::string text = value ? value : defaultText;
    // size counts a closing zero byte, as in a C buffer: size 5 cuts "abcdef" to "abcd", and 1 or
    // less gives an empty string. Default texts are cut too.
    return text.substr(0, size_t(std::max(size - 1, 0)));
}
}

struct ProfileSnapshot::Parsed {
    Ini ini{false, false, false};
    bool loaded = false;
};

ProfileSnapshot::ProfileSnapshot(const QString& fileName) : d(std::make_unique<Parsed>())
{
    d->loaded = Load(d->ini, ProfilePath(fileName));
}

// Defined here because unique_ptr can destroy Parsed only where that type is complete.
ProfileSnapshot::~ProfileSnapshot() = default;

std::string ProfileSnapshot::Get(const std::string& section, const std::string& key, const std::string& defaultText, int size) const
{
    return Value(d->ini, d->loaded, section, key, defaultText, size);
}

bool ProfileSnapshot::HasSection(const std::string& section) const
{
    // SimpleIni gives -1 for a missing section and 0 for one without keys, so an empty section
    // counts as present.
    return d->loaded && d->ini.GetSectionSize(section.c_str()) >= 0;
}

QString ProfilePath(const QString& fileName)
{
    return QDir::isAbsolutePath(fileName) ? fileName : ConfigHome() + "/" + fileName;
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultText, int size, const QString& fileName)
{
    // Parses the whole file for one key; to read several keys from the same state of the file,
    // keep one ProfileSnapshot.
    return ProfileSnapshot(fileName).Get(section, key, defaultText, size);
}

namespace {
// Reads the file, lets edit change its text and replaces the file in one step
// when anything changed. A file that cannot be read whole is never replaced.
bool EditProfile(const QString& fileName, const std::function<std::string(std::string_view)>& edit, bool createFile = true)
{
    QFile old;
    QString target;
    QByteArray text;
    // target is set even when the file is missing, so a new file is made where this account's
    // links lead.
    const bool exists = OpenOwnFile(old, ProfilePath(fileName), QIODevice::ReadOnly, &target);
    if (exists) {
        if (old.size() > kMaxProfileBytes) {
            ReportTooLarge(target, old.size());
            return false;
        }
        text = old.readAll();
        if (old.error() != QFileDevice::NoError) return false;
    } else if (errno != ENOENT || !createFile) {
        // errno is still that of OpenOwnFile. A missing file that must not be created is a
        // success, since there is nothing to remove; any other error fails.
        return errno == ENOENT;
    }
    // A view into text, which must stay unchanged until the comparison below.
    const std::string_view before(text.constData(), size_t(text.size()));
    const std::string after = edit(before);
    if (exists && after == before) return true;

    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile file;
    // old must still be open here: the new file takes its owner, group and mode from that
    // descriptor.
    if (!OpenReplacement(file, target, exists ? old.handle() : -1)) return false;
    // After a short write commit is not reached, and QSaveFile drops its temporary file, leaving
    // the old one in place.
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
    // Every pair is checked before the file is touched, so one bad key or value means that none is
    // written.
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
    return ProfileSnapshot(fileName).HasSection(section);
}
