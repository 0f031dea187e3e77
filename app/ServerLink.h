#pragma once
#include "store/SharedData.h"
#include "store/Setup.h"
#include "store/TurnLog.h"
#include "store/UserLimits.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <QStringList>
#include <atomic>
#include <memory>
#include <vector>

class QThread;
class ServerWorker;

// Where a computer's cycle stands, as it tells the server.
struct CycleReport {
    QString State = QStringLiteral("idle"); // idle, running, paused, notice
    QString Schedule, User;
    qint64 SecondsLeft = 0;
    int Turn = 0, Turns = 0, Round = 0, Rounds = 0;
    qint64 Serial = 0; // changes with every turn that starts
    bool operator==(const CycleReport&) const = default;
};

// An owner's command for this computer, given for the turn Serial.
struct ServerCommand {
    qint64 Id = 0;
    QString Command; // pause, continue, next-turn, add-minutes, stop
    int Minutes = 0;
    qint64 Serial = 0;
};

// A computer of the server as the Computers window shows it.
struct ComputerRow {
    QString Name;
    CycleReport Cycle;
    bool Offline = true;
};

// A turn of the record of turns shared by every computer.
struct SharedTurn {
    QString Computer;
    TurnRecord Turn;
};

// How a computer keeps in touch with the server; the tests and benchmark take it shorter.
struct ServerTiming {
    int HeartbeatMs = 5000; // the computer tells it is there
    int OfflineAfterMs = 15000; // a computer not heard of so long is offline
    int DeadlineMs = 5000; // for every connection and statement
    int CommandMs = 2000; // a command not taken so long is not done
    int RetryMs = 1000; // the first retry after a failed connection; then doubled up to 30 s
    // This computer's clock, which need not agree with the server's.
    std::function<qint64()> WallMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
};

// The link of one computer to a shared PostgreSQL server. Every call returns
// at once: a worker thread holds the connection, and what it learns comes
// back as signals on the thread that made the link. While the server is
// away, the computer goes on with its local files; what it owes the server
// (edits, turns, its cycle, answers) goes when it is back.
class ServerLink : public QObject {
    Q_OBJECT
public:
    ServerLink(const Setup& where, const QString& conninfo, const QString& computer,
               const ServerTiming& timing = {}, QObject* parent = nullptr);
    ~ServerLink() override; // leaves the worker to give up its connection on its own thread
    void Start();

    const QString Computer;
    bool Online() const { return IsOnline; }
    QString Problem() const { return LastProblem; } // why it is not online

    // What this computer tells the server.
    void LocalChanged(SharedKind kind); // after a save of the local file
    void TurnRecorded();                // after a turn went into the record of turns
    void Report(const CycleReport& cycle);
    void Answer(qint64 command, bool done, const QString& answer);

    // What an owner asks of it.
    void WatchComputers(bool on);
    // Sends a command to a computer; CommandAnswered tells, under the number returned, whether it was done.
    qint64 Send(const QString& computer, const QString& command, int minutes, qint64 serial);
    // The turns that ended from..to, of one computer or (empty) all; answered by TurnsAnswered.
    qint64 AskTurns(const QDateTime& from, const QDateTime& to, const QString& computer);

    // The role the connection has on the server: the owner may edit and command.
    bool IsOwner() const { return Owner; }
    // The limits as the server last gave them, read on the worker; for the cycle when SharedChanged tells of them.
    const std::vector<UserLimits>& ServerLimits() const { return Limits; }

signals:
    void OnlineChanged(bool online, const QString& problem);
    // The local file was replaced by the server's; refusal says why a save of ours was not taken.
    void SharedChanged(SharedKind kind, const QString& refusal);
    void CommandArrived(const ServerCommand& command);
    // Every other computer's turns that ended in the last two days, on this computer's clock.
    void OtherTurns(const std::vector<TurnRecord>& turns);
    void ComputersChanged(const std::vector<ComputerRow>& rows);
    void CommandAnswered(qint64 request, bool done, const QString& answer);
    void TurnsAnswered(qint64 request, const std::vector<SharedTurn>& turns, const QStringList& computers);

private:
    friend class ServerWorker;
    void Post(std::function<void(ServerWorker&)> work);
    QThread* Thread = nullptr;
    ServerWorker* Worker = nullptr;
    std::shared_ptr<std::atomic<bool>> Stopping = std::make_shared<std::atomic<bool>>(false);
    bool IsOnline = false;
    bool Owner = false;
    QString LastProblem;
    std::vector<UserLimits> Limits;
    qint64 Requests = 0;
};
