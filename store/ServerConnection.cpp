/*
 * Drives libpq's non-blocking calls and waits between them in Wait, until a deadline or Cancel.
 * Open must succeed first; Exec and Script then send a command and hand over to Finish, which
 * flushes it and reads the results. Finish and TakeNotifications both move notifications through
 * Collect into Waiting. A lost connection or a missed deadline closes Conn, while a plain SQL
 * error leaves it open for the next statement. LastError outlives Close, so later calls can still
 * tell why there is no connection.
 */
#include "store/ServerConnection.h"
#include "platform/PgLibrary.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cerrno>
#include <poll.h>

// NULL, a missing row and a missing column all come back as an empty array, so a caller can ask
// for Value(0, 0) before looking at Ok.
QByteArray SqlResult::Value(int row, int column) const
{
    if (row < 0 || row >= int(Rows.size()) || column < 0 || column >= int(Rows[row].size())) return {};
    return Rows[row][column].value_or(QByteArray());
}

ServerConnection::ServerConnection(int deadlineMs) : DeadlineMs(deadlineMs) {}

ServerConnection::~ServerConnection()
{
    Close();
}

// Notifications not yet taken are dropped too. A second call does no harm, as Conn is null after
// the first.
void ServerConnection::Close()
{
    if (Conn) Pq->finish(Conn);
    Conn = nullptr;
    Waiting.clear();
}

int ServerConnection::Socket() const
{
    return Conn ? Pq->socket(Conn) : -1;
}

// True when the socket is ready or in error, and the next libpq call finds out which; false on the
// deadline, Cancel or a failed poll. The deadline is a point on QDeadlineTimer's clock in
// milliseconds, not a duration.
bool ServerConnection::Wait(short events, qint64 deadline)
{
    for (;;) {
        const qint64 left = deadline - QDeadlineTimer::current().deadline();
        if (left <= 0 || (Cancel && *Cancel)) return false;
        // The socket is asked for each time because libpq may change it while connecting. Slices
        // of at most 10 ms let Cancel be noticed: with 25 ms left, the waits are 10, 10 and 5.
        pollfd fd{Pq->socket(Conn), events, 0};
        const int n = poll(&fd, 1, int(std::min<qint64>(left, 10)));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

// Only parses the string; no connection is made. When libpq returns neither options nor a message,
// it ran out of memory.
QString ServerConnection::CheckConninfo(const QString& conninfo)
{
    const char* why = nullptr;
    const PgLibrary* pq = LoadPgLibrary(&why);
    if (!pq) return QCoreApplication::translate("ServerConnection", "The PostgreSQL client library cannot be loaded: %1").arg(QString::fromUtf8(why));
    char* error = nullptr;
    PQconninfoOption* options = pq->conninfoParse(conninfo.toUtf8().constData(), &error);
    QString failure;
    if (!options) failure = error ? QString::fromUtf8(error).trimmed() : QStringLiteral("out of memory");
    if (error) pq->freemem(error);
    if (options) pq->conninfoFree(options);
    return failure;
}

bool ServerConnection::Open(const QString& conninfo, const QString& applicationName)
{
    Close();
    const char* why = nullptr;
    Pq = LoadPgLibrary(&why);
    if (!Pq) {
        LastError = QCoreApplication::translate("ServerConnection", "The PostgreSQL client library cannot be loaded: %1").arg(QString::fromUtf8(why));
        return false;
    }
    // One deadline for the whole attempt, however many polls it takes.
    const qint64 deadline = QDeadlineTimer::current().deadline() + DeadlineMs;
    // The connection string as libpq reads it, a URI too; the program's name for the server's views
    // of its connections unless the string gives one.
    const QByteArray info = conninfo.toUtf8(), name = applicationName.toUtf8();
    const char* const keywords[] = {"dbname", "fallback_application_name", nullptr};
    const char* const values[] = {info.constData(), name.constData(), nullptr};
    Conn = Pq->connectStartParams(keywords, values, 1);
    if (!Conn) {
        LastError = QStringLiteral("out of memory");
        return false;
    }
    if (Pq->status(Conn) == CONNECTION_BAD) {
        LastError = QString::fromUtf8(Pq->errorMessage(Conn)).trimmed();
        Close();
        return false;
    }
    for (;;) {
        const PostgresPollingStatusType s = Pq->connectPoll(Conn);
        if (s == PGRES_POLLING_OK) break;
        if (s == PGRES_POLLING_FAILED) {
            // The message belongs to Conn, so it is copied before Close frees it.
            LastError = QString::fromUtf8(Pq->errorMessage(Conn)).trimmed();
            Close();
            return false;
        }
        if (!Wait(s == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadline)) {
            LastError = QCoreApplication::translate("ServerConnection", "The server did not answer in time.");
            Close();
            return false;
        }
    }
    // From here on a send may leave bytes behind, which the flush loop in Finish sends on. On a
    // blocking connection that send could hold the caller past the deadline.
    Pq->setNonblocking(Conn, 1);
    LastError.clear();
    return true;
}

SqlResult ServerConnection::Exec(const char* sql, const std::vector<SqlValue>& params)
{
    if (!Conn) return {false, LastError.isEmpty() ? QStringLiteral("not connected") : LastError, {}, {}};
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const SqlValue& p : params) {
        // A null pointer is sent as NULL; an empty QByteArray still gives a pointer, so it arrives
        // as empty text. The pointers are borrowed from params and need to hold only until the
        // send call returns.
        values.push_back(p ? p->constData() : nullptr);
        lengths.push_back(p ? int(p->size()) : 0);
    }
    const bool sent = Pq->sendQueryParams(Conn, sql, int(params.size()), nullptr, values.data(), lengths.data(), nullptr, 0);
    return Finish(sent);
}

SqlResult ServerConnection::Script(const char* sql)
{
    if (!Conn) return {false, LastError.isEmpty() ? QStringLiteral("not connected") : LastError, {}, {}};
    return Finish(Pq->sendQuery(Conn, sql));
}

SqlResult ServerConnection::Finish(bool sent)
{
    SqlResult result;
    const qint64 deadline = QDeadlineTimer::current().deadline() + DeadlineMs;
    const auto lost = [&](const QString& why) {
        result = {false, why, {}, {}};
        LastError = why;
        Close();
        return result;
    };
    if (!sent) return lost(QString::fromUtf8(Pq->errorMessage(Conn)).trimmed());
    for (;;) {
        // Gives 1 while bytes remain. Input is read in the meantime because a server stuck sending
        // its own output may stop reading, and both sides would then wait for each other.
        const int f = Pq->flush(Conn);
        if (f == 0) break;
        if (f < 0 || !Wait(POLLOUT | POLLIN, deadline)) return lost(QCoreApplication::translate("ServerConnection", "The server did not answer in time."));
        if (!Pq->consumeInput(Conn)) return lost(QString::fromUtf8(Pq->errorMessage(Conn)).trimmed());
    }
    bool failed = false;
    // Goes on until getResult gives null, even after a failure, since libpq takes no new command
    // before that.
    for (;;) {
        while (Pq->isBusy(Conn)) {
            if (!Wait(POLLIN, deadline)) return lost(QCoreApplication::translate("ServerConnection", "The server did not answer in time."));
            if (!Pq->consumeInput(Conn)) return lost(QString::fromUtf8(Pq->errorMessage(Conn)).trimmed());
        }
        PGresult* r = Pq->getResult(Conn);
        if (!r) break;
        const ExecStatusType s = Pq->resultStatus(r);
        if (failed) {
            // Only the first failure of a script counts; the rest is its aftermath.
        } else if (s == PGRES_TUPLES_OK || s == PGRES_COMMAND_OK || s == PGRES_EMPTY_QUERY) {
            result.Ok = true;
            // Each success replaces the rows of the one before, so a script returns those of its
            // last statement.
            result.Rows.clear();
            const int rows = Pq->ntuples(r), fields = Pq->nfields(r);
            if (rows > kMaxRows) {
                result = {false, QStringLiteral("the server sent more rows than expected"), {}, {}};
                failed = true;
            } else {
                result.Rows.reserve(size_t(rows));
                for (int i = 0; i < rows && !failed; ++i) {
                    SqlRow row;
                    for (int j = 0; j < fields; ++j) {
                        if (Pq->getisnull(r, i, j)) {
                            row.emplace_back(std::nullopt);
                            continue;
                        }
                        const int length = Pq->getlength(r, i, j);
                        if (length > kMaxValueBytes) {
                            result = {false, QStringLiteral("the server sent a longer value than expected"), {}, {}};
                            failed = true;
                            break;
                        }
                        row.emplace_back(QByteArray(Pq->getvalue(r, i, j), length));
                    }
                    result.Rows.push_back(std::move(row));
                }
            }
        } else {
            const char* state = Pq->resultErrorField(r, PG_DIAG_SQLSTATE);
            const char* primary = Pq->resultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
            result = {false, QString::fromUtf8(primary ? primary : Pq->resultErrorMessage(r)).trimmed(), state ? QByteArray(state) : QByteArray(), {}};
            failed = true;
        }
        Pq->clear(r);
    }
    Collect();
    if (!Waiting.empty() && Arrived) Arrived();
    // A connection that died along with the last result turns even a success into a failure. An
    // error already in the result is preferred to libpq's message.
    if (Pq->status(Conn) == CONNECTION_BAD) {
        const QString why = result.Error.isEmpty() ? QString::fromUtf8(Pq->errorMessage(Conn)).trimmed() : result.Error;
        lost(why);
        result.Ok = false;
    }
    return result;
}

bool ServerConnection::TakeNotifications(std::vector<std::pair<QString, QString>>& into)
{
    if (!Conn) return false;
    if (!Pq->consumeInput(Conn) || Pq->status(Conn) == CONNECTION_BAD) {
        LastError = QString::fromUtf8(Pq->errorMessage(Conn)).trimmed();
        Close();
        return false;
    }
    Collect();
    into.insert(into.end(), Waiting.begin(), Waiting.end());
    Waiting.clear();
    return true;
}

void ServerConnection::Collect()
{
    while (PGnotify* n = Pq->notifies(Conn)) {
        // Past 10000 waiting, further ones are dropped but still fetched and freed, so libpq's own
        // queue empties.
        if (Waiting.size() < 10000)
            Waiting.emplace_back(QString::fromUtf8(n->relname).left(64), QString::fromUtf8(n->extra).left(256));
        Pq->freemem(n);
    }
}
