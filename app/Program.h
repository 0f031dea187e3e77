#pragma once

bool AlreadyRunning();
bool CreateInstanceMap();
void CloseInstanceMap();

// The whole program: single-instance guard, main window, message loop. Always 0.
int RunProgram(int& argc, char** argv);
