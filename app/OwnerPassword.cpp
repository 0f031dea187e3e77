#include "app/OwnerPassword.h"

#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QKeyEvent>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>
#include <type_traits>

namespace {
// Making or checking a hash takes a noticeable moment; the pointer shows it.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// A password that a worker owns: moved in, wiped however the work ends.
struct OwnedPassword {
    QByteArray bytes;
    explicit OwnedPassword(QByteArray&& from) : bytes(std::move(from)) {}
    OwnedPassword(OwnedPassword&& from) noexcept : bytes(std::move(from.bytes)) {}
    OwnedPassword(const OwnedPassword&) = delete;
    OwnedPassword& operator=(const OwnedPassword&) = delete;
    ~OwnedPassword() { OwnerLock::Wipe(bytes); }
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
    // The status line has its room in the fixed frame also while hidden.
    QSizePolicy keepRoom = ui.Status->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    ui.Status->setSizePolicy(keepRoom);
    ui.Status->setVisible(false);
    setMinimumWidth(300); // room for the title in the frame
    adjustSize();
    SetFixedDialogFrame(this);
    ConnectGuarded(ui.OkButton, &QPushButton::clicked, this, &TOwnerPassword::OkButtonClick);
    ConnectGuarded(ui.CancelButton, &QPushButton::clicked, this, &TOwnerPassword::CancelButtonClick);
}

TOwnerPassword::~TOwnerPassword()
{
    // Gone while its check ran (the program ends): the try is not counted,
    // and the worker's answer goes nowhere.
    if (Checking) Lock.AbandonCheck();
    OwnerLock::Wipe(Pending);
}

void TOwnerPassword::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        if (!Working) Guarded(this, [this] { CancelButtonClick(); });
        return;
    }
    ModalForm::keyPressEvent(e);
}

void TOwnerPassword::reject()
{
    // The window's close too waits for the answer.
    if (!Working) ModalForm::reject();
}

void TOwnerPassword::Tell(const QString& text)
{
    MessageBox(this, text, "Owner Password");
}

void TOwnerPassword::SetWorking(const QString& status)
{
    const bool working = !status.isEmpty();
    if (working) Focused = focusWidget();
    Working = working;
    for (QWidget* w : {static_cast<QWidget*>(ui.Password), static_cast<QWidget*>(ui.Current),
                       static_cast<QWidget*>(ui.NewPassword), static_cast<QWidget*>(ui.Repeat),
                       static_cast<QWidget*>(ui.OkButton), static_cast<QWidget*>(ui.CancelButton)})
        w->setEnabled(!working);
    if (working) {
        ui.Status->setText(status);
        ui.Status->setAccessibleName(status);
    }
    ui.Status->setVisible(working);
    if (!working && Focused) Focused->setFocus();
}

// The work runs on a worker thread with its own copies of what it needs;
// `done` gets its result here, on the GUI thread, once the dialog is usable again.
template <class Work, class Done>
void TOwnerPassword::RunAside(const QString& status, Work work, Done done)
{
    using T = std::invoke_result_t<Work&>;
    auto* watcher = new QFutureWatcher<T>(this);
    auto busy = std::make_shared<WaitCursor>();
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, busy, done]() mutable {
        watcher->deleteLater();
        busy.reset();
        SetWorking(QString());
        // No result (a worker that never ran) counts as failure.
        const T result = watcher->future().resultCount() > 0 ? watcher->result() : T{};
        Guarded(this, [&] { done(result); });
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
    SetWorking(status);
}

void TOwnerPassword::CheckCurrent(QLineEdit* field, std::function<void(bool)> then)
{
    QByteArray password = Take(field);
    if (!Lock.StartCheck()) {
        OwnerLock::Wipe(password);
        // Otherwise another check is under way, and it gives its own answer.
        if (Lock.LockedOut()) Tell(LockedOutText(Lock));
        field->setFocus();
        then(false);
        return;
    }
    Checking = true;
    const auto finish = [this, field, then](bool matched) {
        Checking = false;
        switch (Lock.FinishCheck(matched)) {
        case OwnerLock::Result::Right:
            then(true);
            return;
        case OwnerLock::Result::Wrong:
            Tell("Wrong password.");
            break;
        case OwnerLock::Result::LockedOut:
            Tell(LockedOutText(Lock));
            break;
        }
        field->setFocus();
        then(false);
    };
    if (!Lock.IsSet()) {
        OwnerLock::Wipe(password);
        finish(true);
        return;
    }
    try {
        RunAside(
            "Checking the password...",
            [hash = Lock.HashString(), password = OwnedPassword(std::move(password))]() mutable noexcept {
                try {
                    return OwnerLock::Matches(hash, password.bytes);
                } catch (...) {
                    return false;
                }
            },
            finish);
    } catch (...) {
        Checking = false;
        Lock.AbandonCheck();
        throw;
    }
}

void TOwnerPassword::OkButtonClick()
{
    if (Working) return;
    if (Kind == Ask) {
        CheckCurrent(ui.Password, [this](bool right) {
            Accepted = right;
            // A wrong password ends the asking: the action does not happen.
            if (right) accept();
            else reject();
        });
        return;
    }
    // Whatever comes of it, no field keeps a password.
    QByteArray fresh = Take(ui.NewPassword);
    QByteArray repeat = Take(ui.Repeat);
    const bool same = fresh == repeat;
    OwnerLock::Wipe(repeat);
    if (!same) OwnerLock::Wipe(fresh);
    OwnerLock::Wipe(Pending);
    Pending = std::move(fresh);
    if (!Lock.IsSet()) {
        ChangeTo(same);
        return;
    }
    CheckCurrent(ui.Current, [this, same](bool right) {
        if (right) ChangeTo(same);
        else OwnerLock::Wipe(Pending);
    });
}

void TOwnerPassword::ChangeTo(bool same)
{
    QByteArray fresh = std::move(Pending);
    Pending = QByteArray();
    if (!same) {
        Tell("The new password and its repetition differ. Type the new password twice.");
        ui.NewPassword->setFocus();
        return;
    }
    if (fresh.isEmpty() && !Lock.IsSet()) {
        Tell("Type the new password twice.");
        ui.NewPassword->setFocus();
        return;
    }
    if (fresh.isEmpty()) {
        Store(std::string());
        return;
    }
    RunAside(
        "Saving the new password...",
        [password = OwnedPassword(std::move(fresh))]() mutable noexcept {
            try {
                return OwnerLock::HashOf(password.bytes);
            } catch (...) {
                return std::string();
            }
        },
        [this](const std::string& hash) {
            // Empty: the hash could not be made.
            if (hash.empty()) Tell("The owner password could not be saved.");
            else Store(hash);
        });
}

void TOwnerPassword::Store(const std::string& hash)
{
    if (!Lock.ChangeHash(hash)) {
        Tell("The owner password could not be saved.");
        return;
    }
    Accepted = true;
    accept();
}

void TOwnerPassword::CancelButtonClick()
{
    if (Working) return;
    for (QLineEdit* field : {ui.Password, ui.Current, ui.NewPassword, ui.Repeat}) {
        QByteArray left = Take(field);
        OwnerLock::Wipe(left);
    }
    reject();
}

bool AskOwner(QWidget* owner, OwnerLock& lock)
{
    // One check at a time: while the dialog checks, a second guard (say from
    // the tray) neither asks nor allows.
    if (lock.Checking()) return false;
    if (!lock.IsSet()) return true;
    if (lock.LockedOut()) {
        MessageBox(owner, LockedOutText(lock), "Owner Password");
        return false;
    }
    TOwnerPassword dialog(owner, lock, TOwnerPassword::Ask);
    dialog.exec();
    return dialog.Accepted;
}
