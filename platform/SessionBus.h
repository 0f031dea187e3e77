#pragma once

// Whether this session has a bus to reach without starting one: an address
// given, or the user's bus socket. Without, the library's fallback would
// launch a bus daemon that outlives the program.
bool SessionBusAvailable();

// Without such a bus, points this process's session bus at an address that
// refuses at once, so that nothing in it launches one: not the program, nor
// Qt's menu bar, tray icon and accessibility, which reach for the bus on their
// own. Call before the application object exists.
void KeepBusUnlaunched();

// Where no session bus is, a screen reader's bus may still be named on the X
// server's root window (AT_SPI_BUS): accessibility is pointed at it, as it
// would find it through a session bus. Call once the application object exists.
void UseAnnouncedAccessibilityBus();
