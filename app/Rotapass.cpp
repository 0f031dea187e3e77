#include "app/CommandLine.h"
#include "app/Program.h"

int main(int argc, char** argv)
{
    if (IsCommandLine(argc, argv)) return RunCommandLine(argc, argv);
    return RunProgram(argc, argv);
}
