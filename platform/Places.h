#pragma once
#include <QString>

// Every folder the program keeps files in, by one rule: an XDG variable counts
// when it is set to an absolute path, else its default under the home folder.
// Paths are cleaned and never end in "/".

// $XDG_CONFIG_HOME, or ~/.config: the settings file and, failing a runtime
// folder, the instance marker.
QString ConfigHome();
// $XDG_DATA_HOME, or ~/.local/share.
QString DataHome();
// $XDG_STATE_HOME, or ~/.local/state.
QString StateHome();
// $XDG_RUNTIME_DIR when set to an absolute path; else empty (it has no default).
QString RuntimeHome();
// Whether the program at exePath keeps its data beside itself (DataDir.h).
bool IsPortable(const QString& exePath);
