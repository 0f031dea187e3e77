#pragma once
#include <QString>

// A named marker that exists exactly while its holder runs. It is an abstract
// local socket address, so the system releases it however the process ends.
class NamedMarker {
public:
    NamedMarker() = default;
    NamedMarker(const NamedMarker&) = delete;
    NamedMarker& operator=(const NamedMarker&) = delete;
    ~NamedMarker();

    static bool Exists(const QString& name);
    bool Create(const QString& name);
    void Close();

private:
    int fd = -1;
};
