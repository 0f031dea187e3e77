#pragma once
#include "app/OwnerLock.h"
#include "platform/Forms.h"
#include "ui_OwnerPassword.h"

// "Owner Password": asks for the password (one field), or sets, changes or
// removes it (the current one when set, then the new one twice).
class TOwnerPassword : public ModalForm {
    Q_OBJECT
public:
    enum Mode { Ask, Change };
    TOwnerPassword(QWidget* owner, OwnerLock& lock, Mode mode);

    void OkButtonClick();
    void CancelButtonClick();

    Ui::OwnerPassword ui;
    bool Accepted = false;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool CheckCurrent(QLineEdit* field); // a message when wrong or locked out
    void Tell(const QString& text);
    OwnerLock& Lock;
    Mode Kind;
};

// Asks for the owner password when one is set: true when it was given, or none is set.
bool AskOwner(QWidget* owner, OwnerLock& lock);
// The text of the message while no try is taken.
QString LockedOutText(const OwnerLock& lock);
