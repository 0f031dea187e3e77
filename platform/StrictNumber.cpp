/*
 * Parses text that must consist of decimal digits from end to end; a single other character
 * rejects it all.
 */
#include "platform/StrictNumber.h"

StrictNumber ReadStrictNumber(std::string_view text, int64_t max)
{
    // "0" passes, "07" is malformed.
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return {};
    int64_t value = 0;
    bool over = max < 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return {};
        // Once past max the digits are only checked: the value never overflows.
        const int d = c - '0';
        // With max 255, "256" reaches value 25 and digit 6: (255 - 6) / 10 is 24, so it is over.
        // The test max < d is needed because with max 3 and digit 5, (3 - 5) / 10 truncates to 0.
        over = over || max < d || value > (max - d) / 10;
        if (!over) value = value * 10 + d;
    }
    if (over) return {NumberText::TooLarge, 0};
    return {NumberText::Valid, value};
}

std::optional<int64_t> StrictNumberOf(std::string_view text, int64_t max)
{
    const StrictNumber n = ReadStrictNumber(text, max);
    if (n.Kind != NumberText::Valid) return std::nullopt;
    return n.Value;
}

int FixedDigits(std::string_view text, int width)
{
    // Nine digits at most, so the value fits a 32-bit int.
    if (width < 1 || width > 9 || text.size() != size_t(width)) return -1;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}
