#pragma once
#include "store/SchedFile.h"

class QWidget;

namespace SchedFile {
// Saves as SaveList does; a file that cannot be opened or created is told in a "File Error" message.
bool SaveList(QWidget* owner, const QString& path, const TSchedRec& rec, int recNo);
}
