#include "app/ServerLink.h"
#include "app/ServerWorker.h"

#include <QThread>

ServerLink::ServerLink(const Setup& where, const QString& conninfo, const QString& computer, const ServerTiming& timing, QObject* parent)
    : QObject(parent), Computer(computer)
{
    Thread = new QThread;
    Thread->setObjectName(QStringLiteral("server link"));
    Worker = new ServerWorker(computer, Stopping, where, conninfo, timing);
    Worker->moveToThread(Thread);
    connect(Worker, &ServerWorker::Told, this, [this](const std::function<void(ServerLink&)>& tell) { tell(*this); });
    // The thread ends itself once its worker has gone; it touches nothing of the link.
    connect(Thread, &QThread::finished, Thread, &QObject::deleteLater);
}

ServerLink::~ServerLink()
{
    *Stopping = true;
    if (!Thread->isRunning()) {
        delete Worker;
        delete Thread;
        return;
    }
    QMetaObject::invokeMethod(Worker, [w = Worker] {
        delete w;
        QThread::currentThread()->quit();
    }, Qt::QueuedConnection);
    // A statement under way gives up within a hundredth of a second; a moment's grace lets it
    // say goodbye to the server before the program goes on (or ends), without waiting on it.
    Thread->wait(50);
}

void ServerLink::Start()
{
    if (Thread->isRunning()) return;
    Thread->start();
    Post([](ServerWorker& w) { w.Begin(); });
}

void ServerLink::Post(std::function<void(ServerWorker&)> work)
{
    QMetaObject::invokeMethod(Worker, [w = Worker, work = std::move(work)] { work(*w); }, Qt::QueuedConnection);
}

void ServerLink::LocalChanged(SharedKind kind)
{
    Post([kind](ServerWorker& w) { w.LocalChanged(kind); });
}

void ServerLink::TurnRecorded()
{
    Post([](ServerWorker& w) { w.TurnRecorded(); });
}

void ServerLink::Report(const CycleReport& cycle)
{
    Post([cycle](ServerWorker& w) { w.Report(cycle); });
}

void ServerLink::Answer(qint64 command, bool done, const QString& answer)
{
    Post([=](ServerWorker& w) { w.Answer(command, done, answer); });
}

void ServerLink::WatchComputers(bool on)
{
    Post([on](ServerWorker& w) { w.Watch(on); });
}

qint64 ServerLink::Send(const QString& computer, const QString& command, int minutes, qint64 serial)
{
    const qint64 request = ++Requests;
    Post([=](ServerWorker& w) { w.Send(request, computer, command, minutes, serial); });
    return request;
}

qint64 ServerLink::AskTurns(const QDateTime& from, const QDateTime& to, const QString& computer)
{
    const qint64 request = ++Requests;
    Post([=](ServerWorker& w) { w.AskTurns(request, from, to, computer); });
    return request;
}
