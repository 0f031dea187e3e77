#pragma once
#include <QDBusConnection>
#include <functional>

class QObject;

// Locks this process's login session: through logind on the system bus
// (org.freedesktop.login1), else through the desktop's screen saver on the
// session bus (org.freedesktop.ScreenSaver). Nothing waits: done is called
// once, later, from the event loop, with whether one of them took the lock;
// false when neither answered, both refused or the time was up. Once context
// is destroyed, done is not called at all.
void LockSession(QObject* context, std::function<void(bool locked)> done);

// The same on the buses given, each call given up after timeoutMs.
void LockSession(const QDBusConnection& system, const QDBusConnection& session, int timeoutMs, QObject* context,
                 std::function<void(bool locked)> done);

// Long enough for a screen saver that the bus starts on demand.
constexpr int kSessionLockTimeoutMs = 5000;
