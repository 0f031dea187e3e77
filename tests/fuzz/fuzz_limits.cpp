// The users' limits: whatever the reader takes, the writer writes, and it reads back the same.
#include "FuzzTarget.h"
#include "store/UserLimits.h"

// Parses the raw input, holds each limit that comes out to its rules, then formats the list and
// parses the result again.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    std::vector<QString> problems;
    const std::vector<UserLimits> limits = LimitsFile::Parse(text, &problems);
    // A line gives at most one limit or one problem: "a\nb" has one break, so at most 2. Counting
    // both characters allows for either line ending; "\r\n" only loosens the bound.
    FUZZ_CHECK(limits.size() + problems.size() <= size_t(text.count('\n') + text.count('\r')) + 1);
    for (const UserLimits& l : limits) {
        FUZZ_CHECK(!l.None() && LimitsFile::Refusal(l).isEmpty());
        FUZZ_CHECK(!l.MinutesADay || (*l.MinutesADay >= 0 && *l.MinutesADay <= kMinutesInDay));
        // Equal times fail too; a limit with just one of them set passes.
        FUZZ_CHECK(!l.From || !l.Until || *l.From < *l.Until);
    }
    const std::optional<QByteArray> written = LimitsFile::Format(limits);
    // This holds for an empty list as well.
    FUZZ_CHECK(written.has_value());
    std::vector<QString> again;
    FUZZ_CHECK(LimitsFile::Parse(*written, &again) == limits && again.empty());
    return 0;
}
