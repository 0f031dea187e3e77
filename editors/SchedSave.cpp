/*
 * Wraps the save to file so that a failure with a text is shown over the owner window, while one
 * without a text just returns false.
 */
#include "editors/SchedSave.h"

#include "platform/MsgBox.h"

bool SchedFile::SaveList(QWidget* owner, const QString& path, const TSchedRec& rec, int recNo)
{
    QString failure;
    const bool saved = SaveList(path, rec, recNo, &failure);
    if (!saved && !failure.isEmpty()) MessageBox(owner, failure, "File Error");
    return saved;
}
