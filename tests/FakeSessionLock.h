#pragma once
// Stand in for logind on a private system bus and for the desktop's screen saver
// on a private session bus. Each keeps the calls it took, in order.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMap>
#include <QObject>
#include <QStringList>

enum class LockAnswer { Locks, Refuses, Never };

inline void Answer(QDBusContext& context, LockAnswer answer)
{
    if (answer == LockAnswer::Never) context.setDelayedReply(true);
    if (answer == LockAnswer::Refuses) context.sendErrorReply(QDBusError::AccessDenied, "refused");
}

// Every session object of logind, told apart by its path.
class FakeLoginSessions : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
public:
    explicit FakeLoginSessions(QStringList& calls) : calls(calls) {}
    LockAnswer answer = LockAnswer::Locks;

public slots:
    void Lock()
    {
        calls << "Lock " + message().path().section('/', -1); // "Lock 2" for session 2
        Answer(*this, answer);
    }

private:
    QStringList& calls;
};

class FakeLogind : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    // The session ids it knows: by id ("auto" as well) and by process id (as a number).
    QMap<QString, QString> sessions;
    bool answers = true; // to GetSessionByPID and GetSession
    QStringList calls;
    FakeLoginSessions objects{calls};

    static QString Path(const QString& id) { return "/org/freedesktop/login1/session/" + id; }

    // Owns the name on its own connection to the system bus, so that calls go through the bus.
    bool Register(const QString& connectionName)
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SystemBus, connectionName);
        bool done = bus.registerObject("/org/freedesktop/login1", this, QDBusConnection::ExportAllSlots);
        for (const QString& id : sessions) done = done && bus.registerObject(Path(id), &objects, QDBusConnection::ExportAllSlots);
        return done && bus.registerService("org.freedesktop.login1");
    }

public slots:
    QDBusObjectPath GetSessionByPID(uint pid)
    {
        calls << "GetSessionByPID";
        return Find(QString::number(pid), "org.freedesktop.login1.NoSessionForPID");
    }
    QDBusObjectPath GetSession(const QString& id)
    {
        calls << "GetSession " + id;
        return Find(id, "org.freedesktop.login1.NoSuchSession");
    }
    // Answers at once: every call sent before it has been taken.
    void Sync() {}

private:
    QDBusObjectPath Find(const QString& key, const QString& error)
    {
        if (!answers) {
            setDelayedReply(true);
            return {};
        }
        if (sessions.contains(key)) return QDBusObjectPath(Path(sessions[key]));
        sendErrorReply(error, "no such session");
        return {};
    }
};

class FakeScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    LockAnswer answer = LockAnswer::Locks;
    QString path = "/org/freedesktop/ScreenSaver";
    QStringList calls;

    bool Register(const QString& connectionName)
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
        return bus.registerObject(path, this, QDBusConnection::ExportAllSlots) && bus.registerService("org.freedesktop.ScreenSaver");
    }

public slots:
    void Lock()
    {
        calls << "Lock " + message().path();
        Answer(*this, answer);
    }
    void Sync() {}
};
