/*
 * Saves a schedule through the overload that returns its failure as text, then tells the owner's
 * session, if there is one, or shows that text to the user.
 */
#include "editors/SchedSave.h"

#include "app/ServerSession.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>

bool SchedFile::SaveList(QWidget* owner, const QString& path, const TSchedRec& rec, int recNo)
{
    QString failure;
    const bool saved = SaveList(path, rec, recNo, &failure);
    if (saved)
        if (ServerSession* session = ServerSession::Of(owner)) session->Saved(SharedKind::Schedules);
    if (!saved && !failure.isEmpty()) MessageBox(owner, failure, QCoreApplication::translate("SchedFile", "File Error"));
    return saved;
}
