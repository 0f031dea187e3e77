// The settings file: its reader (SimpleIni and the conversions of the five
// keys) and the line editor that writes one key into hand-edited text.
#include "FuzzTarget.h"
#include "platform/ProfileText.h"
#include "store/Setup.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <SimpleIni.h>
#include <memory>
#include <string>

namespace {
std::unique_ptr<QTemporaryDir> config;
Setup files;

const char* const kKeys[] = {"Currency Format", "Numeric Format", "Last Schedule", "Use Sound", "Hide It"};
const char* const kValues[] = {"1", "-1", "2147483647", "Yes", "No", "$1F"};

// The value the reader finds, or null.
std::unique_ptr<std::string> Read(const std::string& text, const char* section, const char* key)
{
    CSimpleIniA ini(false, false, false);
    FUZZ_CHECK(ini.LoadData(text.data(), text.size()) >= 0);
    const char* value = ini.GetValue(section, key, nullptr);
    return value ? std::make_unique<std::string>(value) : nullptr;
}

void WriteFile(const std::string& text)
{
    QFile file(files.SettingsFile());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(text.data(), qint64(text.size())) == qint64(text.size()));
}

std::string FileText()
{
    QFile file(files.SettingsFile());
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    config = ScratchFolder();
    files = Setup::InFolder(config->path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    // The first byte picks the section, key and value; the rest is the file.
    const uint8_t pick = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const char* section = pick & 0x80 ? "Other" : "Misc";
    const char* key = kKeys[pick % 5];
    const char* value = kValues[(pick >> 3) % 6];

    // One write changes the one value and nothing else; the same write again changes nothing.
    const std::unique_ptr<std::string> before = Read(text, section, key);
    std::string once = text;
    FUZZ_CHECK(SetProfileValue(once, section, key, value));
    const std::unique_ptr<std::string> after = Read(once, section, key);
    FUZZ_CHECK(after && *after == value);
    std::string twice = once;
    FUZZ_CHECK(SetProfileValue(twice, section, key, value) && twice == once);
    size_t head = 0;
    while (head < text.size() && head < once.size() && text[head] == once[head]) ++head;
    size_t tail = 0;
    while (tail < text.size() - head && tail < once.size() - head
           && text[text.size() - 1 - tail] == once[once.size() - 1 - tail])
        ++tail;
    const std::string replaced = text.substr(head, text.size() - head - tail);
    FUZZ_CHECK(replaced.empty() || (before && before->find(replaced) != std::string::npos));

    // The program's own round: read all five keys, write them twice, read them back.
    WriteFile(text);
    files.ReadSettings();
    const TSettings read = files.Values;
    files.WriteSettings();
    const std::string written = FileText();
    files.WriteSettings();
    FUZZ_CHECK(FileText() == written);
    files.ReadSettings();
    FUZZ_CHECK(files.Values.CurrencyFormat == read.CurrencyFormat && files.Values.NumericFormat == read.NumericFormat
               && files.Values.LastSchedule == read.LastSchedule && files.Values.UseSound == read.UseSound
               && files.Values.HideIt == read.HideIt);
    return 0;
}
