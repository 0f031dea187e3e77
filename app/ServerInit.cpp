/*
 * Prepares a server for sharing, in one blocking pass: connect, bring the schema up to date, then
 * go through the shared kinds and upload this computer's data for those still at revision 0. The
 * first failure ends the pass with 1 and its reason in *told; success gives 0 and one line for
 * each thing done.
 */
#include "app/ServerInit.h"
#include "store/ServerConnection.h"
#include "store/ServerSchema.h"
#include "store/SharedRows.h"
#include "store/Setup.h"

#include <QCoreApplication>

int InitServer(const QString& conninfo, const Setup& where, const QString& computer, QString* told)
{
    ServerConnection server(60000);
    if (!server.Open(conninfo, QStringLiteral("Rotapass 97 (%1)").arg(computer))) {
        *told = QCoreApplication::translate("ServerInit", "The server cannot be reached: %1").arg(server.Error());
        return 1;
    }
    QString error;
    bool created = false;
    // Before the loop, whose query needs the revisions table to be there.
    if (!ServerSchema::Migrate(server, &error, &created)) {
        *told = error;
        return 1;
    }
    QStringList lines;
    // The outer parentheses let arg() fill in the version whichever text was chosen.
    lines << (created ? QCoreApplication::translate("ServerInit", "The server's schema was made (version %1).") : QCoreApplication::translate("ServerInit", "The server's schema is at version %1."))
                 .arg(ServerSchema::KnownVersion());
    for (const SharedKind kind : kSharedKinds) {
        // Only what no computer has shared yet: a server in use keeps its data.
        const SqlResult rev = server.Exec("SELECT revision FROM rotapass.revisions WHERE kind = $1", {QByteArray(SharedData::KindName(kind))});
        if (!rev.Ok) {
            *told = rev.Error;
            return 1;
        }
        if (rev.Value(0, 0) != "0") continue;
        // A file that cannot be read and content that cannot be turned into JSON both end as an
        // empty json, and so in the same message.
        const std::optional<QByteArray> local = SharedData::ReadLocal(where, kind);
        const std::optional<QByteArray> json = local ? SharedData::ToJson(kind, *local) : std::nullopt;
        if (!json) {
            *told = kind == SharedKind::Names       ? QCoreApplication::translate("ServerInit", "The user names of this computer cannot be read.")
                    : kind == SharedKind::Schedules ? QCoreApplication::translate("ServerInit", "The schedules of this computer cannot be read.")
                                                    : QCoreApplication::translate("ServerInit", "The limits of this computer cannot be read.");
            return 1;
        }
        // Nothing to share is no failure: the kind is passed over without a save or a line in the
        // result.
        if (*json == "[]") continue;
        qint64 revision = 0;
        QString refusal;
        // A refusal has its own text; when that is empty, the connection's error is told instead.
        // The lines gathered so far are dropped then, but kinds saved in earlier rounds are not
        // taken back here.
        if (!SharedRows::Save(server, kind, *json, 0, computer, &revision, &refusal)) {
            *told = refusal.isEmpty() ? server.Error() : refusal;
            return 1;
        }
        lines << (kind == SharedKind::Names       ? QCoreApplication::translate("ServerInit", "The user names of this computer are on the server now.")
                  : kind == SharedKind::Schedules ? QCoreApplication::translate("ServerInit", "The schedules of this computer are on the server now.")
                                                  : QCoreApplication::translate("ServerInit", "The limits of this computer are on the server now."));
    }
    *told = lines.join('\n');
    return 0;
}
