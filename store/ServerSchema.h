#pragma once
#include <QString>

class ServerConnection;

// The tables, roles and rules of the shared server, built by numbered steps
// that each run once, in order, in a transaction of their own.
namespace ServerSchema {

int KnownVersion(); // the newest step this program has

// The version the server's schema is at: 0 for none yet, -1 when it cannot be read (*error says why).
int VersionOf(ServerConnection& server, QString* error);

// Takes the server's schema up to KnownVersion(); refuses a schema newer than
// that. *created tells whether it began with none. False with *error.
bool Migrate(ServerConnection& server, QString* error, bool* created = nullptr);

}
