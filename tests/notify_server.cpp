// The notification service as the bus starts it on demand: it takes one
// notice, writes its summary and body to the file named by its argument,
// answers, and ends.
#include "FakeNotifications.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    FakeNotifications fake;
    QObject::connect(&fake, &FakeNotifications::Called, &app, [&] {
        QFile record(QString::fromLocal8Bit(argv[1]));
        if (!record.open(QIODevice::Append)) QCoreApplication::exit(1);
        record.write((fake.calls.last().summary + "|" + fake.calls.last().body + "\n").toUtf8());
        record.close();
        // The answer goes out first.
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    if (!fake.Register("service")) return 1;
    return app.exec();
}
