#pragma once
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

struct TSettings {
    int32_t NumericFormat;
    int32_t CurrencyFormat;
    int32_t LastSchedule;
    bool UseSound;
    bool HideIt;
    bool WarnIt; // a desktop notification one minute before a turn ends
};

// Process-wide values, set when the main window is created.
inline QString AppDir; // the folder of the data files (DataDirFor), no trailing "/"
inline std::unique_ptr<TSettings> Settings;

inline const QString SettingsFile = "ROTAPASS.INI";

void ReadSettings();
void WriteSettings();

std::string FormatNum(uint8_t width, uint8_t decimals, double value);
std::string FormatNumSep(uint8_t width, uint8_t decimals, double value);
std::string TrimBlanks(const std::string& s);
std::string PadLeft(const std::string& s, uint8_t width);
std::string UpperCopy(const char* text, int maxLen);
bool IsYes(const std::string& s);
std::string YesNoText(bool value);

// Leading blanks, then [+|-]decimal digits or $hex digits (a 32-bit pattern).
// Anything else stops reading: the digits read so far count, without sign.
int32_t TextToInt(const std::string& text);
