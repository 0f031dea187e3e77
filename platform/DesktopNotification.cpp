#include "platform/DesktopNotification.h"

#include "platform/SessionBus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QStringList>
#include <QVariantMap>

namespace {
const QString Service = "org.freedesktop.Notifications";
const QString ObjectPath = "/org/freedesktop/Notifications";
}

DesktopNotification::DesktopNotification(QObject* parent)
    : DesktopNotification(SessionBusAvailable() ? QDBusConnection::sessionBus() : QDBusConnection(QString()), parent)
{
}

DesktopNotification::DesktopNotification(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus(bus)
{
}

void DesktopNotification::Send(const QString& summary, const QString& body)
{
    if (!bus.isConnected()) {
        // Answered from the event loop all the same, so that callers see one order of events.
        QMetaObject::invokeMethod(this, [this, summary, body] { emit Unanswered(summary, body); }, Qt::QueuedConnection);
        return;
    }
    // The desktop entry names the program and its icon to the service.
    const QString entry = QGuiApplication::desktopFileName();
    QVariantMap hints;
    if (!entry.isEmpty()) hints.insert("desktop-entry", entry);
    QDBusMessage call = QDBusMessage::createMethodCall(Service, ObjectPath, Service, "Notify");
    // Notify(susssasa{sv}i) -> u: the types must match exactly, or the service refuses the call.
    call << QGuiApplication::applicationName() << uint(0) << entry << summary << body << QStringList() << hints
         << int(-1);
    // The bus starts a service that is not running but can be started.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, ReplyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, summary, body](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) emit Unanswered(summary, body);
        else emit Shown(reply.value());
    });
}
