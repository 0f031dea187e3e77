// The number rule that reads settings, repetitions and minutes.
#include "FuzzTarget.h"
#include "store/Common.h"

#include <cstring>
#include <string>

namespace {
bool Matches(const std::string& text, bool hex)
{
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    if (hex ? text[i] != '$' : text[i] == '$') return false;
    if (hex || text[i] == '-' || text[i] == '+') ++i;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!(hex ? std::isxdigit(static_cast<unsigned char>(text[i])) : std::isdigit(static_cast<unsigned char>(text[i]))))
            return false;
    return true;
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int32_t value = TextToInt(text);
    // A whole number in range reads as itself; anything else reads as some number, never a crash.
    const std::string digits = text.substr(text.find_first_not_of(" $+-") == std::string::npos ? text.size() : text.find_first_not_of(" $+-"));
    if (Matches(text, false) && digits.find_first_not_of('0') != std::string::npos
        && digits.size() - digits.find_first_not_of('0') <= 9)
        FUZZ_CHECK(value == std::stoll(text));
    if (Matches(text, true) && digits.size() <= 8)
        FUZZ_CHECK(uint32_t(value) == uint32_t(std::stoul(digits, nullptr, 16)));
    // What the program writes, it reads back.
    if (size >= 4) {
        int32_t n;
        std::memcpy(&n, data, 4);
        FUZZ_CHECK(TextToInt(FormatNum(1, 0, n)) == n);
        FUZZ_CHECK(FormatNumSep(1, 0, n).size() <= 14);
    }
    return 0;
}
