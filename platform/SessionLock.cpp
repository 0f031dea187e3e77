#include "platform/SessionLock.h"

#include "platform/ErrorReport.h"
#include "platform/SessionBus.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <unistd.h>

namespace {
const QString Login = "org.freedesktop.login1";
const QString LoginManager = "org.freedesktop.login1.Manager";
const QString LoginSession = "org.freedesktop.login1.Session";
const QString ScreenSaver = "org.freedesktop.ScreenSaver";

struct Attempt {
    QDBusConnection system, session;
    int timeoutMs;
    QObject* context;
    std::function<void(bool)> done;
    QList<QDBusMessage> lookups; // the ways left of asking logind for this process's session
    QStringList saverPaths{"/org/freedesktop/ScreenSaver", "/ScreenSaver"};
};
using AttemptPtr = std::shared_ptr<Attempt>;
using Answer = std::function<void(const QDBusMessage& reply)>;

QDBusMessage ManagerCall(const QString& method, const QVariant& argument)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Login, "/org/freedesktop/login1", LoginManager, method);
    call << argument;
    return call;
}

// The reply to call, or the error standing for it, goes to answer from the event loop while context lives.
void Ask(const AttemptPtr& a, const QDBusConnection& bus, const QDBusMessage& call, Answer answer)
{
    QWidget* owner = qobject_cast<QWidget*>(a->context);
    if (!bus.isConnected()) {
        // No call goes out, so no watcher would ever finish.
        QMetaObject::invokeMethod(a->context, [owner, answer] {
            Guarded(owner, [&] { answer(QDBusMessage::createError(QDBusError::Disconnected, "Not connected to D-Bus server")); });
        }, Qt::QueuedConnection);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, a->timeoutMs), a->context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, a->context, [owner, answer](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        Guarded(owner, [&] { answer(w->reply()); });
    });
}

bool Answered(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}

// Nobody there to ask, or nobody answering: asking the same service again is no use.
bool Unreachable(const QDBusMessage& reply)
{
    switch (QDBusError(reply).type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
        return true;
    default:
        return false;
    }
}

// Older screen savers (KDE's) answer at /ScreenSaver only.
void AskScreenSaver(const AttemptPtr& a)
{
    const QString path = a->saverPaths.takeFirst();
    Ask(a, a->session, QDBusMessage::createMethodCall(ScreenSaver, path, ScreenSaver, "Lock"), [a](const QDBusMessage& reply) {
        if (Answered(reply)) return a->done(true);
        const QDBusError::ErrorType error = QDBusError(reply).type();
        const bool noSuchObject =
            error == QDBusError::UnknownObject || error == QDBusError::UnknownMethod || error == QDBusError::UnknownInterface;
        if (noSuchObject && !a->saverPaths.isEmpty()) AskScreenSaver(a);
        else a->done(false);
    });
}

void LockLoginSession(const AttemptPtr& a, const QString& sessionPath)
{
    Ask(a, a->system, QDBusMessage::createMethodCall(Login, sessionPath, LoginSession, "Lock"), [a](const QDBusMessage& reply) {
        if (Answered(reply)) a->done(true);
        else AskScreenSaver(a);
    });
}

// Each way of finding the session in turn; a session that logind does not know is no reason to stop asking it.
void FindLoginSession(const AttemptPtr& a)
{
    if (a->lookups.isEmpty()) return AskScreenSaver(a);
    Ask(a, a->system, a->lookups.takeFirst(), [a](const QDBusMessage& reply) {
        if (Answered(reply) && reply.signature() == "o")
            return LockLoginSession(a, reply.arguments().constFirst().value<QDBusObjectPath>().path());
        if (!Answered(reply) && Unreachable(reply)) AskScreenSaver(a);
        else FindLoginSession(a);
    });
}
}

void LockSession(QObject* context, std::function<void(bool locked)> done)
{
    // No session bus is started for it: the screen saver is then not asked.
    const QDBusConnection session = SessionBusAvailable() ? QDBusConnection::sessionBus() : QDBusConnection(QString());
    LockSession(QDBusConnection::systemBus(), session, kSessionLockTimeoutMs, context, std::move(done));
}

void LockSession(const QDBusConnection& system, const QDBusConnection& session, int timeoutMs, QObject* context,
                 std::function<void(bool locked)> done)
{
    auto a = std::make_shared<Attempt>(Attempt{system, session, timeoutMs, context, std::move(done), {}});
    // The session this process runs in; a program that the desktop starts outside it (GNOME
    // puts each in a scope of its own) still has the session's id in its environment, and
    // failing both, logind's "auto" is the account's graphical session.
    a->lookups << ManagerCall("GetSessionByPID", uint(getpid()));
    const QString id = qEnvironmentVariable("XDG_SESSION_ID");
    if (!id.isEmpty()) a->lookups << ManagerCall("GetSession", id);
    a->lookups << ManagerCall("GetSession", QString("auto"));
    FindLoginSession(a);
}
