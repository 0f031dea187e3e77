#pragma once
#include "store/SharedData.h"

#include <QByteArray>
#include <QString>
#include <map>

// What a computer last agreed on with its server, kept in the state folder
// (server.sync): the revision and the local file's hash of each kind of
// shared data, and the last turn it delivered. It belongs to one server: for
// another one it starts afresh.
struct ServerSync {
    struct Agreed {
        qint64 Revision = 0;
        QByteArray Hash; // SHA-256 of the local file, hex
    };
    QByteArray Server; // a hash of the connection string
    std::map<SharedKind, Agreed> Kinds;
    QByteArray LastTurn; // the id of the last turn the server has

    // Nothing for a file that is missing, damaged, or of another server.
    static ServerSync Read(const QString& path, const QByteArray& server);
    bool Write(const QString& path) const;
    static QByteArray Parse(const QByteArray& text, ServerSync& into); // the server hash it names; empty when damaged
    QByteArray Format() const;
    static QByteArray HashOf(const QByteArray& bytes);
};
