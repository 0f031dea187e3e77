#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QString>

// A short notice through the desktop's notification service
// (org.freedesktop.Notifications), which shows it without a tray and which
// screen readers announce. Sending never waits: Shown or Unanswered follows
// from the event loop. Unanswered means no service took the notice: there is
// no session bus, no service owns or can start the name, it failed, or it did
// not answer in time.
class DesktopNotification : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotification(QObject* parent = nullptr); // on the session bus
    DesktopNotification(const QDBusConnection& bus, QObject* parent);

    void Send(const QString& summary, const QString& body);
    // Long enough for a service that the bus starts on demand.
    int ReplyTimeoutMs = 5000;

signals:
    void Shown(uint id);
    void Unanswered(const QString& summary, const QString& body);

private:
    QDBusConnection bus;
};
