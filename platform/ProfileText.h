#pragma once
#include <string>
#include <string_view>

// The text of a profile (INI) file, edited as the profile reader (SimpleIni)
// reads it: reading starts after a UTF-8 byte order mark and stops at the
// first zero byte; CR, LF and CR LF all end lines; names compare without
// regard to ASCII case. Every byte that is not edited stays as it stands.

// A section name the file can hold: not empty, no line break, zero byte or
// "]", no blank or tab at either end.
bool IsProfileSection(std::string_view name);
// A key name the file can hold: not empty, no line break, zero byte or "=",
// no blank or tab at either end, and no "[", ";" or "#" in front.
bool IsProfileKey(std::string_view name);
// A value the file can hold: one line without a zero byte, no blank or tab
// at either end.
bool IsProfileValue(std::string_view value);

// Sets one key. The key's last line in any block of the section counts; a
// missing key goes after the section's last line, a missing section at the end
// of what the reader reads. New lines end like the file's first line. False,
// and text unchanged, when section, key or value fails the checks above.
bool SetProfileValue(std::string& text, std::string_view section, std::string_view key, std::string_view value);

// Removes each block of the section: from the start of its header's line to
// the start of the next header's line, or to where reading stops. A name that
// fails IsProfileSection removes nothing.
std::string RemoveProfileSection(std::string_view text, std::string_view section);
