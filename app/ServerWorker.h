#pragma once
#include "app/ServerLink.h"
#include "store/ServerConnection.h"
#include "store/ServerSync.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

class QSocketNotifier;

// The connection behind a ServerLink, on the link's worker thread. It tells
// the link by posting to its thread, and never touches the link otherwise.
class ServerWorker : public QObject {
    Q_OBJECT
public:
    ServerWorker(const QString& computer, std::shared_ptr<const std::atomic<bool>> stop, const Setup& where,
                 const QString& conninfo, const ServerTiming& timing);
    ~ServerWorker() override;

    void Begin();
    void LocalChanged(SharedKind kind);
    void TurnRecorded();
    void Report(const CycleReport& cycle);
    void Answer(qint64 command, bool done, const QString& answer);
    void Watch(bool on);
    void Send(qint64 request, const QString& computer, const QString& command, int minutes, qint64 serial);
    void AskTurns(qint64 request, const QDateTime& from, const QDateTime& to, const QString& computer);

signals:
    // What the link is to learn, run on the link's thread.
    void Told(const std::function<void(ServerLink&)>& tell);

private:
    struct Outgoing {
        qint64 Request = 0;
        qint64 Deadline = 0;
        bool Taken = false;
    };
    void Connect();
    bool SetUp();
    void Lost(const QString& why);
    bool Check(const SqlResult& result); // false, and the connection given up, when the server is gone
    void Readable();
    void Beat();
    void SyncShared(SharedKind kind);
    bool Push(SharedKind kind, const QByteArray& json, qint64 base, QString* refusal, qint64* revision);
    // Replaces the local file with the server's, unless it is no longer the one with the hash expected.
    bool Pull(SharedKind kind, const QString& refusal, const QByteArray& expected);
    void SendTurns();
    void SendReport();
    void SendAnswers();
    void TakeCommands();
    void FetchOtherTurns();
    void FetchComputers();
    void CheckOutgoing();
    void CheckAnswer(qint64 id);
    template <typename F> void Tell(F f);
    QString TurnId(const TurnRecord& turn) const;
    qint64 ServerMs(qint64 localMs) const { return localMs + OffsetMs; }

    const QString Computer;
    const std::shared_ptr<const std::atomic<bool>> Stop; // the link has gone, or goes
    const Setup Where;
    const QString Conninfo;
    const ServerTiming Timing;
    ServerConnection Db;
    ServerSync Sync;
    QSocketNotifier* Notifier = nullptr;
    QTimer Retry, Heartbeat, Outstanding, ReadSoon, ComputersSoon, OthersSoon;
    int RetryMs = 0;
    qint64 OffsetMs = 0; // the server's clock less this computer's
    bool Started = false;
    bool WasOnline = false;
    bool Watching = false;
    bool WantOthers = false; // some user has limits: every computer's turns count
    bool OthersAll = true;   // every other computer's turns are fetched next, not only those of OthersChanged
    std::set<QString> OthersChanged; // computers that told of new turns since the last fetch
    std::map<QString, std::vector<TurnRecord>> Others; // the last two days' turns, by computer
    std::set<SharedKind> Dirty;
    bool TurnsDirty = true;
    std::optional<CycleReport> Cycle;
    bool CycleDirty = false;
    std::vector<std::tuple<qint64, bool, QString>> Answers;
    std::map<qint64, Outgoing> Commands; // by the server's id
};
