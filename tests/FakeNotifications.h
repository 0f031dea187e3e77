#pragma once
// Stands in for the desktop's notification service on a private session bus.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class FakeNotifications : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString app;
        uint replaces;
        QString icon, summary, body;
        QStringList actions;
        QVariantMap hints;
        int timeout;
    };
    enum Answer { Id, Never, Error };
    Answer answer = Id;
    QList<Call> calls;

    // Owns the service name on its own connection to the bus, so that calls go through the bus.
    bool Register(const QString& connectionName)
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
        return bus.registerObject("/org/freedesktop/Notifications", this, QDBusConnection::ExportAllSlots)
            && bus.registerService("org.freedesktop.Notifications");
    }

signals:
    void Called();

public slots:
    // Only the exact signature susssasa{sv}i is taken; the bus refuses any other.
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        calls.append({app, replaces, icon, summary, body, actions, hints, timeout});
        emit Called();
        if (answer == Never) setDelayedReply(true);
        if (answer == Error) sendErrorReply(QDBusError::Failed, "refused");
        return uint(calls.size());
    }
    QStringList GetCapabilities() { return {"body"}; }
};
