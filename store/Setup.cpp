#include "store/Setup.h"

#include "platform/DataDir.h"
#include "platform/Places.h"
#include "platform/Profile.h"
#include "platform/StateDir.h"
#include "store/Common.h"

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

std::string ReadKey(const ProfileSnapshot& file, const char* key, const char* defaultText)
{
    return file.Get(kSection, key, defaultText, 15);
}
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
}

void Setup::WriteSettings() const
{
    for (const NumberKey& k : kNumbers)
        WritePrivateProfileString(kSection, k.key, FormatNum(1, 0, Values.*k.field), SettingsFile());
    for (const FlagKey& k : kFlags)
        WritePrivateProfileString(kSection, k.key, YesNoText(Values.*k.field), SettingsFile());
}
