#include "app/OwnerPassword.h"

#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
// Making or checking a hash takes a noticeable moment; the pointer shows it.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The field's text as bytes; the field and the text are emptied.
QByteArray Take(QLineEdit* field)
{
    QString text = field->text();
    field->clear();
    QByteArray bytes = text.toUtf8();
    OwnerLock::Wipe(text);
    return bytes;
}
}

QString LockedOutText(const OwnerLock& lock)
{
    const int s = lock.SecondsLocked();
    return QString("Three wrong passwords. Try again in %1.").arg(s == 1 ? QString("1 second") : QString("%1 seconds").arg(s));
}

TOwnerPassword::TOwnerPassword(QWidget* owner, OwnerLock& lock, Mode mode) : ModalForm(owner), Lock(lock), Kind(mode)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    const bool ask = mode == Ask;
    ui.PasswordLabel->setVisible(ask);
    ui.Password->setVisible(ask);
    ui.CurrentLabel->setVisible(!ask && lock.IsSet());
    ui.Current->setVisible(!ask && lock.IsSet());
    for (QWidget* w : {static_cast<QWidget*>(ui.NewLabel), static_cast<QWidget*>(ui.NewPassword),
                       static_cast<QWidget*>(ui.RepeatLabel), static_cast<QWidget*>(ui.Repeat)})
        w->setVisible(!ask);
    setMinimumWidth(300); // room for the title in the frame
    adjustSize();
    SetFixedDialogFrame(this);
    ConnectGuarded(ui.OkButton, &QPushButton::clicked, this, &TOwnerPassword::OkButtonClick);
    ConnectGuarded(ui.CancelButton, &QPushButton::clicked, this, &TOwnerPassword::CancelButtonClick);
}

void TOwnerPassword::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        Guarded(this, [this] { CancelButtonClick(); });
        return;
    }
    ModalForm::keyPressEvent(e);
}

void TOwnerPassword::Tell(const QString& text)
{
    MessageBox(this, text, "Owner Password");
}

bool TOwnerPassword::CheckCurrent(QLineEdit* field)
{
    QByteArray password = Take(field);
    const OwnerLock::Result result = [&] {
        WaitCursor busy;
        return Lock.Check(password);
    }();
    switch (result) {
    case OwnerLock::Result::Right:
        return true;
    case OwnerLock::Result::Wrong:
        Tell("Wrong password.");
        break;
    case OwnerLock::Result::LockedOut:
        Tell(LockedOutText(Lock));
        break;
    }
    field->setFocus();
    return false;
}

void TOwnerPassword::OkButtonClick()
{
    if (Kind == Ask) {
        Accepted = CheckCurrent(ui.Password);
        // A wrong password ends the asking: the action does not happen.
        if (Accepted) accept();
        else reject();
        return;
    }
    // Whatever comes of it, no field keeps a password.
    QByteArray fresh = Take(ui.NewPassword);
    QByteArray repeat = Take(ui.Repeat);
    const bool same = fresh == repeat;
    OwnerLock::Wipe(repeat);
    if (Lock.IsSet() && !CheckCurrent(ui.Current)) {
        OwnerLock::Wipe(fresh);
        return;
    }
    if (!same) {
        OwnerLock::Wipe(fresh);
        Tell("The new password and its repetition differ. Type the new password twice.");
        ui.NewPassword->setFocus();
        return;
    }
    if (fresh.isEmpty() && !Lock.IsSet()) {
        Tell("Type the new password twice.");
        ui.NewPassword->setFocus();
        return;
    }
    bool changed;
    {
        WaitCursor busy;
        changed = Lock.Change(fresh);
    }
    if (!changed) {
        Tell("The owner password could not be saved.");
        return;
    }
    Accepted = true;
    accept();
}

void TOwnerPassword::CancelButtonClick()
{
    for (QLineEdit* field : {ui.Password, ui.Current, ui.NewPassword, ui.Repeat}) {
        QByteArray left = Take(field);
        OwnerLock::Wipe(left);
    }
    reject();
}

bool AskOwner(QWidget* owner, OwnerLock& lock)
{
    if (!lock.IsSet()) return true;
    if (lock.LockedOut()) {
        MessageBox(owner, LockedOutText(lock), "Owner Password");
        return false;
    }
    TOwnerPassword dialog(owner, lock, TOwnerPassword::Ask);
    dialog.exec();
    return dialog.Accepted;
}
