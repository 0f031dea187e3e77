#include "app/CommandLine.h"
#include "app/Program.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (IsCommandLine(argc, argv)) {
        const int code = RunCommandLine(argc, argv);
        // Said and done: Qt's D-Bus thread may still be taking in the bus's last message,
        // which would meet Qt's types already gone if the statics were torn down now.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(code);
    }
    return RunProgram(argc, argv);
}
