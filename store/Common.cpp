/*
 * Formats numbers for columns of fixed width and reads them back from text, with small helpers for
 * blanks, case and yes/no words. Both number formatters end in PadLeft, which widens short text
 * and never cuts long text.
 */
#include "store/Common.h"

#include <cctype>
#include <cstdio>

namespace {
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}

std::string FormatNum(uint8_t width, uint8_t decimals, double value)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", int(decimals), value);
    return PadLeft(buffer, width);
}

std::string FormatNumSep(uint8_t width, uint8_t decimals, double value)
{
    std::string text = FormatNum(0, decimals, value);
    // Counts from the right end, past the decimals and their point. With 2 decimals, 1234567.5 is
    // "1234567.50": g = 6 gives "1234,567.50", g = 10 gives "1,234,567.50", and 14 is past the
    // end.
    for (size_t g = decimals > 0 ? decimals + 4u : 3u; g < text.size(); g += 4)
        text.insert(text.size() - g, 1, ',');
    // The minus sign counts as a character above, so -123456 becomes "-,123,456" before this.
    if (value < 0 && text.size() > 1 && text[1] == ',') text.erase(1, 1);
    return PadLeft(text, width);
}

std::string TrimBlanks(const std::string& s)
{
    const size_t last = s.find_last_not_of(' ');
    if (last == std::string::npos) return {};
    return s.substr(0, last + 1).substr(s.find_first_not_of(' '));
}

std::string PadLeft(const std::string& s, uint8_t width)
{
    return s.size() < width ? std::string(width - s.size(), ' ') + s : s;
}

std::string UpperCopy(const char* text, int maxLen)
{
    std::string result;
    for (int i = 0; i < maxLen && i < 255 && text[i] != '\0'; ++i)
        result += text[i] >= 'a' && text[i] <= 'z' ? char(text[i] - 'a' + 'A') : text[i];
    return result;
}

bool IsYes(const std::string& s)
{
    return s == "YES";
}

std::string YesNoText(bool value)
{
    return value ? "Yes" : "No";
}

int32_t TextToInt(const std::string& text)
{
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    const bool hex = text[i] == '$';
    bool negative = false;
    if (hex) {
        ++i;
    } else if (text[i] == '-' || text[i] == '+') {
        negative = text[i] == '-';
        ++i;
    }
    // A digit that would leave the 32-bit range stops reading like any other.
    const uint64_t limit = hex ? 0xFFFFFFFFu : negative ? 0x80000000u : 0x7FFFFFFFu;
    uint64_t value = 0;
    size_t digits = 0;
    for (; i < text.size(); ++i, ++digits) {
        const int d = hex ? HexDigit(text[i]) : std::isdigit(static_cast<unsigned char>(text[i])) ? text[i] - '0' : -1;
        // With d = -1 this sum wraps, which is harmless as the next line tests d first. The limit
        // keeps value within 32 bits, so the 64-bit product cannot overflow.
        const uint64_t next = value * (hex ? 16 : 10) + uint64_t(d);
        if (d < 0 || next > limit) break;
        value = next;
    }
    const bool complete = digits > 0 && i == text.size();
    // "-12" gives -12, but "-12x" gives 12, and "$FFFFFFFF" gives -1 by its bit pattern.
    if (hex || !complete || !negative) return static_cast<int32_t>(static_cast<uint32_t>(value));
    return static_cast<int32_t>(-static_cast<int64_t>(value));
}
