/*
 * Judges by environment variables and a socket file, without connecting, whether a session bus
 * exists, and steers the bus libraries by setting variables in this process.
 */
#include "platform/SessionBus.h"

#include "platform/X11.h"

#include <QByteArray>
#include <QFile>
#include <sys/stat.h>

namespace {
// Refused at once: /dev/null is no socket.
const QByteArray kNowhere = "unix:path=/dev/null";
}

bool SessionBusAvailable()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // The address that KeepBusUnlaunched sets counts as no bus, so UseAnnouncedAccessibilityBus
    // still gets false after it.
    if (!address.isEmpty()) return address != kNowhere;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat st {};
    return !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

void KeepBusUnlaunched()
{
    if (!SessionBusAvailable()) qputenv("DBUS_SESSION_BUS_ADDRESS", kNowhere);
}

void UseAnnouncedAccessibilityBus()
{
    if (SessionBusAvailable() || !qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS")) return;
    const QByteArray address = X11::PropertyText(X11::Root(), "AT_SPI_BUS");
    if (!address.isEmpty()) qputenv("AT_SPI_BUS_ADDRESS", address);
}
