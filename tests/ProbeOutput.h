#pragma once
// What a helper program of the desktop tests says it sees: one line at a time, at once.
#include <QByteArray>
#include <cstdio>

inline void Say(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}
