/*
 * Holds the SQL that reads and replaces each kind, and runs a replacement as one transaction.
 * SelectOf's query gives a kind's revision beside its JSON; that revision is the base for a later
 * Save. Save locks the revision row, compares it with the base, deletes the old rows, inserts the
 * new ones and raises the revision, so that rows and revision change together or not at all.
 */
#include "store/SharedRows.h"
#include "store/ServerConnection.h"

#include <QCoreApplication>

namespace {

// The statements that replace one kind of shared data from its JSON, after the old rows went.
const char* InsertOf(SharedKind kind)
{
    switch (kind) {
    case SharedKind::Names:
        // Ordinality counts from 1 and positions from 0: Anna and Ben get 0 and 1.
        return "INSERT INTO rotapass.user_names (position, name) "
               "SELECT n - 1, v FROM jsonb_array_elements_text($1::jsonb) WITH ORDINALITY AS t(v, n)";
    case SharedKind::Schedules:
        // One statement fills both tables. Turns are tied to their schedule by its position, and
        // the join with made admits them only for schedules that were inserted. Turn numbers start
        // at 1: the first turn of the first schedule is schedule 0, turn 1.
        return "WITH s AS (SELECT v, n - 1 AS position FROM jsonb_array_elements($1::jsonb) WITH ORDINALITY AS t(v, n)), "
               "made AS (INSERT INTO rotapass.schedules (position, name, repeat_count) "
               "  SELECT position, v->>'name', (v->>'rounds')::int FROM s RETURNING position) "
               "INSERT INTO rotapass.schedule_turns (schedule, turn, user_name, minutes) "
               "SELECT s.position, u.n, u.e->>0, (u.e->>1)::int FROM s "
               "JOIN made ON made.position = s.position, jsonb_array_elements(s.v->'turns') WITH ORDINALITY AS u(e, n)";
    case SharedKind::Limits:
        return "INSERT INTO rotapass.limits (user_name, minutes_a_day, allowed_from, allowed_until) "
               "SELECT v->>'user', (v->>'minutes')::int, (v->>'from')::int, (v->>'until')::int "
               "FROM jsonb_array_elements($1::jsonb) AS t(v)";
    }
    return "";
}

const char* DeleteOf(SharedKind kind)
{
    switch (kind) {
    case SharedKind::Names: return "DELETE FROM rotapass.user_names";
    case SharedKind::Schedules: return "DELETE FROM rotapass.schedules";
    case SharedKind::Limits: return "DELETE FROM rotapass.limits";
    }
    return "";
}

}

namespace SharedRows {

const char* SelectOf(SharedKind kind)
{
    switch (kind) {
    case SharedKind::Names:
        // Both columns come from one statement, so the revision belongs to the rows beside it.
        // jsonb_agg over no rows is NULL, which coalesce turns into an empty list.
        return "SELECT (SELECT revision FROM rotapass.revisions WHERE kind = 'names'), "
               "coalesce((SELECT jsonb_agg(name ORDER BY position) FROM rotapass.user_names), '[]')";
    case SharedKind::Schedules:
        // The inner coalesce gives a schedule without turns an empty list, as FromJson refuses one
        // that has no list.
        return "SELECT (SELECT revision FROM rotapass.revisions WHERE kind = 'schedules'), "
               "coalesce((SELECT jsonb_agg(jsonb_build_object('name', s.name, 'rounds', s.repeat_count, 'turns', "
               "  coalesce((SELECT jsonb_agg(jsonb_build_array(t.user_name, t.minutes) ORDER BY t.turn) "
               "            FROM rotapass.schedule_turns t WHERE t.schedule = s.position), '[]')) ORDER BY s.position) "
               " FROM rotapass.schedules s), '[]')";
    case SharedKind::Limits:
        return "SELECT (SELECT revision FROM rotapass.revisions WHERE kind = 'limits'), "
               "coalesce((SELECT jsonb_agg(jsonb_strip_nulls(jsonb_build_object('user', user_name, 'minutes', minutes_a_day, "
               "  'from', allowed_from, 'until', allowed_until)) ORDER BY user_name) FROM rotapass.limits), '[]')";
    }
    return "";
}

bool Save(ServerConnection& server, SharedKind kind, const QByteArray& json, qint64 base, const QString& computer,
          qint64* revision, QString* refusal)
{
    const QByteArray name = SharedData::KindName(kind);
    const auto undo = [&](const SqlResult& r) {
        // When the connection is lost, *refusal stays as the caller set it; there is nothing left
        // to roll back through.
        if (server.IsOpen()) {
            server.Exec("ROLLBACK");
            *refusal = QCoreApplication::translate("ServerLink", "The server did not take the change: %1").arg(r.Error);
        }
        return false;
    };
    const SqlResult begin = server.Exec("BEGIN");
    if (!begin.Ok) return undo(begin);
    // The lock holds until the transaction ends. Of two computers saving from base 7, the second
    // waits here, then reads 8 and is refused.
    const SqlResult rev = server.Exec("SELECT revision FROM rotapass.revisions WHERE kind = $1 FOR UPDATE", {name});
    if (!rev.Ok) return undo(rev);
    bool ok = false;
    // Text that is no number converts to 0, so without the test of ok it would pass for base 0.
    if (rev.Value(0, 0).toLongLong(&ok) != base || !ok) {
        server.Exec("ROLLBACK");
        *refusal = SharedData::ChangedElsewhere(kind);
        return false;
    }
    const SqlResult gone = server.Exec(DeleteOf(kind));
    if (!gone.Ok) return undo(gone);
    const SqlResult made = server.Exec(InsertOf(kind), {json});
    if (!made.Ok) return undo(made);
    const SqlResult up = server.Exec("UPDATE rotapass.revisions SET revision = revision + 1, changed = now(), changed_by = $2 "
                                     "WHERE kind = $1 RETURNING revision", {name, computer.toUtf8()});
    if (!up.Ok) return undo(up);
    // *revision is set only after the commit, so a failed one leaves it alone.
    const SqlResult commit = server.Exec("COMMIT");
    if (!commit.Ok) return undo(commit);
    *revision = up.Value(0, 0).toLongLong();
    return true;
}

}
