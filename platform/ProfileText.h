#pragma once
#include <string>
#include <string_view>

// Sets one key in the text of a profile (INI) file and keeps every other byte
// as it stands. Lines are understood as the profile reader (SimpleIni) reads
// them: the key's last line in any block of the section counts, and names
// compare without regard to case. A missing key goes after the section's last
// line, a missing section at the end of what the reader reads.
// Section and key are names without "=", "]" or line breaks; the value is one
// line without blanks at its ends.
std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value);

// Removes each block of the section: its header line and the lines up to the
// next section header. Every other byte stays.
std::string RemoveProfileSection(std::string_view text, std::string_view section);
