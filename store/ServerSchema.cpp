/*
 * Brings a PostgreSQL database to the schema this program works with, one numbered step after
 * another. Migrate takes an advisory lock, asks VersionOf where the server stands and runs the
 * remaining entries of kSteps, each in a transaction that also records the new version. The first
 * step makes the tables, two group roles, triggers that notify listeners of changes, and row
 * policies that tie a computer's writes to the login that registered it. Progress is kept on the
 * server alone, so a later run goes on after the last committed step.
 */
#include "store/ServerSchema.h"
#include "store/ServerConnection.h"

#include <QCoreApplication>
#include <iterator>

namespace {

// Group roles: rotapass_owner may do everything; rotapass_computer reads the
// shared data, and writes only its own computer's cycle and turns, and
// answers only its own commands. Each computer logs in with a role of its own.
const char* const kStep1 = R"SQL(
DO $$ BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'rotapass_owner') THEN CREATE ROLE rotapass_owner NOLOGIN; END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'rotapass_computer') THEN CREATE ROLE rotapass_computer NOLOGIN; END IF;
END $$;
CREATE SCHEMA rotapass;
GRANT USAGE ON SCHEMA rotapass TO rotapass_owner, rotapass_computer;

CREATE TABLE rotapass.schema_version (version integer NOT NULL);

-- What this server is, whatever a connection string calls it: a computer's agreements are with it.
CREATE TABLE rotapass.server (id uuid PRIMARY KEY DEFAULT gen_random_uuid(), made timestamptz NOT NULL DEFAULT now());
INSERT INTO rotapass.server DEFAULT VALUES;

-- One row per kind of shared data; its revision goes up with every change.
CREATE TABLE rotapass.revisions (
  kind text PRIMARY KEY CHECK (kind IN ('names', 'schedules', 'limits')),
  revision bigint NOT NULL DEFAULT 0,
  changed timestamptz NOT NULL DEFAULT now(),
  changed_by text NOT NULL DEFAULT ''
);
INSERT INTO rotapass.revisions (kind) VALUES ('names'), ('schedules'), ('limits');

CREATE TABLE rotapass.computers (
  name text PRIMARY KEY CHECK (length(name) BETWEEN 1 AND 63),
  login name NOT NULL DEFAULT session_user,
  added timestamptz NOT NULL DEFAULT now()
);

CREATE TABLE rotapass.user_names (
  position integer PRIMARY KEY CHECK (position BETWEEN 0 AND 9999),
  name text NOT NULL CHECK (length(name) BETWEEN 1 AND 255)
);

CREATE TABLE rotapass.schedules (
  position integer PRIMARY KEY CHECK (position BETWEEN 0 AND 9999),
  name text NOT NULL CHECK (length(name) <= 100),
  repeat_count integer NOT NULL CHECK (repeat_count BETWEEN 0 AND 65535)
);
CREATE TABLE rotapass.schedule_turns (
  schedule integer NOT NULL REFERENCES rotapass.schedules ON DELETE CASCADE,
  turn integer NOT NULL CHECK (turn BETWEEN 1 AND 100),
  user_name text NOT NULL CHECK (length(user_name) <= 25),
  minutes integer NOT NULL CHECK (minutes BETWEEN 0 AND 65535),
  PRIMARY KEY (schedule, turn)
);

CREATE TABLE rotapass.limits (
  user_name text PRIMARY KEY CHECK (length(user_name) BETWEEN 1 AND 255),
  minutes_a_day integer CHECK (minutes_a_day BETWEEN 0 AND 1440),
  allowed_from integer CHECK (allowed_from BETWEEN 0 AND 1439),
  allowed_until integer CHECK (allowed_until BETWEEN 1 AND 1440),
  CHECK (allowed_from IS NULL OR allowed_until IS NULL OR allowed_from < allowed_until)
);

-- The record of turns of every computer; the id makes a second delivery of a turn harmless.
-- Times are the server's: each computer corrects its clock by what the server told it.
CREATE TABLE rotapass.turns (
  id text PRIMARY KEY CHECK (id ~ '^[0-9a-f]{64}$'),
  computer text NOT NULL REFERENCES rotapass.computers ON DELETE CASCADE,
  started timestamptz NOT NULL,
  ended timestamptz NOT NULL CHECK (ended >= started),
  schedule text NOT NULL CHECK (length(schedule) <= 100),
  user_name text NOT NULL CHECK (length(user_name) <= 255),
  planned integer NOT NULL CHECK (planned BETWEEN 0 AND 1000000),
  used integer NOT NULL CHECK (used BETWEEN 0 AND 1000000),
  added integer NOT NULL CHECK (added BETWEEN 0 AND 1000000),
  ended_how text NOT NULL CHECK (length(ended_how) BETWEEN 1 AND 20),
  clock_offset_ms bigint NOT NULL DEFAULT 0,
  received timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX turns_by_end ON rotapass.turns (ended);
CREATE INDEX turns_by_computer ON rotapass.turns (computer, ended);

-- Where each computer's cycle stands; seen is the server's time of its last word.
CREATE TABLE rotapass.cycles (
  computer text PRIMARY KEY REFERENCES rotapass.computers ON DELETE CASCADE,
  state text NOT NULL CHECK (state IN ('idle', 'running', 'paused', 'notice')),
  schedule text NOT NULL DEFAULT '' CHECK (length(schedule) <= 100),
  user_name text NOT NULL DEFAULT '' CHECK (length(user_name) <= 255),
  seconds_left integer NOT NULL DEFAULT 0 CHECK (seconds_left BETWEEN 0 AND 60000000),
  turn integer NOT NULL DEFAULT 0 CHECK (turn BETWEEN 0 AND 100),
  turns integer NOT NULL DEFAULT 0 CHECK (turns BETWEEN 0 AND 100),
  round integer NOT NULL DEFAULT 0 CHECK (round BETWEEN 0 AND 65535),
  rounds integer NOT NULL DEFAULT 0 CHECK (rounds BETWEEN 0 AND 65535),
  turn_serial bigint NOT NULL DEFAULT 0,
  updated timestamptz NOT NULL DEFAULT now(),
  seen timestamptz NOT NULL DEFAULT now()
);

-- The owner's commands to a computer, each taken once: pending, then taken
-- by the computer and answered (done or refused), or expired unanswered.
CREATE TABLE rotapass.commands (
  id bigserial PRIMARY KEY,
  computer text NOT NULL REFERENCES rotapass.computers ON DELETE CASCADE,
  command text NOT NULL CHECK (command IN ('pause', 'continue', 'next-turn', 'add-minutes', 'stop')),
  minutes integer NOT NULL DEFAULT 0 CHECK (minutes BETWEEN 0 AND 60),
  turn_serial bigint NOT NULL DEFAULT 0,
  issued timestamptz NOT NULL DEFAULT now(),
  issued_by text NOT NULL DEFAULT session_user,
  state text NOT NULL DEFAULT 'pending' CHECK (state IN ('pending', 'taken', 'done', 'refused', 'expired')),
  answer text NOT NULL DEFAULT '' CHECK (length(answer) <= 200),
  answered timestamptz
);
CREATE INDEX commands_pending ON rotapass.commands (computer) WHERE state = 'pending';

-- Whether a computer is the one this session's login registered.
-- Both with a fixed search path: a caller's own operators or tables never stand in for the catalog's.
CREATE FUNCTION rotapass.mine(computer text) RETURNS boolean LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS
  $f$ SELECT EXISTS (SELECT 1 FROM rotapass.computers c WHERE c.name = computer AND c.login = session_user) $f$;

CREATE FUNCTION rotapass.tell() RETURNS trigger LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
  IF TG_TABLE_NAME = 'revisions' THEN PERFORM pg_notify('rotapass_shared', NEW.kind);
  ELSIF TG_TABLE_NAME = 'commands' AND TG_OP = 'INSERT' THEN PERFORM pg_notify('rotapass_commands', NEW.computer);
  ELSIF TG_TABLE_NAME = 'commands' THEN PERFORM pg_notify('rotapass_answers', NEW.id::text);
  ELSIF TG_TABLE_NAME = 'cycles' THEN PERFORM pg_notify('rotapass_cycles', NEW.computer);
  ELSIF TG_TABLE_NAME = 'turns' THEN PERFORM pg_notify('rotapass_turns', NEW.computer);
  END IF;
  RETURN NULL;
END $f$;
CREATE TRIGGER tell AFTER UPDATE ON rotapass.revisions FOR EACH ROW EXECUTE FUNCTION rotapass.tell();
CREATE TRIGGER tell AFTER INSERT OR UPDATE ON rotapass.commands FOR EACH ROW EXECUTE FUNCTION rotapass.tell();
CREATE TRIGGER tell AFTER INSERT OR UPDATE OF state, schedule, user_name, seconds_left, turn, turns, round, rounds, turn_serial
  ON rotapass.cycles FOR EACH ROW EXECUTE FUNCTION rotapass.tell();
CREATE TRIGGER tell AFTER INSERT ON rotapass.turns FOR EACH ROW EXECUTE FUNCTION rotapass.tell();

GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA rotapass TO rotapass_owner;
GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA rotapass TO rotapass_owner;
GRANT SELECT ON rotapass.schema_version, rotapass.server, rotapass.revisions, rotapass.user_names, rotapass.schedules,
  rotapass.schedule_turns, rotapass.limits, rotapass.computers, rotapass.turns, rotapass.cycles, rotapass.commands
  TO rotapass_computer;
GRANT INSERT ON rotapass.computers, rotapass.turns, rotapass.cycles TO rotapass_computer;
GRANT UPDATE (state, schedule, user_name, seconds_left, turn, turns, round, rounds, turn_serial, updated, seen)
  ON rotapass.cycles TO rotapass_computer;
GRANT UPDATE (state, answer, answered) ON rotapass.commands TO rotapass_computer;

ALTER TABLE rotapass.computers ENABLE ROW LEVEL SECURITY;
ALTER TABLE rotapass.turns ENABLE ROW LEVEL SECURITY;
ALTER TABLE rotapass.cycles ENABLE ROW LEVEL SECURITY;
ALTER TABLE rotapass.commands ENABLE ROW LEVEL SECURITY;
CREATE POLICY owner_all ON rotapass.computers TO rotapass_owner USING (true) WITH CHECK (true);
CREATE POLICY owner_all ON rotapass.turns TO rotapass_owner USING (true) WITH CHECK (true);
CREATE POLICY owner_all ON rotapass.cycles TO rotapass_owner USING (true) WITH CHECK (true);
CREATE POLICY owner_all ON rotapass.commands TO rotapass_owner USING (true) WITH CHECK (true);
CREATE POLICY everyone_reads ON rotapass.computers FOR SELECT TO rotapass_computer USING (true);
CREATE POLICY registers_itself ON rotapass.computers FOR INSERT TO rotapass_computer WITH CHECK (login = session_user);
-- Every computer's turns count against a user's minutes a day, so each reads them all.
CREATE POLICY everyone_reads ON rotapass.turns FOR SELECT TO rotapass_computer USING (true);
CREATE POLICY its_own ON rotapass.turns FOR INSERT TO rotapass_computer WITH CHECK (rotapass.mine(computer));
CREATE POLICY its_own ON rotapass.cycles TO rotapass_computer USING (rotapass.mine(computer)) WITH CHECK (rotapass.mine(computer));
CREATE POLICY its_own ON rotapass.commands FOR SELECT TO rotapass_computer USING (rotapass.mine(computer));
CREATE POLICY answers_its_own ON rotapass.commands FOR UPDATE TO rotapass_computer
  USING (rotapass.mine(computer)) WITH CHECK (rotapass.mine(computer));
)SQL";

// The entry at index k leads from version k to k + 1, so new steps go at the end. A server at
// version 1 does not run kStep1 again: a change to its text would reach new databases only, and
// belongs in a further step. GRANT ON ALL TABLES covers the tables of that moment, so a step that
// adds a table must grant its rights itself, and enable row security where computers may write
// only their own rows.
const char* const kSteps[] = {kStep1};

}

namespace ServerSchema {

// The version of a fully migrated server, at present 1. Adding an entry to kSteps raises it
// without further change.
int KnownVersion()
{
    return int(std::size(kSteps));
}

// Gives 0 when there is no schema yet, the recorded version from 1 up, or -1 with the reason in
// error. Failure must stay apart from 0: Migrate would otherwise run the first step against a
// database that may already have it.
int VersionOf(ServerConnection& server, QString* error)
{
    // to_regclass gives NULL for a table that is not there, where selecting from it would fail. A
    // new database is thus an ordinary answer, "f", and not an error.
    const SqlResult has = server.Exec("SELECT to_regclass('rotapass.schema_version') IS NOT NULL");
    if (!has.Ok) {
        if (error) *error = has.Error;
        return -1;
    }
    if (has.Value(0, 0) != "t") return 0;
    const SqlResult v = server.Exec("SELECT max(version) FROM rotapass.schema_version");
    bool ok = false;
    // max over an empty table is NULL, which arrives here as an empty array that toInt refuses. A
    // version table without a row therefore gives -1, not 0, and no step is run over it.
    const int version = v.Value(0, 0).toInt(&ok);
    if (!v.Ok || !ok || version < 1 || version > 1000000) {
        if (error) *error = v.Ok ? QCoreApplication::translate("ServerSchema", "The server's schema version cannot be read.") : v.Error;
        return -1;
    }
    return version;
}

// True when the server stands at KnownVersion, also when there was nothing to do. After a failure
// the steps already committed stay: if the second of three failed on a new database, it would be
// left at version 1. Each step's script has the connection's DeadlineMs to itself, and one that
// runs longer fails and closes the connection.
bool Migrate(ServerConnection& server, QString* error, bool* created)
{
    // One migrating copy at a time; others wait here, then find the work done.
    SqlResult lock = server.Exec("SELECT pg_advisory_lock(727397)");
    // Waiting for the lock counts against the connection's deadline: if another copy holds it
    // longer, Exec gives up and closes the connection. No unlock is needed on this return.
    if (!lock.Ok) {
        if (error) *error = lock.Error;
        return false;
    }
    // Every return after the lock goes through here. The lock belongs to the session and outlives
    // COMMIT and ROLLBACK, so on an open connection it would keep other copies waiting. If the
    // connection is gone, the server drops the lock with the session.
    const auto done = [&](bool ok) {
        server.Exec("SELECT pg_advisory_unlock(727397)");
        return ok;
    };
    // Read only once the lock is held: a version read before the wait could be outdated, and a
    // step another copy has just finished would run again.
    const int version = VersionOf(server, error);
    if (version < 0) return done(false);
    // Tells that no schema was there at the start, not that making it succeeded: it is true as
    // well when the first step then fails.
    if (created) *created = version == 0;
    // Steps only lead upwards, so a server with a higher version is left as it is, its version row
    // included.
    if (version > KnownVersion()) {
        if (error)
            *error = QCoreApplication::translate("ServerSchema", "The server's schema is version %1; this Rotapass 97 knows versions up to %2. Use a newer Rotapass 97.")
                         .arg(version).arg(KnownVersion());
        return done(false);
    }
    // The version is also the index of the next step: from 0, kSteps[0] runs and leaves 1; at 1,
    // with one step known, the loop does not start.
    for (int step = version; step < KnownVersion(); ++step) {
        // The version row changes in the same transaction as the step, so neither is there without
        // the other, and DELETE before INSERT keeps it a single row. A step's text must end with a
        // complete statement and hold no transaction commands of its own, which would split the
        // transaction.
        const QByteArray script = QByteArray("BEGIN;\n") + kSteps[step]
            + "\nDELETE FROM rotapass.schema_version;\nINSERT INTO rotapass.schema_version VALUES ("
            + QByteArray::number(step + 1) + ");\nCOMMIT;\n";
        const SqlResult r = server.Script(script.constData());
        if (!r.Ok) {
            // After an error the server skips the rest of the script, COMMIT included, and an open
            // session stays in the failed transaction. Until ROLLBACK it refuses other statements,
            // the unlock in done among them. The reason to report is already held in r.
            server.Script("ROLLBACK");
            if (error) *error = QCoreApplication::translate("ServerSchema", "Step %1 of the server's schema failed: %2").arg(step + 1).arg(r.Error);
            return done(false);
        }
    }
    return done(true);
}

}
