#pragma once
#include <QString>

// A program with this file beside it keeps its data files beside itself, as a
// copy on a USB stick may; neither the build nor an install writes it.
inline const QString PortableMarker = "rotapass.portable";

// The folder of the data files for the program at exePath: the program's own
// folder when the marker stands there, else $XDG_DATA_HOME/rotapass (an unset
// or relative $XDG_DATA_HOME means ~/.local/share). Never ends in "/".
QString DataDirFor(const QString& exePath);

// Creates dir and any missing parent with mode 0700; folders that exist are
// left as they are. True when dir exists afterwards.
bool MakeDataDir(const QString& dir);
