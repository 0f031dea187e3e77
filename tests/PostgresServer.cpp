/*
 * Runs a throwaway PostgreSQL cluster through the installed command line tools. Start prepares the
 * folder and the cluster, hands over to Restart to launch the server, then makes sure the database
 * exists. The temporary folder ties the rest together: it holds the data, the log and the socket,
 * and the process id is read back from it each time. The tools go through Run, which settles the
 * account they run under, while signals go straight to the processes.
 */
#include "PostgresServer.h"
#include "store/ServerConnection.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <unistd.h>
#include <pwd.h>

namespace {

QString NewestBin()
{
    QStringList versions = QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compared as numbers, since as text "9" would sort after "15"; a name that is not a number
    // counts as 0.
    std::sort(versions.begin(), versions.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    for (auto it = versions.rbegin(); it != versions.rend(); ++it)
        if (QFile::exists("/usr/lib/postgresql/" + *it + "/bin/initdb")) return "/usr/lib/postgresql/" + *it + "/bin";
    return {};
}

}

PostgresServer::PostgresServer() : Dir(std::make_unique<QTemporaryDir>(QDir::tempPath() + "/rotapass-pg-XXXXXX")), Bin(NewestBin()), Root(geteuid() == 0) {}

PostgresServer::~PostgresServer()
{
    // Must come before the members go, because destroying Dir removes the folder the server still
    // works in.
    Stop();
}

bool PostgresServer::Run(const QStringList& command, QString* output) const
{
    QStringList args = command;
    QString program = args.takeFirst();
    if (Root) {
        // The "--" ends setpriv's own options, so that "initdb -D x" becomes "setpriv ... --
        // initdb -D x" with -D left to initdb.
        args = QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--", program} + args;
        program = "setpriv";
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000)) return false;
    if (output) *output = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool PostgresServer::Start(QString* failure)
{
    if (Bin.isEmpty()) {
        *failure = "no PostgreSQL server under /usr/lib/postgresql (install postgresql-15)";
        return false;
    }
    if (!Dir->isValid()) {
        *failure = "no temporary folder";
        return false;
    }
    if (Root) {
        const passwd* nobody = getpwnam("nobody");
        // QTemporaryDir makes the folder for its owner alone, so nobody could not enter it without
        // this.
        if (!nobody || chown(qPrintable(Dir->path()), nobody->pw_uid, nobody->pw_gid) != 0) {
            *failure = "cannot give the folder to nobody";
            return false;
        }
    }
    QString out;
    // An existing PG_VERSION means the cluster is there already, so a later Start keeps its data.
    if (!QFile::exists(Dir->path() + "/data/PG_VERSION")
        && !Run({Bin + "/initdb", "-D", Dir->path() + "/data", "-U", "postgres", "--auth=trust", "-E", "UTF8", "--locale=C", "--no-sync"}, &out)) {
        *failure = "initdb failed: " + out;
        return false;
    }
    if (!Restart()) {
        *failure = "the server did not start: " + QString::fromLocal8Bit([&] {
            QFile log(Dir->path() + "/log");
            return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        }());
        return false;
    }
    // Without the database the connection itself fails and Sql returns "ERROR ...", which also
    // leads to creating it, through the postgres database.
    if (Sql("SELECT 1 FROM pg_database WHERE datname = 'rotapass'") != "1") {
        ServerConnection c;
        if (!c.Open(QString("host=%1 dbname=postgres user=postgres").arg(Dir->path()), "test") || !c.Exec("CREATE DATABASE rotapass").Ok) {
            *failure = "CREATE DATABASE failed: " + c.Error();
            return false;
        }
    }
    return true;
}

bool PostgresServer::Restart()
{
    // The 60 seconds pg_ctl waits stay below the 120 that Run allows, so pg_ctl can report its own
    // failure.
    return Run({Bin + "/pg_ctl", "-D", Dir->path() + "/data", "-l", Dir->path() + "/log", "-w", "-t", "60", "-o",
                QString("-c listen_addresses='' -k %1 -c unix_socket_permissions=0777 -c max_connections=700 -c fsync=off "
                        "-c shared_buffers=32MB")
                    .arg(Dir->path()),
                "start"});
}

qint64 PostgresServer::Pid() const
{
    QFile pid(Dir->path() + "/data/postmaster.pid");
    if (!pid.open(QIODevice::ReadOnly)) return 0;
    return pid.readLine().trimmed().toLongLong();
}

void PostgresServer::Kill()
{
    const qint64 pid = Pid();
    if (pid <= 0) return;
    // The backends first, then the postmaster: nothing is left to finish the work.
    QProcess::execute("pkill", {"-KILL", "-P", QString::number(pid)});
    ::kill(pid_t(pid), SIGKILL);
    // Signal 0 only asks whether the process exists; the wait ends after 100 times 20 ms, 2
    // seconds.
    for (int i = 0; i < 100 && ::kill(pid_t(pid), 0) == 0; ++i) QThread::msleep(20);
}

void PostgresServer::Pause(bool stopped)
{
    const qint64 pid = Pid();
    if (pid <= 0) return;
    const char* signal = stopped ? "-STOP" : "-CONT";
    // The postmaster is stopped first and resumed last, so it cannot start a new backend while
    // pkill goes through its children.
    if (stopped) ::kill(pid_t(pid), SIGSTOP);
    QProcess::execute("pkill", {signal, "-P", QString::number(pid)});
    if (!stopped) ::kill(pid_t(pid), SIGCONT);
}

void PostgresServer::Stop()
{
    if (Pid() > 0) Run({Bin + "/pg_ctl", "-D", Dir->path() + "/data", "-m", "immediate", "-w", "stop"});
}

QString PostgresServer::Conninfo(const QString& role) const
{
    return QString("host=%1 dbname=rotapass user=%2").arg(Dir->path(), role.isEmpty() ? QStringLiteral("postgres") : role);
}

QString PostgresServer::Sql(const QString& sql) const
{
    ServerConnection c;
    if (!c.Open(Conninfo(), "test")) return "ERROR " + c.Error();
    const SqlResult r = c.Script(sql.toUtf8().constData());
    if (!r.Ok) return "ERROR " + r.Error;
    return QString::fromUtf8(r.Value(0, 0));
}
