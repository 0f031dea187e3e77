// The settings editor against the settings reader: on any file bytes, a write
// or a section removal changes for the reader (SimpleIni) exactly what it
// should, a second identical edit changes nothing, and the program's rounds of
// writing a section and removing it never make the file grow.
//
// Input: one byte of choices, then section, key and value, each a length byte
// and that many bytes (cut at the end of the input), then the file's text.
#include "FuzzTarget.h"
#include "platform/ProfileText.h"

#include <SimpleIni.h>
#include <map>
#include <string>
#include <utility>

namespace {
using Keys = std::map<std::pair<std::string, std::string>, std::string>;

std::string Lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// Everything the reader finds: each section (with "" for the key, so that
// empty sections count) and each key's value, names in lower case.
Keys ReadAll(const std::string& text)
{
    CSimpleIniA ini(false, false, false);
    FUZZ_CHECK(ini.LoadData(text.data(), text.size()) >= 0);
    Keys all;
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    for (const auto& section : sections) {
        all[{Lower(section.pItem), ""}] = "";
        CSimpleIniA::TNamesDepend keys;
        ini.GetAllKeys(section.pItem, keys);
        for (const auto& key : keys) all[{Lower(section.pItem), Lower(key.pItem)}] = ini.GetValue(section.pItem, key.pItem);
    }
    return all;
}

std::string Take(const uint8_t*& data, size_t& size)
{
    if (size == 0) return {};
    const size_t n = std::min<size_t>(data[0], size - 1);
    std::string field(reinterpret_cast<const char*>(data + 1), n);
    data += n + 1;
    size -= n + 1;
    return field;
}

std::string Write(std::string text, const std::string& section, const std::string& key, const std::string& value)
{
    FUZZ_CHECK(SetProfileValue(text, section, key, value));
    return text;
}

void CheckWrite(const std::string& text, const std::string& section, const std::string& key, const std::string& value)
{
    std::string once = text;
    if (!SetProfileValue(once, section, key, value)) {
        FUZZ_CHECK(once == text);
        return;
    }
    Keys expected = ReadAll(text);
    expected[{Lower(section), ""}] = "";
    expected[{Lower(section), Lower(key)}] = value;
    FUZZ_CHECK(ReadAll(once) == expected);
    FUZZ_CHECK(Write(once, section, key, value) == once);
    // Another value and back again gives the same bytes: changing a value never adds lines.
    const std::string other = value == "1" ? "2" : "1";
    FUZZ_CHECK(Write(Write(once, section, key, other), section, key, value) == once);
}

void CheckRemove(const std::string& text, const std::string& section)
{
    const std::string removed = RemoveProfileSection(text, section);
    if (!IsProfileSection(section)) {
        FUZZ_CHECK(removed == text);
        return;
    }
    Keys expected = ReadAll(text);
    const std::string lower = Lower(section);
    for (auto it = expected.begin(); it != expected.end();) it = it->first.first == lower ? expected.erase(it) : std::next(it);
    FUZZ_CHECK(ReadAll(removed) == expected);
    FUZZ_CHECK(RemoveProfileSection(removed, section) == removed);
}

// A run of the program that keeps a section while it works and removes it at
// its end. A run may end the file's last line once, so that the section can
// start on a line of its own; after that, runs leave the file as it is.
std::string Run(const std::string& text, const std::string& section, const std::string& key, const std::string& value)
{
    std::string run = text;
    FUZZ_CHECK(SetProfileValue(run, section, key, value) && SetProfileValue(run, section, "Record", "7"));
    return RemoveProfileSection(run, section);
}

void CheckRuns(const std::string& text, const std::string& section, const std::string& key, const std::string& value)
{
    if (!IsProfileSection(section) || !IsProfileKey(key) || !IsProfileValue(value)) return;
    const std::string first = Run(text, section, key, value);
    const std::string second = Run(first, section, key, value);
    FUZZ_CHECK(second.size() <= first.size() + 2);
    FUZZ_CHECK(Run(second, section, key, value) == second);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const uint8_t choice = data[0];
    ++data;
    --size;
    const std::string section = Take(data, size);
    const std::string key = Take(data, size);
    const std::string value = Take(data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (choice & 1) CheckRemove(text, section);
    else CheckWrite(text, section, key, value);
    if (choice & 2) CheckRuns(text, section, key, value);
    return 0;
}
