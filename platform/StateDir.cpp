#include "platform/StateDir.h"

#include <QDir>

QString StateDir()
{
    QString base = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + "/.local/state";
    base = QDir::cleanPath(base);
    while (base.endsWith('/')) base.chop(1);
    return base + "/rotapass";
}
