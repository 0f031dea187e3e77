#include "platform/FontWarmUp.h"

#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <system_error>

namespace {
// Qt's X11 plug-in takes DESKTOP_STARTUP_ID out of the environment while the thread reads
// it (fontconfig looks up HOME and the XDG folders): taken out as the last entry, no other
// entry moves under a reader.
void MoveStartupIdLast()
{
    const char* value = std::getenv("DESKTOP_STARTUP_ID");
    if (!value) return;
    const std::string kept = value;
    unsetenv("DESKTOP_STARTUP_ID");
    setenv("DESKTOP_STARTUP_ID", kept.c_str(), 1);
}

void LoadFontConfiguration()
{
    // fontconfig comes with Qt's own libraries. Looked up on the thread, the lookup waits
    // while Qt loads its platform plug-in, which loading both at once would slow down.
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"))) init();
}
}

FontWarmUp::FontWarmUp()
{
    MoveStartupIdLast();
    try {
        Worker = std::thread(LoadFontConfiguration);
    } catch (const std::system_error&) {
        // No thread: Qt loads the fonts itself, as it would anyway.
    }
}

void FontWarmUp::Wait()
{
    if (Worker.joinable()) Worker.join();
}
