/*
 * Edits the server's connection string and this computer's name, and applies them only once they
 * are checked and written. Ok validates both fields and hands a changed copy of the configuration
 * to a worker thread. The watcher's finished handler then reports the problem, or updates Config,
 * restarts the session and accepts the dialog. While Working is set, the controls are disabled and
 * reject does nothing, so one save runs at a time.
 */
#include "editors/Server.h"

#include "app/ServerSession.h"
#include "platform/Announce.h"
#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"
#include "store/ServerConnection.h"

#include <QFutureWatcher>
#include <QKeyEvent>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// What the worker hands back. With a refusal nothing was written; with no refusal and Written
// false, the write failed or something was thrown.
struct Outcome {
    QString Refusal; // why libpq will not take the connection string
    bool Written = false;
};
}

TServer::TServer(QWidget* owner, Setup& config, ServerSession& session) : ModalForm(owner), Config(config), Session(session)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    SetFixedDialogFrame(this);
    setAccessibleDescription(ui.Caption->text());
    ui.Caption->setFixedWidth(420);
    ui.Status->setVisible(false);
    ui.Connection->setText(Config.Values.Server);
    ui.ComputerName->setText(Config.ComputerName());
    ShowState();
    connect(&Session, &ServerSession::StateChanged, this, &TServer::ShowState);
    ConnectGuarded(ui.OkButton, &QPushButton::clicked, this, &TServer::OkButtonClick);
    ConnectGuarded(ui.CancelButton, &QPushButton::clicked, this, &TServer::CancelButtonClick);
    // The window follows its layout's size, so it makes room for Status while that is visible.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TServer::FormShow()
{
    CenterOnScreen(this);
    ui.Connection->setFocus(Qt::TabFocusReason);
    ui.Connection->selectAll();
}

void TServer::ShowState()
{
    const QString state = Session.StateText();
    ui.State->setText(state);
    // A text longer than the field is shown from its start.
    ui.State->setCursorPosition(0);
    ui.State->setAccessibleDescription(state);
}

void TServer::OkButtonClick()
{
    if (Working) return;
    const QString conninfo = ui.Connection->text().trimmed();
    const QString name = ui.ComputerName->text().trimmed();
    if (!Setup::ServerFits(conninfo)) {
        MessageBox(this, tr("The connection string must be one line of at most 1000 characters."), tr("Server"));
        ui.Connection->setFocus();
        return;
    }
    if (!Setup::ComputerNameFits(name)) {
        MessageBox(this, tr("The computer name must be 1 to 63 characters on one line."), tr("Server"));
        ui.ComputerName->setFocus();
        return;
    }
    // The worker gets a copy, and Config keeps its old values until the write has succeeded.
    Setup changed = Config;
    changed.Values.Server = conninfo;
    // The host name is not written: the computer goes by its host name, whatever that becomes.
    changed.Values.ComputerName = name == Setup::HostName() ? QString() : name;

    auto* watcher = new QFutureWatcher<Outcome>(this);
    // Connected before the future is set, so that even a quick finish is noticed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, changed] {
        watcher->deleteLater();
        // The controls must be enabled again before the branches below can put the focus into
        // them.
        SetWorking(false);
        // A future without a result must not be asked for one; the default Outcome counts as not
        // written.
        const Outcome outcome = watcher->future().resultCount() > 0 ? watcher->result() : Outcome{};
        Guarded(this, [&] {
            if (!outcome.Refusal.isEmpty()) {
                MessageBox(this, tr("The connection string cannot be used: %1").arg(outcome.Refusal), tr("Server"));
                ui.Connection->setFocus();
                return;
            }
            if (!outcome.Written) {
                MessageBox(this, tr("The settings could not be saved in %1.").arg(changed.SettingsFile()), tr("File Error"));
                ui.OkButton->setFocus();
                return;
            }
            // Just the two edited values are copied back, so a change made to the rest of Config
            // during the save is kept.
            Config.Values.Server = changed.Values.Server;
            Config.Values.ComputerName = changed.Values.ComputerName;
            Session.Restart();
            accept();
        });
    });
    SetWorking(true);
    // libpq is loaded for the check, and the settings file written, away from the windows.
    watcher->setFuture(QtConcurrent::run([changed] {
        Outcome outcome;
        // Anything thrown here ends as an unwritten outcome, which the handler tells as a failed
        // save.
        try {
            // An empty string means no server, so there is nothing to check and it goes straight
            // to the write.
            if (!changed.Values.Server.isEmpty()) outcome.Refusal = ServerConnection::CheckConninfo(changed.Values.Server);
            if (outcome.Refusal.isEmpty()) outcome.Written = changed.WriteServerSettings();
        } catch (...) {
            outcome.Written = false;
        }
        return outcome;
    }));
}

void TServer::CancelButtonClick()
{
    reject();
}

void TServer::reject()
{
    // A save under way is waited for: the settings and the link then agree.
    if (!Working) ModalForm::reject();
}

void TServer::keyPressEvent(QKeyEvent* e)
{
    // Escape takes the same way as the Cancel button, and so is ignored while a save runs.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        Guarded(this, [this] { CancelButtonClick(); });
        return;
    }
    ModalForm::keyPressEvent(e);
}

void TServer::SetWorking(bool working)
{
    Working = working;
    for (QWidget* w : {static_cast<QWidget*>(ui.Connection), static_cast<QWidget*>(ui.ComputerName),
                       static_cast<QWidget*>(ui.OkButton), static_cast<QWidget*>(ui.CancelButton)})
        w->setEnabled(!working);
    ui.Status->setVisible(working);
    if (working) Announce(ui.Status, ui.Status->text());
}
