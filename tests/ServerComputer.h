#pragma once
// A computer of a shared server as the tests and benchmarks run many in one process:
// folders of its own, its cycle (every notice answered at once), its files and its link.
#include "app/CycleFiles.h"
#include "app/ServerCycle.h"
#include "app/ServerLink.h"
#include "app/TurnCycle.h"
#include "store/Setup.h"

#include <QTemporaryDir>
#include <memory>

// A link that notices a server gone, or back, within moments.
inline ServerTiming QuickServerTiming()
{
    ServerTiming t;
    t.HeartbeatMs = 300;
    t.OfflineAfterMs = 2000;
    t.DeadlineMs = 2000;
    t.RetryMs = 100;
    return t;
}

struct ServerComputer {
    QTemporaryDir dir;
    Setup setup;
    TurnCycle cycle;
    CycleFiles files{setup};
    QString name;
    ServerTiming timing = QuickServerTiming();
    std::unique_ptr<ServerLink> link;
    ServerCycle* tie = nullptr; // the link's
    int replaced = 0; // local files the link replaced from the server, as a joining computer's are

    explicit ServerComputer(const QString& computer) : setup(Setup::InFolder(dir.path())), name(computer)
    {
        files.Keep(cycle);
        QObject::connect(&cycle, &TurnCycle::NoticeRequested, &cycle, [this](const TurnChange& c) { cycle.Acknowledge(c.Notice); });
    }
    void Connect(const QString& conninfo)
    {
        link = std::make_unique<ServerLink>(setup, conninfo, name, timing);
        tie = new ServerCycle(cycle, files, setup, *link);
        QObject::connect(link.get(), &ServerLink::SharedChanged, link.get(), [this] { ++replaced; });
        link->Start();
    }
    void Disconnect()
    {
        tie = nullptr;
        link.reset();
    }
    bool Online() const { return link && link->Online(); }
};
