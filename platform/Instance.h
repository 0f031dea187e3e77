#pragma once
#include <QString>
#include <QStringList>

// A named marker that exists exactly while its holder runs: a lock on the file
// name + ".lock", which the system releases however the process ends. Taking
// it is the only check: Create takes the marker or finds it held in one step.
// The file lies in $XDG_RUNTIME_DIR when that is this account's alone, else in
// this account's configuration folder ($XDG_CONFIG_HOME or ~/.config) when no
// other account can write there; a folder whose marker file is not a regular
// file of this account's is passed over. Other accounts neither see the
// marker nor can take it.
class NamedMarker {
public:
    enum class Result { Taken, Held, NoPlace };

    NamedMarker() = default;
    NamedMarker(const NamedMarker&) = delete;
    NamedMarker& operator=(const NamedMarker&) = delete;
    ~NamedMarker();

    static QStringList Folders(); // the safe folders, in the order they are tried
    // Looks without taking: for watching a holder from outside.
    static bool Exists(const QString& name);
    Result Create(const QString& name);
    void Close();

private:
    int fd = -1;
};

// What a program says, in one line on stderr, when Create found no safe
// folder (NoPlace) and it runs on without a marker: another copy may run at
// the same time. It names the folders it looked at.
QString UnguardedText();
void WarnUnguarded();
