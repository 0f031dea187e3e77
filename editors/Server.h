#pragma once
#include "platform/Forms.h"
#include "store/Setup.h"
#include "ui_Server.h"

#include <QPointer>

class ServerSession;

// "Server": the connection string of the server this computer shares, and the
// name it goes by there. The string is checked and the settings written on a
// worker thread; Ok links the program anew, an empty connection unlinks it.
class TServer : public ModalForm {
    Q_OBJECT
public:
    TServer(QWidget* owner, Setup& config, ServerSession& session);

    void OkButtonClick();
    void CancelButtonClick();
    bool Busy() const { return Working; }

    Ui::Server ui;

public slots:
    void reject() override;

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ShowState();
    void SetWorking(bool working);
    Setup& Config;
    ServerSession& Session;
    bool Working = false;
};
