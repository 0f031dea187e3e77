#pragma once
#include "app/ServerLink.h"
#include "store/SharedData.h"

#include <QObject>
#include <QPointer>
#include <memory>

class CycleFiles;
class QWidget;
class ServerCycle;
class TurnCycle;
struct Setup;

// The program's link to its server, while the settings name one: it ties the
// running cycle to it, hands it the local saves, and tells the windows when
// a file was replaced from the server.
class ServerSession : public QObject {
    Q_OBJECT
public:
    ServerSession(const Setup& config, TurnCycle& cycle, CycleFiles& files, QWidget* window);
    ~ServerSession() override;

    // Links anew as the settings say now; no server set: none.
    void Restart();
    void Stop();
    ServerLink* Link() const { return TheLink.get(); }
    // After a save of a local file of that kind.
    void Saved(SharedKind kind);
    // What to tell about the connection now.
    QString StateText() const;

    // The session of the main window that widget is in, or nullptr.
    static ServerSession* Of(const QWidget* widget);

    ServerTiming Timing; // the tests take it shorter

signals:
    // The local file of that kind was replaced from the server.
    void SharedChanged(SharedKind kind);
    void StateChanged();

private:
    void Replaced(SharedKind kind, const QString& refusal);
    const Setup& Config;
    TurnCycle& Cycle;
    CycleFiles& Files;
    QWidget* const Window;
    std::unique_ptr<ServerLink> TheLink;
};
