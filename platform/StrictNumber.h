#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The one reader of numbers in the program's own files (the running cycle,
// the record of turns, the owner lock-out): decimal digits only, no sign,
// blank or leading zero, at most max. The settings file keeps its own,
// older rule (TextToInt in store/Common.h).
enum class NumberText { Valid, Malformed, TooLarge };

struct StrictNumber {
    NumberText Kind = NumberText::Malformed;
    int64_t Value = 0; // only when Valid
};

// TooLarge: digits as written that stand for more than max.
StrictNumber ReadStrictNumber(std::string_view text, int64_t max);
std::optional<int64_t> StrictNumberOf(std::string_view text, int64_t max);
// Exactly width digits, leading zeros allowed, as in a date; -1 when not.
int FixedDigits(std::string_view text, int width);
