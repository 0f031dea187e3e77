#include "store/CycleState.h"

#include "platform/Profile.h"
#include "store/Common.h"

#include <charconv>

namespace {
const char* const kSection = "Cycle";

std::optional<int> Number(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::string Read(const char* key)
{
    return GetPrivateProfileString(kSection, key, "", 256, SettingsFile);
}
}

void SaveCycleState(const CycleState& s)
{
    WritePrivateProfileSection(kSection,
                               {{"Record", std::to_string(s.Record)},
                                {"Name", s.Name},
                                {"Entry", std::to_string(s.Entry)},
                                {"Cycle", std::to_string(s.Cycle)},
                                {"Seconds Left", std::to_string(s.SecondsLeft)}},
                               SettingsFile);
}

void ClearCycleState()
{
    RemovePrivateProfileSection(kSection, SettingsFile);
}

bool HasCycleState()
{
    return ProfileHasSection(kSection, SettingsFile);
}

std::optional<CycleState> LoadCycleState()
{
    const auto record = Number(Read("Record"));
    const auto entry = Number(Read("Entry"));
    const auto cycle = Number(Read("Cycle"));
    const auto seconds = Number(Read("Seconds Left"));
    const std::string name = Read("Name");
    if (!record || !entry || !cycle || !seconds || name.empty()) return std::nullopt;
    return CycleState{*record, name, *entry, *cycle, *seconds};
}
