#pragma once
#include <QString>

// A named marker that exists exactly while its holder runs: a lock on the file
// name + ".lock" in the user's session folder, which the system releases
// however the process ends. The folder is $XDG_RUNTIME_DIR, or a private
// folder of this account in the temporary folder; it belongs to this account
// alone, so other accounts neither see the marker nor can take it. Without a
// safe folder there is no marker: Exists is false and Create fails.
class NamedMarker {
public:
    NamedMarker() = default;
    NamedMarker(const NamedMarker&) = delete;
    NamedMarker& operator=(const NamedMarker&) = delete;
    ~NamedMarker();

    static QString SessionFolder(); // empty when there is no safe one
    static bool Exists(const QString& name);
    bool Create(const QString& name);
    void Close();

private:
    int fd = -1;
};
