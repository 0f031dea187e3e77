/*
 * Keeps one connection to a PostgreSQL server and carries the shared files, the turns, the cycle's
 * state and the commands over it. Connect opens it; SetUp checks the server, starts listening and
 * sends what is owed; from then on the socket notifier and the timers drive the work. Failures of
 * the connection end in Lost, which closes it and sets the next try. Unsent work is kept in
 * memory, or found again from the turn log and server.sync, and goes out at the next SetUp. A
 * statement can end the connection, so Db.IsOpen() is asked again between steps. Results go to the
 * ServerLink through Tell.
 */
#include "app/ServerWorker.h"
#include "store/SharedRows.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include "store/UserLimits.h"
#include <algorithm>
#include <cstdio>

namespace {

// Milliseconds of a steady clock, used for the deadlines of commands: setting the system time
// neither shortens nor prolongs them.
qint64 NowMs()
{
    return QDeadlineTimer::current().deadline();
}

QByteArray Number(qint64 n)
{
    return QByteArray::number(n);
}

// Never fails: a number outside the range is moved to its nearer end, and text that is no number
// gives low. With 0 to 60, "75" gives 60 and an empty text gives 0.
qint64 ToInt(const QByteArray& text, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? std::clamp(n, low, high) : low;
}

// The limit counts UTF-16 units after decoding, not bytes, so the cut does not fall inside a UTF-8
// sequence.
QString Text(const QByteArray& bytes, int max)
{
    return QString::fromUtf8(bytes).left(max);
}

// Reads eight columns from first on, in the order started, ended, schedule, user, planned, used,
// added, ended how; a SELECT that feeds it must keep that order. The offset is the server's clock
// minus this one's, so taking it off gives local time: with 5000, a server time of 905000 becomes
// 900000.
TurnRecord RecordFrom(const SqlResult& r, int row, int first, qint64 offsetMs, int utcOffset)
{
    TurnRecord t;
    t.Start = QDateTime::fromMSecsSinceEpoch(ToInt(r.Value(row, first), 0, 253402300799000) - offsetMs, Qt::OffsetFromUTC, utcOffset);
    t.End = QDateTime::fromMSecsSinceEpoch(ToInt(r.Value(row, first + 1), 0, 253402300799000) - offsetMs, Qt::OffsetFromUTC, utcOffset);
    t.Schedule = Text(r.Value(row, first + 2), 100);
    t.User = Text(r.Value(row, first + 3), 255);
    t.Planned = ToInt(r.Value(row, first + 4), 0, kMaxTurnMinutes);
    t.Used = ToInt(r.Value(row, first + 5), 0, kMaxTurnMinutes);
    t.Added = ToInt(r.Value(row, first + 6), 0, kMaxTurnMinutes);
    t.Ended = Text(r.Value(row, first + 7), 20);
    return t;
}

}

// Only prepares the timers and their connections; nothing runs before Begin. The timers are
// children of the worker, so they go along if it is moved to another thread.
ServerWorker::ServerWorker(const QString& computer, std::shared_ptr<const std::atomic<bool>> stop, const Setup& where,
                           const QString& conninfo, const ServerTiming& timing)
    : Computer(computer), Stop(std::move(stop)), Where(where), Conninfo(conninfo), Timing(timing), Db(timing.DeadlineMs),
      Retry(this), Heartbeat(this), Outstanding(this), ReadSoon(this), ComputersSoon(this), OthersSoon(this)
{
    Db.Cancel = Stop.get();
    // Notifications that came with an answer wait in libpq, where the socket no longer shows them.
    Db.Arrived = [this] {
        // Put off to the event loop by a timer of zero length, because this can be called in the
        // middle of a statement, where reading on would nest a second one.
        if (!ReadSoon.isActive()) ReadSoon.start();
    };
    Retry.setSingleShot(true);
    connect(&Retry, &QTimer::timeout, this, &ServerWorker::Connect);
    Heartbeat.setInterval(timing.HeartbeatMs);
    connect(&Heartbeat, &QTimer::timeout, this, &ServerWorker::Beat);
    // Sets how late a passed deadline is noticed, about 50 ms. The timer runs only while commands
    // wait for an answer.
    Outstanding.setInterval(50);
    connect(&Outstanding, &QTimer::timeout, this, &ServerWorker::CheckOutgoing);
    // Many changes in a moment are fetched once.
    ReadSoon.setSingleShot(true);
    ReadSoon.setInterval(0);
    connect(&ReadSoon, &QTimer::timeout, this, &ServerWorker::Readable);
    ComputersSoon.setSingleShot(true);
    ComputersSoon.setInterval(50);
    connect(&ComputersSoon, &QTimer::timeout, this, &ServerWorker::FetchComputers);
    OthersSoon.setSingleShot(true);
    OthersSoon.setInterval(200);
    connect(&OthersSoon, &QTimer::timeout, this, &ServerWorker::FetchOtherTurns);
}

ServerWorker::~ServerWorker()
{
    // Deleted by hand, before the members go: as a child it would last until after Db is
    // destroyed, and would still watch its socket.
    delete Notifier;
}

// The function may run after the caller has returned, so it must hold its data by value, and
// std::function needs it to be copyable.
template <typename F>
void ServerWorker::Tell(F f)
{
    // Through a signal, so that what is told to a link that has gone meanwhile is dropped.
    emit Told(std::function<void(ServerLink&)>(std::move(f)));
}

// Until this has run, LocalChanged does nothing. The first try to connect is made at once, and
// later ones come from the Retry timer.
void ServerWorker::Begin()
{
    for (const SharedKind k : kSharedKinds) Dirty.insert(k);
    Started = true;
    RetryMs = Timing.RetryMs;
    Connect();
}

// Called by Begin and by the Retry timer. It does nothing if a connection is open or the worker is
// to stop.
void ServerWorker::Connect()
{
    if (Db.IsOpen() || *Stop) return;
    if (!Db.Open(Conninfo, QStringLiteral("Rotapass 97 (%1)").arg(Computer))) {
        Lost(Db.Error());
        return;
    }
    // The wait is reset only after the whole setup: a server that accepts the connection but fails
    // a check is still asked at growing intervals.
    if (SetUp()) RetryMs = Timing.RetryMs; // else it was given up, and a retry set
}

// Runs once for each new connection: first the checks, any of which can give it up, then the
// listening, then the word that it is online, then the work that is owed. False means that the
// connection is closed again.
bool ServerWorker::SetUp()
{
    const auto fail = [this](const QString& why) {
        Lost(why);
        return false;
    };
    // A statement refused while setting up leaves the connection of no use.
    const auto need = [&](const SqlResult& r) { return Check(r) || (Db.IsOpen() && fail(r.Error)); };
    if (!need(Db.Exec("SET TimeZone = 'UTC'"))) return false;
    // to_regclass gives NULL for a table that does not exist, where reading the table would be
    // refused and show a bare SQL error in place of the advice below.
    const SqlResult version = Db.Exec("SELECT to_regclass('rotapass.schema_version') IS NOT NULL");
    if (!need(version)) return false;
    if (version.Value(0, 0) != "t") return fail(QCoreApplication::translate("ServerLink", "The server holds no data of Rotapass 97 yet: run rotapass --init-server on it first."));
    const SqlResult v = Db.Exec("SELECT max(version) FROM rotapass.schema_version");
    if (!need(v)) return false;
    // Exactly 1 is accepted, neither older nor newer. A table without rows has no maximum, which
    // is read as 0 and refused too.
    if (ToInt(v.Value(0, 0), 0, 1000000) != 1)
        return fail(QCoreApplication::translate("ServerLink", "The server's data is of another version of Rotapass 97 (schema %1).").arg(Text(v.Value(0, 0), 10)));

    // The agreements in server.sync are with this server, however the connection string names it.
    const SqlResult id = Db.Exec("SELECT id FROM rotapass.server ORDER BY made LIMIT 1");
    if (!need(id)) return false;
    if (id.Value(0, 0).size() != 36) return fail(QCoreApplication::translate("ServerLink", "The server's data is of another version of Rotapass 97 (schema %1).").arg(1));
    const QByteArray server = ServerSync::HashOf(id.Value(0, 0));
    // On connecting again to the same server the agreements in memory go on; another id has them
    // read for that server, so that revisions of two servers are never compared.
    if (Sync.Server != server) Sync = ServerSync::Read(Where.StateFolder + "/server.sync", server);

    const SqlResult who = Db.Exec("SELECT pg_has_role('rotapass_owner', 'MEMBER')");
    if (!need(who)) return false;
    const bool owner = who.Value(0, 0) == "t";
    Tell([owner](ServerLink& l) { l.Owner = owner; });

    // A name that is already registered stays as it is, so the next question shows whether it is
    // held by this login or another. A member of the owner role may go on in both cases.
    const SqlResult reg = Db.Exec("INSERT INTO rotapass.computers (name) VALUES ($1) ON CONFLICT DO NOTHING", {Computer.toUtf8()});
    if (!need(reg)) return false;
    const SqlResult mine = Db.Exec("SELECT login = session_user FROM rotapass.computers WHERE name = $1", {Computer.toUtf8()});
    if (!need(mine)) return false;
    if (mine.Value(0, 0) != "t" && !owner)
        return fail(QCoreApplication::translate("ServerLink", "The computer name %1 belongs to another login on the server.").arg(Computer));

    // The server's clock, against this computer's, halfway through the question.
    const qint64 before = Timing.WallMs();
    const SqlResult clock = Db.Exec("SELECT (extract(epoch FROM clock_timestamp()) * 1000)::bigint");
    if (!need(clock)) return false;
    const qint64 after = Timing.WallMs();
    // With 1000 before, 1200 after and 6100 from the server, the offset is 6100 - 1100 = 5000: the
    // server is five seconds ahead. The error is at most about half the time the question took.
    OffsetMs = ToInt(clock.Value(0, 0), 0, 253402300799000) - (before + after) / 2;

    // Listening starts before anything is fetched: a change made in between then arrives as a
    // notification, where in the other order it would be missed.
    if (!need(Db.Exec("LISTEN rotapass_shared")) || !need(Db.Exec("LISTEN rotapass_commands"))
        || !need(Db.Exec("LISTEN rotapass_turns")) || !need(Db.Exec("LISTEN rotapass_answers")))
        return false;
    if (Watching && !need(Db.Exec("LISTEN rotapass_cycles"))) return false;

    // Each connection has its own socket, so the notifier is made anew.
    delete Notifier;
    Notifier = new QSocketNotifier(Db.Socket(), QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &ServerWorker::Readable);
    Heartbeat.start();
    WasOnline = true;
    Tell([](ServerLink& l) {
        l.IsOnline = true;
        l.LastProblem.clear();
        emit l.OnlineChanged(true, {});
    });

    // What is owed since the last time, each step giving up if the server goes meanwhile.
    Dirty.clear();
    for (const SharedKind k : kSharedKinds) {
        if (!Db.IsOpen()) return false;
        SyncShared(k);
    }
    if (Db.IsOpen()) SendTurns();
    if (Db.IsOpen()) SendReport();
    if (Db.IsOpen()) SendAnswers();
    if (Db.IsOpen()) TakeCommands();
    OthersAll = true; // what was told while away is not known
    if (Db.IsOpen()) FetchOtherTurns();
    if (Db.IsOpen() && Watching) FetchComputers();
    return Db.IsOpen();
}

// False covers two cases: the connection is gone and Lost has run, or the statement was refused
// and the connection goes on. A caller to whom the difference matters asks Db.IsOpen().
bool ServerWorker::Check(const SqlResult& result)
{
    if (result.Ok) return true;
    if (!Db.IsOpen()) Lost(result.Error);
    else std::fprintf(stderr, "Rotapass 97: the server refused a statement: %s\n", qPrintable(result.Error));
    return false;
}

// Also called with the connection still open, when SetUp finds the server unfit. After it no
// command is outstanding, and unless the worker is stopping, a retry is set.
void ServerWorker::Lost(const QString& why)
{
    delete Notifier;
    Notifier = nullptr;
    Heartbeat.stop();
    Db.Close();
    // When stopping, nothing is told and no retry is set.
    if (*Stop) return;
    WasOnline = false;
    Tell([why](ServerLink& l) {
        // Retries that fail for the same reason again and again are told once.
        const bool changed = l.IsOnline || l.LastProblem != why;
        l.IsOnline = false;
        l.LastProblem = why;
        if (changed) emit l.OnlineChanged(false, why);
    });
    // A command sent but not answered may yet be carried out in its two seconds: the owner is told so, not "not done".
    for (const auto& [id, out] : Commands) {
        // Copied out of the map, which is cleared below, perhaps before the function runs.
        const qint64 request = out.Request;
        Tell([request](ServerLink& l) {
            emit l.CommandAnswered(request, false,
                                   QCoreApplication::translate("ServerLink", "The server cannot be reached: whether the computer carried out the command is not known."));
        });
    }
    Commands.clear();
    Outstanding.stop();
    Retry.start(RetryMs);
    // Doubled after the timer has taken the present value, up to 30 seconds: from 1000 the waits
    // are 1, 2, 4, 8, 16, 30 and again 30 seconds.
    RetryMs = std::min(RetryMs * 2, 30000);
}

// Runs when the socket has data, and from ReadSoon, which also serves the kinds that Pull has put
// back into Dirty. Files and commands are only noted in the loop and handled once after it,
// however many notifications named them.
void ServerWorker::Readable()
{
    if (!Db.IsOpen()) return;
    std::vector<std::pair<QString, QString>> told;
    if (!Db.TakeNotifications(told)) {
        Lost(Db.Error());
        return;
    }
    bool commands = false;
    for (const auto& [channel, payload] : told) {
        if (channel == QLatin1String("rotapass_shared")) {
            if (const auto kind = SharedData::KindNamed(payload)) Dirty.insert(*kind);
        } else if (channel == QLatin1String("rotapass_commands")) {
            commands = commands || payload == Computer;
        } else if (channel == QLatin1String("rotapass_answers")) {
            bool ok = false;
            const qint64 id = payload.toLongLong(&ok);
            // If this loses the connection, Lost empties Commands, and the answers further on in
            // the list are passed over.
            if (ok && Commands.count(id)) CheckAnswer(id);
        } else if (channel == QLatin1String("rotapass_cycles")) {
            if (Watching && !ComputersSoon.isActive()) ComputersSoon.start();
        } else if (channel == QLatin1String("rotapass_turns")) {
            if (WantOthers && payload != Computer) {
                OthersChanged.insert(payload);
                // Not started again while it runs: a steady stream of notices would otherwise put
                // the fetch off without end.
                if (!OthersSoon.isActive()) OthersSoon.start();
            }
        }
    }
    if (commands && Db.IsOpen()) TakeCommands();
    // Taken out before the loop, so that a kind put back by SyncShared waits for the next round
    // and does not change the set being walked. Kinds left over when the connection goes are
    // covered by SetUp, which looks at them all.
    const std::set<SharedKind> dirty = std::exchange(Dirty, {});
    for (const SharedKind k : dirty)
        if (Db.IsOpen()) SyncShared(k);
}

// Shows the others that this computer is alive, and finds a dead connection even when nothing else
// is sent. While a report is owed the update is left out, since SendReport sets seen as well.
void ServerWorker::Beat()
{
    if (!Db.IsOpen()) return;
    if (Cycle && !CycleDirty) {
        Check(Db.Exec("UPDATE rotapass.cycles SET seen = now() WHERE computer = $1", {Computer.toUtf8()}));
    } else if (!Check(Db.Exec("SELECT 1"))) {
        return;
    }
    if (Db.IsOpen() && CycleDirty) SendReport();
    // Needed besides the notifications: a computer that falls silent sends none, and only the age
    // of its last sign shows it as offline.
    if (Db.IsOpen() && Watching) FetchComputers();
}

void ServerWorker::LocalChanged(SharedKind kind)
{
    if (!Started) return;
    if (!Db.IsOpen()) return; // looked at again on connecting
    SyncShared(kind);
}

// Compares the file and the server's revision with what was last agreed. Say revision 7 was
// agreed: with the file unchanged, a server at 7 needs nothing and one at 9 is pulled. A changed
// file is pushed on base 7; if that does not succeed, the server's file replaces it and the reason
// is told.
void ServerWorker::SyncShared(SharedKind kind)
{
    const std::optional<QByteArray> local = SharedData::ReadLocal(Where, kind);
    if (!local) {
        std::fprintf(stderr, "Rotapass 97: the %s file cannot be read; it is not shared now.\n", SharedData::KindName(kind));
        return;
    }
    const SqlResult rev = Db.Exec("SELECT revision FROM rotapass.revisions WHERE kind = $1", {QByteArray(SharedData::KindName(kind))});
    if (!Check(rev)) return;
    const qint64 serverRevision = ToInt(rev.Value(0, 0), 0, Q_INT64_C(1) << 62);
    const QByteArray hash = ServerSync::HashOf(*local);
    const auto agreed = Sync.Kinds.find(kind);
    const auto push = [&](qint64 base) {
        const std::optional<QByteArray> json = SharedData::ToJson(kind, *local);
        QString refusal;
        qint64 revision = 0;
        if (json && Push(kind, *json, base, &refusal, &revision)) {
            Sync.Kinds[kind] = {revision, hash};
            Sync.Write(Where.StateFolder + "/server.sync");
        } else if (Db.IsOpen()) {
            // Only while connected: a push that was cut off leaves the file and the agreement as
            // they were, and the next SetUp tries it again.
            Pull(kind, refusal.isEmpty() ? SharedData::ChangedElsewhere(kind) : refusal, hash);
        }
    };
    if (agreed == Sync.Kinds.end()) {
        // The first time with this server: an empty one takes this computer's files, else the server's go.
        if (serverRevision == 0) push(0);
        else Pull(kind, {}, hash);
    } else if (agreed->second.Hash == hash) {
        if (serverRevision != agreed->second.Revision) Pull(kind, {}, hash);
    } else {
        push(agreed->second.Revision);
    }
    // The file is read again here, since Pull may have replaced it above.
    if (kind == SharedKind::Limits) {
        // Only a computer whose users have limits needs to know the others' turns.
        const bool want = !LimitsFile::Parse(SharedData::ReadLocal(Where, kind).value_or(QByteArray())).empty();
        if (want && !WantOthers) {
            // While the turns were not wanted, Readable passed over the notices about them, so all
            // must be fetched and not just the changes.
            OthersAll = true;
            OthersSoon.start();
        }
        WantOthers = want;
    }
}

// Save gives no SqlResult for Check to look at, so a lost connection is looked for afterwards. The
// caller then tells a refusal from a loss by Db.IsOpen().
bool ServerWorker::Push(SharedKind kind, const QByteArray& json, qint64 base, QString* refusal, qint64* revision)
{
    const bool saved = SharedRows::Save(Db, kind, json, base, Computer, revision, refusal);
    if (!Db.IsOpen()) Lost(Db.Error());
    return saved;
}

// Replaces the local file with the server's, but only if it still has the hash the caller saw,
// given as expected. False means that no new agreement was made.
bool ServerWorker::Pull(SharedKind kind, const QString& refusal, const QByteArray& expected)
{
    const SqlResult r = Db.Exec(SharedRows::SelectOf(kind));
    if (!Check(r)) return false;
    QString why;
    const std::optional<QByteArray> local = SharedData::FromJson(kind, r.Value(0, 1), &why);
    if (!local) {
        std::fprintf(stderr, "Rotapass 97: the server's %s are not taken: %s.\n", SharedData::KindName(kind), qPrintable(why));
        return false;
    }
    const std::optional<QByteArray> old = SharedData::ReadLocal(Where, kind);
    if (!old || ServerSync::HashOf(*old) != expected) {
        // Saved here meanwhile: looked at again, so that the save goes to the server, or is refused and told.
        Dirty.insert(kind);
        // Readable then takes the kind out of Dirty, even if no notification has come.
        ReadSoon.start();
        return false;
    }
    if (old != local && !SharedData::WriteLocal(Where, kind, *local)) {
        std::fprintf(stderr, "Rotapass 97: the %s file cannot be written.\n", SharedData::KindName(kind));
        return false;
    }
    // Recorded only once the file is in place. In the other order, a failed write would leave the
    // old file looking like a local change on top of the new revision, and the next push would put
    // it over the server's.
    Sync.Kinds[kind] = {ToInt(r.Value(0, 0), 0, Q_INT64_C(1) << 62), ServerSync::HashOf(*local)};
    Sync.Write(Where.StateFolder + "/server.sync");
    // The same content needs no word to the windows, but a refusal is told even then.
    if (old == local && refusal.isEmpty()) return true;
    std::vector<UserLimits> limits = kind == SharedKind::Limits ? LimitsFile::Parse(*local) : std::vector<UserLimits>();
    Tell([kind, refusal, limits = std::move(limits)](ServerLink& l) {
        // Set before the signal, so that whoever handles it finds the new limits already there.
        if (kind == SharedKind::Limits) l.Limits = limits;
        emit l.SharedChanged(kind, refusal);
    });
    return true;
}

// The same turn from the same computer gives the same id each time, which lets the server drop
// repeats, while equal records of two computers stay apart. A change to the text hashed here would
// make turns already sent count as new.
QString ServerWorker::TurnId(const TurnRecord& turn) const
{
    return QString::fromLatin1(ServerSync::HashOf(Computer.toUtf8() + '\n' + FormatTurnRecord(turn)));
}

// The turn is not passed along: SendTurns reads it from the log, so it must be written there
// first. Without a connection it waits in the log for the next SetUp.
void ServerWorker::TurnRecorded()
{
    TurnsDirty = true;
    if (Db.IsOpen()) SendTurns();
}

void ServerWorker::SendTurns()
{
    const std::vector<TurnRecord> all = ReadTurnLog(Where.TurnLogFile());
    // If the mark is empty or no longer in the log, everything is sent from the start, and the ids
    // keep the server from storing a turn twice. With the mark at index 2 of 1203 turns, 1200 go
    // out in batches of 500, 500 and 200.
    size_t from = 0;
    if (!Sync.LastTurn.isEmpty()) {
        for (size_t i = all.size(); i-- > 0;)
            if (ServerSync::HashOf(FormatTurnRecord(all[i])) == Sync.LastTurn) {
                from = i + 1;
                break;
            }
    }
    const auto row = [this](const TurnRecord& t) {
        const qint64 start = ServerMs(t.Start.toMSecsSinceEpoch());
        // The end is never before the start, even if the clock was set back during the turn: 10:00
        // to 09:58 is sent as 10:00 to 10:00.
        const qint64 end = std::max(start, ServerMs(t.End.toMSecsSinceEpoch()));
        // JSON numbers are doubles here, which hold whole milliseconds exactly up to 2^53, far
        // beyond these times.
        return QJsonObject{{"id", TurnId(t)}, {"started", double(start)}, {"ended", double(end)},
                           {"schedule", t.Schedule.left(100)}, {"user_name", t.User.left(255)},
                           {"planned", double(t.Planned)}, {"used", double(t.Used)}, {"added", double(t.Added)},
                           {"ended_how", t.Ended.left(20)}, {"clock_offset_ms", double(OffsetMs)}};
    };
    static const char* const insert =
        "INSERT INTO rotapass.turns (id, computer, started, ended, schedule, user_name, planned, used, added, ended_how, clock_offset_ms) "
        "SELECT t.id, $1, to_timestamp(t.started / 1000.0), to_timestamp(t.ended / 1000.0), t.schedule, t.user_name, "
        "t.planned, t.used, t.added, t.ended_how, t.clock_offset_ms "
        "FROM jsonb_to_recordset($2::jsonb) AS t(id text, started bigint, ended bigint, schedule text, user_name text, "
        "planned int, used int, added int, ended_how text, clock_offset_ms bigint) ON CONFLICT (id) DO NOTHING";
    for (size_t at = from; at < all.size();) {
        const size_t end = std::min(all.size(), at + 500);
        QJsonArray batch;
        for (size_t i = at; i < end; ++i) batch.append(row(all[i]));
        // A batch is a single statement, so one bad turn makes the server refuse all of it.
        const SqlResult r = Db.Exec(insert, {Computer.toUtf8(), QJsonDocument(batch).toJson(QJsonDocument::Compact)});
        if (!r.Ok && !Db.IsOpen()) {
            Lost(r.Error);
            // The mark stays at the last finished batch. Turns of this one that did arrive are
            // sent again later and dropped by their id.
            return;
        }
        if (!r.Ok) {
            // One turn the server will not take must not hold back the others: each alone, the refused one left out.
            for (size_t i = at; i < end; ++i) {
                const SqlResult one = Db.Exec(insert, {Computer.toUtf8(), QJsonDocument(QJsonArray{row(all[i])}).toJson(QJsonDocument::Compact)});
                if (!one.Ok && !Db.IsOpen()) {
                    Lost(one.Error);
                    return;
                }
                if (!one.Ok) std::fprintf(stderr, "Rotapass 97: the server refused a turn: %s\n", qPrintable(one.Error));
            }
        }
        // By the turn alone: a computer that is renamed goes on after it, not from the start.
        Sync.LastTurn = ServerSync::HashOf(FormatTurnRecord(all[end - 1]));
        // Written after each batch, so that a break costs at most one batch sent twice. A turn
        // refused alone lies before the mark as well and is not tried again.
        Sync.Write(Where.StateFolder + "/server.sync");
        at = end;
    }
    TurnsDirty = false;
}

// Only the newest state is kept: what changed while there was no connection is replaced, not
// queued.
void ServerWorker::Report(const CycleReport& cycle)
{
    if (Cycle == cycle) return;
    Cycle = cycle;
    CycleDirty = true;
    if (Db.IsOpen()) SendReport();
}

// Keeps one row for each computer. The times come from the server's clock, and seconds_left holds
// as of updated, from where FetchComputers counts down.
void ServerWorker::SendReport()
{
    if (!Cycle) return;
    const CycleReport& c = *Cycle;
    const SqlResult r = Db.Exec(
        "INSERT INTO rotapass.cycles (computer, state, schedule, user_name, seconds_left, turn, turns, round, rounds, turn_serial, updated, seen) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, now(), now()) ON CONFLICT (computer) DO UPDATE SET "
        "state = EXCLUDED.state, schedule = EXCLUDED.schedule, user_name = EXCLUDED.user_name, seconds_left = EXCLUDED.seconds_left, "
        "turn = EXCLUDED.turn, turns = EXCLUDED.turns, round = EXCLUDED.round, rounds = EXCLUDED.rounds, "
        "turn_serial = EXCLUDED.turn_serial, updated = now(), seen = now()",
        {Computer.toUtf8(), c.State.toUtf8(), c.Schedule.left(100).toUtf8(), c.User.left(255).toUtf8(),
         Number(std::clamp<qint64>(c.SecondsLeft, 0, 60000000)), Number(std::clamp(c.Turn, 0, 100)),
         Number(std::clamp(c.Turns, 0, 100)), Number(std::clamp(c.Round, 0, 65535)), Number(std::clamp(c.Rounds, 0, 65535)),
         Number(c.Serial)});
    // After a refusal the report stays owed, and Beat sends it again.
    if (Check(r)) CycleDirty = false;
}

void ServerWorker::Answer(qint64 command, bool done, const QString& answer)
{
    Answers.emplace_back(command, done, answer.left(200));
    if (Db.IsOpen()) SendAnswers();
}

// Sends the oldest first and removes each only after the server has replied, so an answer cut off
// by a lost connection is sent again. One that is refused is dropped, or it would block those
// behind it.
void ServerWorker::SendAnswers()
{
    while (!Answers.empty() && Db.IsOpen()) {
        const auto& [id, done, answer] = Answers.front();
        // The condition on the state keeps a late answer from changing a command that is no longer
        // taken.
        const SqlResult r = Db.Exec("UPDATE rotapass.commands SET state = $2, answer = $3, answered = now() WHERE id = $1 AND state = 'taken'",
                                    {Number(id), QByteArray(done ? "done" : "refused"), answer.toUtf8()});
        if (!r.Ok && !Db.IsOpen()) {
            Lost(r.Error);
            return;
        }
        // Comes last, since id, done and answer refer into this element.
        Answers.erase(Answers.begin());
    }
}

void ServerWorker::TakeCommands()
{
    const QByteArray me = Computer.toUtf8();
    // A command that waited longer than its sender does is not taken up late.
    const QByteArray stale = Number(Timing.CommandMs);
    if (!Check(Db.Exec("UPDATE rotapass.commands SET state = 'expired', answered = now() WHERE computer = $1 AND state = 'pending' "
                       "AND issued < now() - make_interval(secs => $2::int / 1000.0)", {me, stale})))
        return;
    // Marks and reads in one statement, so a command is not handed out twice. The stale ones must
    // have expired before this, or they would be taken too.
    const SqlResult r = Db.Exec("UPDATE rotapass.commands SET state = 'taken' WHERE computer = $1 AND state = 'pending' "
                                "RETURNING id, command, minutes, turn_serial", {me});
    if (!Check(r)) return;
    std::vector<ServerCommand> taken;
    for (int i = 0; i < int(r.Rows.size()); ++i)
        taken.push_back({ToInt(r.Value(i, 0), 0, Q_INT64_C(1) << 62), Text(r.Value(i, 1), 20), int(ToInt(r.Value(i, 2), 0, 60)),
                         ToInt(r.Value(i, 3), Q_INT64_C(-1) << 62, Q_INT64_C(1) << 62)});
    // RETURNING promises no order; by id, the commands arrive in a fixed one.
    std::sort(taken.begin(), taken.end(), [](const ServerCommand& a, const ServerCommand& b) { return a.Id < b.Id; });
    for (const ServerCommand& c : taken) Tell([c](ServerLink& l) { emit l.CommandArrived(c); });
}

void ServerWorker::FetchOtherTurns()
{
    if (!Db.IsOpen() || !WantOthers) return;
    // The same number stands in both SQL texts below and must be changed with them.
    constexpr int kMostOthers = 20000;
    // With more than 1000 names, the full question is asked in place of sending the long list.
    const bool all = OthersAll || OthersChanged.size() > 1000;
    if (!all && OthersChanged.empty()) return;
    // The newest first: beyond the limit, the oldest are left out. After a connection or a change of the
    // limits every computer's turns, else only the turns of the computers that told of new ones.
    static const char* const columns =
        "SELECT computer, (extract(epoch FROM started) * 1000)::bigint, (extract(epoch FROM ended) * 1000)::bigint, schedule, user_name, "
        "planned, used, added, ended_how FROM rotapass.turns WHERE computer <> $1 AND ended >= now() - interval '2 days' ";
    QJsonArray changed;
    for (const QString& name : OthersChanged) changed.append(name);
    const SqlResult r = all ? Db.Exec(QByteArray(columns).append("ORDER BY ended DESC LIMIT 20000").constData(), {Computer.toUtf8()})
                            : Db.Exec(QByteArray(columns).append("AND computer IN (SELECT jsonb_array_elements_text($2::jsonb)) "
                                                                 "ORDER BY ended DESC LIMIT 20000").constData(),
                                      {Computer.toUtf8(), QJsonDocument(changed).toJson(QJsonDocument::Compact)});
    if (!Check(r)) return;
    // Cleared only after the answer has come: a refused question leaves the old turns and the list
    // of changes for the next time. The old entries must go before the rows are added, or turns
    // would appear twice.
    if (all) Others.clear();
    for (const QString& name : OthersChanged) Others.erase(name);
    OthersAll = false;
    OthersChanged.clear();
    const int utcOffset = QDateTime::currentDateTime().offsetFromUtc();
    for (int i = 0; i < int(r.Rows.size()); ++i) Others[Text(r.Value(i, 0), 63)].push_back(RecordFrom(r, i, 1, OffsetMs, utcOffset));
    // In milliseconds: comparing times of day in the local zone takes a lock that every link shares.
    const qint64 since = QDateTime::currentMSecsSinceEpoch() - 2 * 86400000LL;
    std::vector<TurnRecord> turns;
    for (auto it = Others.begin(); it != Others.end();) {
        // Turns also grow too old after they were fetched, and those of computers not asked about
        // this time are thinned out only here.
        std::erase_if(it->second, [&](const TurnRecord& t) { return t.End.toMSecsSinceEpoch() < since; });
        turns.insert(turns.end(), it->second.begin(), it->second.end());
        it = it->second.empty() ? Others.erase(it) : std::next(it);
    }
    std::sort(turns.begin(), turns.end(),
              [](const TurnRecord& a, const TurnRecord& b) { return a.End.toMSecsSinceEpoch() < b.End.toMSecsSinceEpoch(); });
    // Sorted by end, the oldest stand in front: of 20300 turns the first 300 go.
    if (turns.size() > size_t(kMostOthers)) turns.erase(turns.begin(), turns.end() - kMostOthers);
    Tell([turns = std::move(turns)](ServerLink& l) { emit l.OtherTurns(turns); });
}

// Without a connection only the wish is kept, and SetUp acts on it.
void ServerWorker::Watch(bool on)
{
    if (Watching == on) return;
    Watching = on;
    if (!Db.IsOpen()) return;
    if (!Check(Db.Exec(on ? "LISTEN rotapass_cycles" : "UNLISTEN rotapass_cycles"))) return;
    if (on) FetchComputers();
}

void ServerWorker::FetchComputers()
{
    if (!Db.IsOpen() || !Watching) return;
    // A computer that has never reported comes as idle and offline. For a running turn the time
    // since the report is taken off: 300 seconds left, reported 40.5 seconds ago, gives 260, and
    // never less than 0.
    const SqlResult r = Db.Exec(
        "SELECT c.name, coalesce(y.state, 'idle'), coalesce(y.schedule, ''), coalesce(y.user_name, ''), "
        "CASE WHEN y.state = 'running' THEN greatest(0, y.seconds_left - floor(extract(epoch FROM now() - y.updated)))::bigint "
        "ELSE coalesce(y.seconds_left, 0) END, coalesce(y.turn, 0), coalesce(y.turns, 0), coalesce(y.round, 0), "
        "coalesce(y.rounds, 0), coalesce(y.turn_serial, 0), y.seen IS NULL OR y.seen < now() - make_interval(secs => $1::int / 1000.0) "
        "FROM rotapass.computers c LEFT JOIN rotapass.cycles y ON y.computer = c.name ORDER BY c.name LIMIT 10000",
        {Number(Timing.OfflineAfterMs)});
    if (!Check(r)) return;
    std::vector<ComputerRow> rows;
    for (int i = 0; i < int(r.Rows.size()); ++i) {
        ComputerRow row;
        row.Name = Text(r.Value(i, 0), 63);
        row.Cycle.State = Text(r.Value(i, 1), 10);
        row.Cycle.Schedule = Text(r.Value(i, 2), 100);
        row.Cycle.User = Text(r.Value(i, 3), 255);
        row.Cycle.SecondsLeft = ToInt(r.Value(i, 4), 0, 60000000);
        row.Cycle.Turn = int(ToInt(r.Value(i, 5), 0, 100));
        row.Cycle.Turns = int(ToInt(r.Value(i, 6), 0, 100));
        row.Cycle.Round = int(ToInt(r.Value(i, 7), 0, 65535));
        row.Cycle.Rounds = int(ToInt(r.Value(i, 8), 0, 65535));
        row.Cycle.Serial = ToInt(r.Value(i, 9), Q_INT64_C(-1) << 62, Q_INT64_C(1) << 62);
        // Only a clear "f" counts as online.
        row.Offline = r.Value(i, 10) != "f";
        rows.push_back(std::move(row));
    }
    Tell([rows = std::move(rows)](ServerLink& l) { emit l.ComputersChanged(rows); });
}

// request is the caller's number and comes back with CommandAnswered; the server's own id for the
// command is used only in here.
void ServerWorker::Send(qint64 request, const QString& computer, const QString& command, int minutes, qint64 serial)
{
    const auto notDone = [this, request](const QString& why) {
        Tell([request, why](ServerLink& l) { emit l.CommandAnswered(request, false, why); });
    };
    if (!Db.IsOpen()) return notDone(QCoreApplication::translate("ServerLink", "The server cannot be reached."));
    const SqlResult r = Db.Exec("INSERT INTO rotapass.commands (computer, command, minutes, turn_serial) VALUES ($1, $2, $3, $4) RETURNING id",
                                {computer.toUtf8(), command.toUtf8(), Number(minutes), Number(serial)});
    if (!r.Ok && !Db.IsOpen()) {
        // The server may have taken it before the connection went: it may yet be carried out.
        notDone(QCoreApplication::translate("ServerLink", "The server cannot be reached: whether the computer carried out the command is not known."));
        // Called after the answer above: this command is not in Commands yet, so Lost does not
        // tell of it itself.
        Lost(r.Error);
        return;
    }
    if (!r.Ok) return notDone(QCoreApplication::translate("ServerLink", "The server did not take the command: %1").arg(r.Error));
    const qint64 id = ToInt(r.Value(0, 0), 0, Q_INT64_C(1) << 62);
    Commands[id] = {request, NowMs() + Timing.CommandMs, false};
    Outstanding.start();
}

// Asked on a notification and by CheckOutgoing. The command is looked up after the statement,
// because a failure there can empty Commands.
void ServerWorker::CheckAnswer(qint64 id)
{
    const SqlResult r = Db.Exec("SELECT state, answer FROM rotapass.commands WHERE id = $1", {Number(id)});
    if (!Check(r)) return;
    const QByteArray state = r.Value(0, 0);
    const auto it = Commands.find(id);
    if (it == Commands.end()) return;
    if (state == "taken") {
        // Taken at the last moment: its answer gets as long again.
        if (!it->second.Taken) it->second.Deadline = std::max(it->second.Deadline, NowMs() + Timing.CommandMs);
        // Only the first sight of the taken state moves the deadline; further notices do not
        // prolong the wait.
        it->second.Taken = true;
        return;
    }
    // A pending or expired command is left to CheckOutgoing and its deadline.
    if (state != "done" && state != "refused") return;
    const qint64 request = it->second.Request;
    const bool done = state == "done";
    const QString answer = Text(r.Value(0, 1), 200);
    Commands.erase(it);
    Tell([request, done, answer](ServerLink& l) { emit l.CommandAnswered(request, done, answer); });
}

// Ends the commands whose time is up. With 2000 ms, one not taken by then is withdrawn; one seen
// as taken at 1500 has until 3500 to be answered.
void ServerWorker::CheckOutgoing()
{
    const qint64 now = NowMs();
    std::vector<qint64> due;
    // The ids are collected first, since the work below removes entries from Commands.
    for (const auto& [id, out] : Commands)
        if (out.Deadline <= now) due.push_back(id);
    for (const qint64 id : due) {
        if (!Db.IsOpen()) return;
        auto it = Commands.find(id);
        if (it == Commands.end()) continue;
        if (!it->second.Taken) {
            // Not taken in time: it never will be.
            const SqlResult r = Db.Exec("UPDATE rotapass.commands SET state = 'expired', answered = now() "
                                        "WHERE id = $1 AND state = 'pending' RETURNING id", {Number(id)});
            if (!Check(r)) return;
            it = Commands.find(id);
            if (it == Commands.end()) continue;
            // A returned row means that the command was still pending and can no longer be taken.
            // None means that the other computer was quicker.
            if (!r.Rows.empty()) {
                const qint64 request = it->second.Request;
                Commands.erase(it);
                Tell([request](ServerLink& l) { emit l.CommandAnswered(request, false, QCoreApplication::translate("ServerLink", "The computer did not answer in time.")); });
                continue;
            }
            // Taken meanwhile: its answer is on its way.
            it->second.Taken = true;
            it->second.Deadline = now + Timing.CommandMs;
            CheckAnswer(id);
            continue;
        }
        // Here the second wait has passed as well, and the command may have been carried out all
        // the same.
        const qint64 request = it->second.Request;
        Commands.erase(it);
        Tell([request](ServerLink& l) { emit l.CommandAnswered(request, false, QCoreApplication::translate("ServerLink", "The computer took the command but did not answer.")); });
    }
    if (Commands.empty()) Outstanding.stop();
}

// Each way out calls answer once, so a request is not left open: without a connection it gets
// empty lists, and if only the turns are refused, still the computers.
void ServerWorker::AskTurns(qint64 request, const QDateTime& from, const QDateTime& to, const QString& computer)
{
    const auto answer = [this, request](std::vector<SharedTurn> turns, QStringList computers) {
        Tell([request, turns = std::move(turns), computers](ServerLink& l) { emit l.TurnsAnswered(request, turns, computers); });
    };
    if (!Db.IsOpen()) return answer({}, {});
    const SqlResult names = Db.Exec("SELECT name FROM rotapass.computers ORDER BY name LIMIT 10000");
    if (!Check(names)) return answer({}, {});
    QStringList computers;
    for (int i = 0; i < int(names.Rows.size()); ++i) computers << Text(names.Value(i, 0), 63);
    // Finds the turns that overlap the span, not just those inside it: for 10:00 to 11:00, one
    // from 09:50 to 10:10 is included. An empty computer name stands for all of them.
    const SqlResult r = Db.Exec(
        "SELECT computer, (extract(epoch FROM started) * 1000)::bigint, (extract(epoch FROM ended) * 1000)::bigint, schedule, user_name, "
        "planned, used, added, ended_how FROM rotapass.turns WHERE ended >= to_timestamp($1::bigint / 1000.0) "
        "AND started < to_timestamp($2::bigint / 1000.0) AND ($3 = '' OR computer = $3) ORDER BY ended, computer LIMIT 100000",
        {Number(ServerMs(from.toMSecsSinceEpoch())), Number(ServerMs(to.toMSecsSinceEpoch())), computer.toUtf8()});
    if (!Check(r)) return answer({}, computers);
    const int utcOffset = QDateTime::currentDateTime().offsetFromUtc();
    std::vector<SharedTurn> turns;
    for (int i = 0; i < int(r.Rows.size()); ++i) turns.push_back({Text(r.Value(i, 0), 63), RecordFrom(r, i, 1, OffsetMs, utcOffset)});
    answer(std::move(turns), computers);
}
