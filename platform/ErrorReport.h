#pragma once
#include "platform/IoError.h"

#include <QObject>

class QWidget;

// Shows the exception being handled in the standard error report.
void ReportException(QWidget* owner) noexcept;

// Runs one event handler; whatever it throws ends the handler and is shown
// by the standard error report, so no exception reaches the event loop.
template <class F>
void Guarded(QWidget* owner, F&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ReportException(owner);
    }
}

// Connects a signal to a handler that runs under Guarded.
template <class Sender, class Signal, class Receiver>
void ConnectGuarded(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*handler)())
{
    QObject::connect(sender, signal, receiver,
                     [receiver, handler] { Guarded(receiver, [&] { (receiver->*handler)(); }); });
}
