#pragma once
#include <QString>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>


#pragma pack(push, 1)
// A length byte, then up to N single-byte characters; bytes past the length
// carry no meaning but are kept as read.
template <int N>
struct TShortString {
    uint8_t Length;
    char Chars[N];

    std::string Str() const { return std::string(Chars, Length < N ? Length : N); }
    void Assign(const std::string& s)
    {
        Length = uint8_t(s.size() < N ? s.size() : N);
        s.copy(Chars, Length);
    }
};

struct TSchedEntry {
    TShortString<25> UserName;
    uint16_t TurnMinutes;
};

struct TSchedRec {
    TShortString<100> SchedName;
    uint16_t RepeatCount;
    uint16_t EntryCount;
    TSchedEntry Entries[100]; // turn k is Entries[k - 1]
};
#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "the schedule file is little-endian");
static_assert(sizeof(TSchedEntry) == 28);
static_assert(sizeof(TSchedRec) == 2905);
static_assert(offsetof(TSchedRec, RepeatCount) == 101 && offsetof(TSchedRec, EntryCount) == 103);
static_assert(offsetof(TSchedRec, Entries) == 105 && offsetof(TSchedEntry, TurnMinutes) == 26);

// The schedules file at path (Setup::SchedulesFile).
namespace SchedFile {
// Appends each schedule name in file order; on a read error the names read
// so far stay in the list and EInOutError is thrown.
void LoadList(const QString& path, std::vector<std::string>& names);

// Reads record recNo into rec; rec is untouched when the file cannot be opened
// or the record cannot be read whole.
void LoadARec(const QString& path, int recNo, TSchedRec& rec);

// Overwrites record recNo, or appends rec when recNo is -1; appending creates
// the file only when there is none. False when the file could not be opened
// or created, with what to tell the user in *failure.
bool SaveList(const QString& path, const TSchedRec& rec, int recNo, QString* failure = nullptr);

// Removes record recNo and closes the gap; false, silently, when the file
// cannot be opened or has no such record.
bool DeleteARec(const QString& path, int recNo);
}
