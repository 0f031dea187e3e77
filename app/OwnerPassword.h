#pragma once
#include "app/OwnerLock.h"
#include "platform/Forms.h"
#include "ui_OwnerPassword.h"

#include <QPointer>
#include <functional>

// "Owner Password": asks for the password (one field) before an action it
// names, or sets, changes or removes it (the current one when set, then the
// new one twice). Hashes are checked and made on a worker thread; meanwhile
// the dialog repaints but takes no input and cannot be closed. A wrong
// password keeps it open: the status line says so, and the field takes the
// next try.
class TOwnerPassword : public ModalForm {
    Q_OBJECT
public:
    enum Mode { Ask, Change };
    // action completes "Enter the owner password to ...", e.g. "open User Names".
    TOwnerPassword(QWidget* owner, OwnerLock& lock, Mode mode, const QString& action = QString());
    ~TOwnerPassword() override;

    void OkButtonClick();
    void CancelButtonClick();
    bool Busy() const { return Working; }

    Ui::OwnerPassword ui;
    bool Accepted = false;

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Checks the field's password; then gets whether it was right. When it was
    // wrong or no try was taken, the status line says so and the field has the focus.
    void CheckCurrent(QLineEdit* field, std::function<void(bool)> then);
    // With the current password right: the new one, as typed twice.
    void ChangeTo(bool same);
    void Store(const std::string& hash, OwnerLock::SharedHold held);
    template <class Work, class Done>
    void RunAside(const QString& status, Work work, Done done);
    void SetWorking(const QString& status);
    // Shows the text in the status line, for screen readers too, and puts the focus in the field.
    void Tell(const QString& text, QLineEdit* field);
    OwnerLock& Lock;
    Mode Kind;
    bool Working = false;
    bool Checking = false; // a check of the lock started here is under way
    QByteArray Pending; // the new password, held while the current one is checked
    QPointer<QWidget> Focused; // where the focus was before the work began
};

// Asks for the owner password when one is set, naming the action it is for
// ("open User Names"): true when it was given, or none is set. False at once,
// without a dialog, while another check of the password is under way.
bool AskOwner(QWidget* owner, OwnerLock& lock, const QString& action);
// The text of the message while no try is taken.
QString LockedOutText(const OwnerLock& lock);
