// Loads the owner password as the program does, from the settings in XDG_CONFIG_HOME, and checks
// the password on its command line: prints "set=0|1 check=right|wrong|lockedout". A copy alone in a
// folder has no hash module to load.
#include "app/OwnerLock.h"
#include "platform/System.h"
#include "store/Setup.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Setup files = Setup::ForProgram(ExeFilePath());
    OwnerLock lock(files);
    lock.Load();
    QByteArray password(argc > 1 ? argv[1] : "");
    const OwnerLock::Result r = lock.Check(password);
    std::printf("set=%d check=%s\n", lock.IsSet() ? 1 : 0,
                r == OwnerLock::Result::Right ? "right" : r == OwnerLock::Result::Wrong ? "wrong" : "lockedout");
    return 0;
}
