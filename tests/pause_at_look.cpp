// Preloaded into a program under test: after each look at a lock
// (F_OFD_GETLK) the program pauses until the test lets it go on, so that a
// test can hold programs between looking at a marker and taking it. With
// ROTAPASS_PAUSE_AT_LOOK naming a folder, a pausing program writes its process
// id there and goes on once a file "go" stands beside it.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {
using Fcntl = int (*)(int, int, ...);

int Call(const char* name, int fd, int cmd, void* arg)
{
    const auto real = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, name));
    const int result = real(fd, cmd, arg);
    const char* folder = std::getenv("ROTAPASS_PAUSE_AT_LOOK");
    if (cmd != F_OFD_GETLK || !folder) return result;
    const std::string dir(folder);
    if (FILE* mark = std::fopen((dir + "/" + std::to_string(getpid())).c_str(), "w")) std::fclose(mark);
    for (int i = 0; i < 2000 && access((dir + "/go").c_str(), F_OK) != 0; ++i) usleep(5000);
    return result;
}
}

extern "C" int fcntl(int fd, int cmd, ...)
{
    va_list args;
    va_start(args, cmd);
    void* arg = va_arg(args, void*);
    va_end(args);
    return Call("fcntl", fd, cmd, arg);
}

extern "C" int fcntl64(int fd, int cmd, ...)
{
    va_list args;
    va_start(args, cmd);
    void* arg = va_arg(args, void*);
    va_end(args);
    return Call("fcntl64", fd, cmd, arg);
}
