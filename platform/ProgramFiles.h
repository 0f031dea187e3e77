#pragma once
#include <QString>

// A file that comes with the program: beside it (as in the build folder), or
// in the installed share/rotapass. Empty when neither place has it.
QString FindProgramFile(const QString& name);

// A loadable module of the program: beside it, or in the installed lib/.../rotapass.
QString FindProgramModule(const QString& name);

// The sound of a turn's end: the user's TIMEUP.WAV in the data folder, else
// the chime that comes with the program; empty when there is neither.
QString TimeUpSound(const QString& dataDir);
