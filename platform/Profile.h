#pragma once
#include <QString>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Profile (INI) files named without a directory live in the user's
// configuration directory: $XDG_CONFIG_HOME, or ~/.config when unset; a file
// named with its absolute path lives there. They are
// read and replaced as KeepOwnership.h says: never through another account's link.
QString ProfilePath(const QString& fileName);

// No settings file is larger: a larger one is read as missing, and neither
// edited nor replaced, with one line on stderr.
inline constexpr qint64 kMaxProfileBytes = 1024 * 1024;

// A profile file read and parsed once, for reading many keys.
class ProfileSnapshot {
public:
    explicit ProfileSnapshot(const QString& fileName);
    ~ProfileSnapshot();
    // As GetPrivateProfileString.
    std::string Get(const std::string& section, const std::string& key, const std::string& defaultText, int size) const;
    bool HasSection(const std::string& section) const;

private:
    struct Parsed;
    std::unique_ptr<Parsed> d;
};

// The key's value, or defaultText when the file, section or key is missing;
// at most size - 1 characters. Section and key match case-insensitively.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultText, int size, const QString& fileName);

// Creates file and section as needed and sets this one key; every other byte
// of the file stays as it was. Returns false, and writes nothing, when the
// section, key or value would break the file's format (a line break or zero
// byte, blanks at either end: see ProfileText.h), or when the file cannot be
// read or written.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const QString& fileName);

// Sets several keys of one section in one replace of the file; all or none.
bool WritePrivateProfileSection(const std::string& section, const std::vector<std::pair<std::string, std::string>>& values,
                                const QString& fileName);
// Removes every block of the section, its lines included; the rest stays byte for byte.
bool RemovePrivateProfileSection(const std::string& section, const QString& fileName);
bool ProfileHasSection(const std::string& section, const QString& fileName);
