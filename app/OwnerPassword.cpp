#include "app/OwnerPassword.h"

#include "platform/Announce.h"
#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"
#include "platform/Translations.h"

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

// What a worker hands back: its answer, with the shared count's hold it took for it (which
// may mean waiting for another copy), so that the GUI thread never waits for the hold.
template <class T>
struct HeldAnswer {
    T Value{};
    std::shared_ptr<OwnerLock::SharedHold> Hold;
    // The hold, or where the worker gave none, whatever can be had without waiting.
    OwnerLock::SharedHold Take(const OwnerLock& lock) const
    {
        if (Hold) return std::move(*Hold);
        return OwnerLock::SharedHold(lock.LockOutFile(), std::chrono::milliseconds(0));
    }
};

template <class T>
HeldAnswer<T> WithHold(T value, const QString& lockOutFile)
{
    return {std::move(value), std::make_shared<OwnerLock::SharedHold>(lockOutFile, OwnerLock::kHoldWait)};
}

QString TryAgainIn(const OwnerLock& lock)
{
    const int s = lock.SecondsLocked();
    return TOwnerPassword::tr("Try again in %n second(s).", nullptr, s);
}
}

QString LockedOutText(const OwnerLock& lock)
{
    return TOwnerPassword::tr("Three wrong passwords.") + " " + TryAgainIn(lock);
}

TOwnerPassword::TOwnerPassword(QWidget* owner, OwnerLock& lock, Mode mode, const QString& action)
    : ModalForm(owner), Lock(lock), Kind(mode)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    const bool ask = mode == Ask;
    if (ask && !action.isEmpty()) {
        const QString prompt = tr("Enter the owner password to %1.").arg(action);
        ui.Prompt->setText(prompt);
        setAccessibleDescription(prompt);
    }
    ui.Prompt->setVisible(ask && !action.isEmpty());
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
    // Room for the title in the frame, and for the longest status line.
    QStringList longest{tr("Three wrong passwords.") + " " + tr("Try again in %n second(s).", nullptr, 30)};
    if (!ask) longest << tr("The new password and its repetition differ. Type the new password twice.");
    int width = 300;
    for (const QString& text : longest) width = qMax(width, ui.Status->fontMetrics().horizontalAdvance(text) + 40);
    setMinimumWidth(width);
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

void TOwnerPassword::Tell(const QString& text, QLineEdit* field)
{
    ui.Status->setText(text);
    Announce(ui.Status, text);
    // The field says it too once the focus is back in it: a screen reader reads out a change of
    // the focused control's description (which each try begins by emptying).
    field->setFocus();
    field->setAccessibleDescription(text);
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
        ui.Status->setAccessibleDescription(QString());
    }
    ui.Status->setVisible(working);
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
        // The focus goes back where it was, unless the answer has put it in a field
        // (after its message, so that screen readers read the two together).
        QWidget* now = QApplication::focusWidget();
        const bool placed = now && now != this && isAncestorOf(now);
        if (!Working && isVisible() && Focused && !placed) Focused->setFocus();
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
        if (Lock.LockedOut()) Tell(LockedOutText(Lock), field);
        else field->setFocus();
        then(false);
        return;
    }
    Checking = true;
    const auto finish = [this, field, then](const HeldAnswer<bool>& answer) {
        Checking = false;
        switch (Lock.FinishCheck(answer.Value, answer.Take(Lock))) {
        case OwnerLock::Result::Right:
            then(true);
            return;
        case OwnerLock::Result::Wrong:
            // The third in a row starts the lock-out.
            Tell(Lock.LockedOut() ? tr("Wrong password.") + " " + TryAgainIn(Lock) : tr("Wrong password."), field);
            break;
        case OwnerLock::Result::LockedOut:
            Tell(LockedOutText(Lock), field);
            break;
        }
        then(false);
    };
    if (!Lock.IsSet()) {
        OwnerLock::Wipe(password);
        finish({true, nullptr});
        return;
    }
    try {
        RunAside(
            tr("Checking the password..."),
            [hash = Lock.HashString(), password = OwnedPassword(std::move(password)),
             file = Lock.LockOutFile()]() mutable noexcept {
                try {
                    return WithHold(OwnerLock::Matches(hash, password.bytes), file);
                } catch (...) {
                    return HeldAnswer<bool>{};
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
    // The last message goes with the try it was about.
    for (QLineEdit* field : {ui.Password, ui.Current, ui.NewPassword, ui.Repeat}) field->setAccessibleDescription(QString());
    if (Kind == Ask) {
        // A wrong password keeps the dialog open for the next try.
        CheckCurrent(ui.Password, [this](bool right) {
            if (!right) return;
            Accepted = true;
            accept();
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
        Tell(tr("The new password and its repetition differ. Type the new password twice."), ui.NewPassword);
        return;
    }
    if (fresh.isEmpty() && !Lock.IsSet()) {
        Tell(tr("Type the new password twice."), ui.NewPassword);
        return;
    }
    if (fresh.isEmpty()) {
        Store(std::string(), HeldAnswer<std::string>{}.Take(Lock));
        return;
    }
    RunAside(
        tr("Saving the new password..."),
        [password = OwnedPassword(std::move(fresh)), file = Lock.LockOutFile()]() mutable noexcept {
            try {
                return WithHold(OwnerLock::HashOf(password.bytes), file);
            } catch (...) {
                return HeldAnswer<std::string>{};
            }
        },
        [this](const HeldAnswer<std::string>& hash) {
            // Empty: the hash could not be made.
            if (hash.Value.empty()) Tell(tr("The owner password could not be saved."), ui.NewPassword);
            else Store(hash.Value, hash.Take(Lock));
        });
}

void TOwnerPassword::Store(const std::string& hash, OwnerLock::SharedHold held)
{
    if (!Lock.ChangeHash(hash, std::move(held))) {
        Tell(tr("The owner password could not be saved."), ui.NewPassword);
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

bool AskOwner(QWidget* owner, OwnerLock& lock, const QString& action)
{
    // One check at a time: while the dialog checks, a second guard (say from
    // the tray) neither asks nor allows.
    if (lock.Checking()) return false;
    if (!lock.IsSet()) return true;
    if (lock.LockedOut()) {
        MessageBox(owner, LockedOutText(lock), TOwnerPassword::tr("Owner Password"));
        return false;
    }
    TOwnerPassword dialog(owner, lock, TOwnerPassword::Ask, action);
    dialog.exec();
    return dialog.Accepted;
}

// Every program with these texts shows their English plural forms right.
Q_COREAPP_STARTUP_FUNCTION(UseEnglishPlurals)
