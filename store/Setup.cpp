/*
 * Moves the settings between TSettings and the [Misc] section through three tables, each row
 * pairing a key with a pointer to the member it fills. ReadSettings and WriteSettings walk the
 * same tables, so a new row is both read and written. The texts also pass a fits function in both
 * directions, and WriteServerSettings writes them alone. ConfigFolder must be set first, since the
 * file's path comes from it.
 */
#include "store/Setup.h"

#include "platform/DataDir.h"
#include "platform/Places.h"
#include "platform/Profile.h"
#include "platform/StateDir.h"
#include "store/Common.h"

#include <QSysInfo>

namespace {
const char* const kSection = "Misc";

struct NumberKey {
    const char* key;
    const char* defaultText;
    int32_t TSettings::*field;
};
struct FlagKey {
    const char* key;
    const char* defaultText;
    bool TSettings::*field;
};
// The default texts here and in kFlags match the initial values in TSettings, so a key missing
// from the file changes nothing. Keep the two in step.
const NumberKey kNumbers[] = {
    {"Currency Format", "1", &TSettings::CurrencyFormat},
    {"Numeric Format", "1", &TSettings::NumericFormat},
    {"Last Schedule", "0", &TSettings::LastSchedule},
};
const FlagKey kFlags[] = {
    {"Use Sound", "Yes", &TSettings::UseSound},
    {"Hide It", "No", &TSettings::HideIt},
    {"Warn It", "Yes", &TSettings::WarnIt},
    {"Lock Session", "No", &TSettings::LockSession},
    {"Cover Screens", "No", &TSettings::CoverScreens},
};

struct TextKey {
    const char* key;
    QString TSettings::*field;
    bool (*fits)(const QString&);
};
const TextKey kTexts[] = {
    {"Server", &TSettings::Server, &Setup::ServerFits},
    {"Computer Name", &TSettings::ComputerName, &Setup::ComputerNameFits},
};
// Every UTF-8 text of up to kMaxServerLength characters, and one byte more to tell a longer one.
constexpr int kTextBytes = 4 * Setup::kMaxServerLength + 2;
// The default asked for to learn that a key is missing. It is a control character, which HasBreak
// refuses, so no value that fits can equal it.
const char* const kAbsent = "\x01";

std::string ReadKey(const ProfileSnapshot& file, const char* key, const char* defaultText)
{
    return file.Get(kSection, key, defaultText, 15);
}

bool HasBreak(const QString& text)
{
    // U+2028 and U+2029 have categories of their own, so the control test alone would let them
    // through.
    for (QChar c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return true;
    return false;
}

// What the file holds, or empty when it would not fit.
QString ReadText(const ProfileSnapshot& file, const TextKey& k)
{
    const std::string bytes = file.Get(kSection, k.key, "", kTextBytes);
    // A text this long may have been cut: with the limit at 1000, kTextBytes is 4002, and 4001
    // bytes are already more than 1000 characters take. It is dropped whole rather than used in
    // part.
    if (int(bytes.size()) >= kTextBytes - 1) return QString();
    const QString text = QString::fromUtf8(bytes);
    return text.isEmpty() || k.fits(text) ? text : QString();
}
}

bool Setup::ServerFits(const QString& conninfo)
{
    return conninfo.size() <= kMaxServerLength && !HasBreak(conninfo) && conninfo.trimmed() == conninfo;
}

bool Setup::ComputerNameFits(const QString& name)
{
    return !name.isEmpty() && name.size() <= kMaxComputerName && !HasBreak(name) && name.trimmed() == name;
}

QString Setup::HostName()
{
    // Cut first, then trimmed: the cut at 63 can leave a blank at the end, which ComputerNameFits
    // would refuse.
    const QString host = QSysInfo::machineHostName().left(kMaxComputerName).trimmed();
    return ComputerNameFits(host) ? host : QStringLiteral("computer");
}

QString Setup::ComputerName() const
{
    return Values.ComputerName.isEmpty() ? HostName() : Values.ComputerName;
}

Setup Setup::ForProgram(const QString& exePath)
{
    Setup setup;
    setup.DataFolder = DataDirFor(exePath);
    setup.ConfigFolder = ConfigHome();
    setup.StateFolder = StateDir();
    return setup;
}

Setup Setup::InFolder(const QString& folder)
{
    Setup setup;
    setup.DataFolder = setup.ConfigFolder = setup.StateFolder = folder;
    return setup;
}

void Setup::ReadSettings()
{
    const ProfileSnapshot file(SettingsFile()); // one read and one parse for every key
    for (const NumberKey& k : kNumbers) Values.*k.field = TextToInt(ReadKey(file, k.key, k.defaultText));
    for (const FlagKey& k : kFlags)
        Values.*k.field = IsYes(UpperCopy(ReadKey(file, k.key, k.defaultText).c_str(), 255));
    for (const TextKey& k : kTexts) Values.*k.field = ReadText(file, k);
}

void Setup::WriteSettings() const
{
    for (const NumberKey& k : kNumbers)
        WritePrivateProfileString(kSection, k.key, FormatNum(1, 0, Values.*k.field), SettingsFile());
    for (const FlagKey& k : kFlags)
        WritePrivateProfileString(kSection, k.key, YesNoText(Values.*k.field), SettingsFile());
    // A text key is written once it is set: a file that never had a server gets none.
    for (const TextKey& k : kTexts) {
        const QString& value = Values.*k.field;
        // A value that does not fit is skipped, and the file keeps what it had.
        if (!value.isEmpty() && !k.fits(value)) continue;
        // An empty value is written only over a key that is there, to clear it.
        if (value.isEmpty() && GetPrivateProfileString(kSection, k.key, kAbsent, 2, SettingsFile()) == kAbsent) continue;
        WritePrivateProfileString(kSection, k.key, value.toStdString(), SettingsFile());
    }
}

bool Setup::WriteServerSettings() const
{
    std::vector<std::pair<std::string, std::string>> values;
    for (const TextKey& k : kTexts) {
        const QString& value = Values.*k.field;
        // Checked before anything is written: one text that does not fit stops both.
        if (!value.isEmpty() && !k.fits(value)) return false;
        values.emplace_back(k.key, value.toStdString());
    }
    return WritePrivateProfileSection(kSection, values, SettingsFile());
}
