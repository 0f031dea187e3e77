#pragma once
#include "platform/Instance.h"

// The single-instance marker: taken in one step at start, held to the end.
bool AlreadyRunning(); // looks without taking, for watching an instance from outside
NamedMarker::Result CreateInstanceMap();
void CloseInstanceMap();

// The whole program: single-instance guard, main window, message loop. Always 0.
int RunProgram(int& argc, char** argv);
