#pragma once
#include "store/SharedData.h"

#include <QString>

class ServerConnection;

// The shared data's rows on the server, replaced whole in one transaction.
namespace SharedRows {

// One statement giving the kind's revision and its JSON from one snapshot.
const char* SelectOf(SharedKind kind);

// Replaces the kind's rows with json when the server is still at revision
// base; false with *refusal (another computer saved first, or the server
// would not take it), or with the connection closed when the server went.
bool Save(ServerConnection& server, SharedKind kind, const QByteArray& json, qint64 base, const QString& computer,
          qint64* revision, QString* refusal);

}
