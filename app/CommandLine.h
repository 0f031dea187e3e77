#pragma once

// The command line: --help, --version, and commands for the copy of the
// program running in this session, sent over the session bus. None opens a window.
// Exit codes: 0 done, 1 the running copy could not do it, 2 bad usage,
// 3 no copy running, 77 refused while an owner password is set.

// True for arguments meant for it: any that begins with "--", or -h, -v, -?.
// Qt's own options (-platform, -display) still start the program.
bool IsCommandLine(int argc, char** argv);
int RunCommandLine(int argc, char** argv);
