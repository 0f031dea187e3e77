#pragma once

// Whether this session has a bus to reach without starting one: an address
// given, or the user's bus socket. Without, the library's fallback would
// launch a bus daemon that outlives the program.
bool SessionBusAvailable();
