#pragma once
#include <QString>
#include <string>
#include <vector>

// The user names file at path (Setup::UserNamesFile): one name per line, CR LF
// line ends, bytes as typed.
namespace UserFile {
// Appends the names in file order: lines end at CR, at most 255 bytes are
// kept, one LF after a CR is skipped, a Ctrl-Z ends the reading and blank
// lines are dropped. A missing file gives no names. False, without names,
// when the file exists but cannot be opened for reading. On a read error
// the names read so far stay and EInOutError is thrown.
bool LoadNames(const QString& path, std::vector<std::string>& names);

// Replaces the file in one step; the old file stays whole on any failure.
// Returns 0, or the I/O error code of the failure.
int SaveNames(const QString& path, const std::vector<std::string>& names);
}
