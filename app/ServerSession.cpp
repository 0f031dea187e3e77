/*
 * Opens and drops the link to the server as the settings ask, and passes on to the windows what
 * the link reports. Restart builds the link and connects its signals, and Stop takes it apart,
 * also from the destructor. With no link, Saved does nothing and StateText says that the files
 * stay local.
 */
#include "app/ServerSession.h"

#include "app/CycleFiles.h"
#include "app/ServerCycle.h"
#include "platform/ErrorReport.h"
#include "store/Setup.h"

#include <QMessageBox>
#include <QWidget>

// The window is also the parent, and Of depends on this: it looks for the session among a widget's
// direct children.
ServerSession::ServerSession(const Setup& config, TurnCycle& cycle, CycleFiles& files, QWidget* window)
    : QObject(window), Config(config), Cycle(cycle), Files(files), Window(window)
{
}

ServerSession::~ServerSession()
{
    Stop();
}

void ServerSession::Restart()
{
    // Stopped before the settings are read, so an empty or unfit server leaves no old link
    // running.
    Stop();
    const QString conninfo = Config.Values.Server;
    if (conninfo.isEmpty() || !Setup::ServerFits(conninfo)) return;
    TheLink = std::make_unique<ServerLink>(Config, conninfo, Config.ComputerName(), Timing);
    new ServerCycle(Cycle, Files, Config, *TheLink); // the link's child
    connect(TheLink.get(), &ServerLink::OnlineChanged, this, &ServerSession::StateChanged);
    connect(TheLink.get(), &ServerLink::SharedChanged, this, [this](SharedKind kind, const QString& refusal) {
        Guarded(Window, [&] { Replaced(kind, refusal); });
    });
    // Started last, with the signals already connected, so that nothing it tells early is missed.
    TheLink->Start();
    emit StateChanged();
}

void ServerSession::Stop()
{
    if (!TheLink) return;
    // The cycle goes on by its local files alone.
    Files.Recorded = nullptr;
    Files.OtherComputers.clear();
    TheLink.reset();
    emit StateChanged();
}

void ServerSession::Saved(SharedKind kind)
{
    if (TheLink) TheLink->LocalChanged(kind);
}

QString ServerSession::StateText() const
{
    if (!TheLink) return tr("No server is set: this computer keeps its own files only.");
    if (TheLink->Online()) return tr("Connected to the server.");
    if (!TheLink->Problem().isEmpty()) return TheLink->Problem();
    return tr("Connecting to the server...");
}

ServerSession* ServerSession::Of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* session = w->findChild<ServerSession*>(QString(), Qt::FindDirectChildrenOnly)) return session;
    return nullptr;
}

void ServerSession::Replaced(SharedKind kind, const QString& refusal)
{
    // The windows hear of the replacement in either case; a refusal only adds the message.
    emit SharedChanged(kind);
    if (refusal.isEmpty()) return;
    // Never waited for; shown after any dialog that is open, it takes input above it and outlives it.
    auto* box = new QMessageBox(QMessageBox::Information, tr("Server"), refusal, QMessageBox::Ok, Window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setAccessibleName(tr("Server"));
    box->setAccessibleDescription(refusal);
    box->open();
}
