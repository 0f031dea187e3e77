#pragma once
#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

struct pg_conn;
struct PgLibrary;

using SqlValue = std::optional<QByteArray>; // nothing: NULL
using SqlRow = std::vector<SqlValue>;

struct SqlResult {
    bool Ok = false;
    QString Error;     // what went wrong, for a person
    QByteArray State;  // its SQLSTATE, when the server gave one
    std::vector<SqlRow> Rows;
    QByteArray Value(int row, int column) const; // empty for NULL or no such field
};

// One connection to the PostgreSQL server through libpq. Every call waits at
// most its deadline, so it belongs on a worker thread or a command line: a
// server that does not answer in time is given up, and the connection closed.
class ServerConnection {
public:
    explicit ServerConnection(int deadlineMs = 5000);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    bool Open(const QString& conninfo, const QString& applicationName);
    bool IsOpen() const { return Conn != nullptr; }
    void Close();
    QString Error() const { return LastError; }

    // One statement with $1... parameters as text.
    SqlResult Exec(const char* sql, const std::vector<SqlValue>& params = {});
    // Statements without parameters, in the server's one implicit transaction unless they say otherwise.
    SqlResult Script(const char* sql);
    // What arrived without being asked for: (channel, payload) of each notification.
    // Reads what the socket holds without waiting; false when the connection is gone.
    bool TakeNotifications(std::vector<std::pair<QString, QString>>& into);
    int Socket() const;
    // Notifications came in with an answer and wait to be taken.
    bool HasArrived() const { return !Waiting.empty(); }
    // Called when notifications came in with an answer, where the socket no longer shows them.
    std::function<void()> Arrived;
    int DeadlineMs;
    // Set from another thread, ends any wait within a hundredth of a second.
    const std::atomic<bool>* Cancel = nullptr;

    // Rows and values beyond these are not the server this program talks to.
    static constexpr int kMaxRows = 200000;
    static constexpr int kMaxValueBytes = 1 << 20;

    // Why a connection string cannot be used; empty when libpq takes it.
    static QString CheckConninfo(const QString& conninfo);

private:
    SqlResult Finish(bool sent);
    bool Wait(short events, qint64 deadline);
    const PgLibrary* Pq = nullptr;
    pg_conn* Conn = nullptr;
    void Collect();
    QString LastError;
    std::vector<std::pair<QString, QString>> Waiting;
};
