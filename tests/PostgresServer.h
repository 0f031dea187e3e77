#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A PostgreSQL server of the test's own: initdb in a temporary folder, listening
// on a Unix socket there only, run by an unprivileged account (nobody, through
// setpriv, when the test runs as root: initdb refuses root). Stopped by its
// process id when the fixture goes.
class PostgresServer {
public:
    PostgresServer();
    ~PostgresServer();
    bool Start(QString* failure); // initdb the first time
    bool Restart();               // after Kill or Pause
    void Kill();                  // SIGKILL to the postmaster and its backends, as a crash
    void Pause(bool stopped);     // SIGSTOP / SIGCONT to them all: a server that answers nothing
    void Stop();
    // A libpq connection string for a role (empty: the superuser) and the database "rotapass".
    QString Conninfo(const QString& role = {}) const;
    // Runs SQL as the superuser in the database rotapass; its first value, or "ERROR ..." on failure.
    QString Sql(const QString& sql) const;
    QString Folder() const { return Dir->path(); }
    qint64 Pid() const;

private:
    bool Run(const QStringList& command, QString* output = nullptr) const;
    std::unique_ptr<QTemporaryDir> Dir;
    QString Bin;
    bool Root = false;
};
