#pragma once
#include <QObject>

// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, Ctrl+C) reach the event
// loop as Received, so that the program ends as its window's close does.
class EndSignals : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

signals:
    void Received(int signal);
};
