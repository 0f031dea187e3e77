#pragma once
#include <QString>

// The folder of what a run leaves for the next one (the running cycle):
// $XDG_STATE_HOME/rotapass, or ~/.local/state/rotapass when that is unset or
// relative. Never ends in "/".
QString StateDir();
