#pragma once
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>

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
