/*
 * Keeps the sync record as text, one fact to a line, its fields parted by single spaces. Format
 * makes that text and Parse takes it back, refusing all of it over one bad line. Read hands out a
 * parsed record only when the server hash in it is the one asked for, and otherwise an empty
 * record that already carries that hash.
 */
#include "store/ServerSync.h"
#include "platform/KeepOwnership.h"

#include <QCryptographicHash>
#include <QList>

namespace {

bool Hex(const QByteArray& text, int length)
{
    if (text.size() != length) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}

QByteArray ServerSync::HashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray ServerSync::Parse(const QByteArray& text, ServerSync& into)
{
    into = {};
    QByteArray server;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty()) continue;
        const QList<QByteArray> f = line.split(' ');
        if (f[0] == "server" && f.size() == 2 && Hex(f[1], 64)) {
            server = f[1];
        } else if (f[0] == "turn" && f.size() == 2 && Hex(f[1], 64)) {
            into.LastTurn = f[1];
        } else if (const auto kind = SharedData::KindNamed(QString::fromLatin1(f[0])); kind && f.size() == 3 && Hex(f[2], 64)) {
            bool ok = false;
            const qint64 revision = f[1].toLongLong(&ok);
            // 18 characters keep a revision below the 19 digits of the largest qint64.
            if (!ok || revision < 0 || f[1].size() > 18) return {};
            into.Kinds[*kind] = {revision, f[2]};
        } else {
            return {};
        }
    }
    // Set only once every line has passed: a refused text leaves it empty, though kinds before the
    // bad line may be filled in.
    into.Server = server;
    return server;
}

QByteArray ServerSync::Format() const
{
    QByteArray text = "server " + Server + "\n";
    for (const auto& [kind, agreed] : Kinds)
        text += QByteArray(SharedData::KindName(kind)) + " " + QByteArray::number(agreed.Revision) + " " + agreed.Hash + "\n";
    if (!LastTurn.isEmpty()) text += "turn " + LastTurn + "\n";
    return text;
}

ServerSync ServerSync::Read(const QString& path, const QByteArray& server)
{
    QByteArray text;
    ServerSync sync;
    if (ReadOwnFile(path, 64 * 1024, text, Links::None) == OwnRead::Read && Parse(text, sync) == server) return sync;
    // Parse may have filled part of it before refusing.
    sync = {};
    sync.Server = server;
    return sync;
}

bool ServerSync::Write(const QString& path) const
{
    return ReplaceOwnFile(path, Format(), Links::None);
}
