#include "app/CycleController.h"

#include "app/NoticeText.h"
#include "app/ScreenCover.h"
#include "app/ShowIt.h"
#include "app/TrayStatus.h"
#include "app/WindowParking.h"
#include "app/main.h"
#include "platform/Ansi.h"
#include "platform/Announce.h"
#include "platform/Controls.h"
#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"
#include "platform/ProgramFiles.h"
#include "platform/SessionLock.h"
#include "platform/Sound.h"
#include "platform/Translations.h"
#include "store/Common.h"
#include "store/CycleState.h"

#include <QLabel>
#include <QPointer>

CycleController::CycleController(TMainWin* window, TurnCycle& cycle, WindowParking& parking, OwnerGuard& guard)
    : QObject(window), Window(window), Cycle(cycle), Parking(parking), Guard(guard),
      Owned(window->Config.CycleLockFile())
{
    // Every handler runs guarded: nothing it throws reaches the event loop.
    const auto on = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, this, [this, handler] { Guarded(Window, handler); });
    };
    connect(&Cycle, &TurnCycle::NoticeRequested, this,
            [this](const TurnChange& c) { Guarded(Window, [&] { NoticeRequested(c); }); });
    on(&Cycle, &TurnCycle::PutAwayRequested, [this] {
        Parking.PutAway();
        UpdateTray();
    });
    on(&Cycle, &TurnCycle::WarnTurnEnding, [this] { WarnTurnEnding(); });
    on(&Cycle, &TurnCycle::Changed, [this] {
        if (!Cycle.Running()) Owned.Release();
        UpdateTray();
    });
    on(&Cycle, &TurnCycle::Completed, [this] { Window->EndProgram(); });
    connect(&Cycle, &TurnCycle::Failed, this, [this] { ReportException(Window); });
    Ui::MainWin& ui = Window->ui;
    on(ui.CyclePause, &QAction::triggered, [this] { PauseOrContinue(); });
    on(ui.CycleNext, &QAction::triggered, [this] { NextTurn(); });
    on(ui.CycleAdd, &QAction::triggered, [this] { AddFiveMinutes(); });
    on(ui.CycleStop, &QAction::triggered, [this] { StopCycle(); });
    on(ui.MenuCycle, &QMenu::aboutToShow, [this] { UpdateCycleMenu(); });
    // Takes no room: it only carries what the commands tell screen readers.
    News = new AnnouncementLabel(ui.ClientArea);
    News->setObjectName("CycleNews");
    News->setGeometry(0, 0, 0, 0);
    UpdateCycleMenu();
}

void CycleController::NextTurn()
{
    Guard.ForTurn(Cycle, tr("go on to the next turn"), [this](TurnToken turn) { Cycle.NextTurn(turn); });
}

void CycleController::AddFiveMinutes()
{
    Guard.ForTurn(Cycle, tr("add 5 minutes to the turn for %1").arg(Cycle.Status().User), [this](TurnToken turn) {
        Cycle.AddMinutes(turn, 5);
        Tell(tr("5 minutes added.") + " " + StateLine());
    });
}

void CycleController::PauseOrContinue()
{
    const bool pause = !Cycle.Paused();
    const QString action = (pause ? tr("pause the turn for %1") : tr("continue the turn for %1")).arg(Cycle.Status().User);
    Guard.ForTurn(Cycle, action, [this, pause](TurnToken turn) {
        if (pause) Cycle.Pause(turn);
        else Cycle.Continue(turn);
        if (Cycle.Paused() == pause) Tell(pause ? tr("Paused.") : tr("Continued."));
    });
}

void CycleController::Tell(const QString& text)
{
    // A window put away shows no carrier; from the tray's menu the banner tells a screen reader.
    const bool away = !Window->isVisible() || Window->isMinimized();
    if (away && Tray && ScreenReaderListens()) Tray->Tell(text);
    else Announce(News, text);
}

void CycleController::StopCycle()
{
    const QString name = FromAnsi(Cycle.Schedule().SchedName.Str());
    Guard.ForTurn(Cycle, tr("stop the schedule %1").arg(name), [this, name](TurnToken turn) {
        const QString question = tr("Stop the schedule %1?").arg(name);
        // A stray Enter keeps the cycle going.
        if (MessageBox(Window, question, tr("Confirm"), MB_YESNO, MB_DEFBUTTON2) == IDYES) Cycle.Stop(turn);
    });
    UpdateTray();
}

// With the owner password set, only the owner may let a saved cycle go.
void CycleController::OfferResume()
{
    // A cycle started meanwhile is the one that counts; its state is in the file already.
    if (Cycle.Running()) return;
    // Another copy (another login of this account) runs it: it is that copy's.
    if (!Owned.TryTake()) return;
    const std::optional<CycleState> saved = Window->Kept.State.Load();
    if (!saved) {
        Owned.Release();
        return;
    }
    const qint64 minutes = (TurnCycle::TimeLeftOf(*saved) + 59999) / 60000;
    // One substitution, so that a "%1" in a name stays as it is.
    const QString question = tr("Resume the schedule %1 at %2's turn (%3 left)?")
                                 .arg(FromAnsi(saved->Schedule.SchedName.Str()),
                                      FromAnsi(saved->Schedule.Entries[saved->Entry - 1].UserName.Str()),
                                      tr("%n minute(s)", nullptr, int(minutes)));
    const bool declined = MessageBox(Window, question, tr("Confirm"), MB_YESNO) != IDYES;
    if (Cycle.Running()) return;
    if (declined && Guard.Allows(tr("end the schedule %1 instead of resuming it").arg(FromAnsi(saved->Schedule.SchedName.Str())))) {
        Cycle.Decline(*saved);
        Owned.Release();
    } else {
        Cycle.Restore(*saved);
    }
}

void CycleController::Activate(const TSchedRec& schedule)
{
    if (Cycle.Running() && !Guard.Allows(tr("activate the schedule %1").arg(FromAnsi(schedule.SchedName.Str())))) return;
    if (const QString failure = StartSchedule(schedule); !failure.isEmpty()) MessageBox(Window, failure, tr("Error"));
}

QString CycleController::StartSchedule(const TSchedRec& schedule)
{
    if (CycleTurns(schedule) == 0)
        return tr("This schedule has no turns. Open Schedules, edit the schedule and add at least one turn, then activate it again.");
    if (!Owned.TryTake()) return tr("Rotapass 97 is running a schedule in another session.");
    Cycle.Activate(schedule);
    return QString();
}

// The sound first, on a worker; then the program comes back with the notice.
void CycleController::NoticeRequested(const TurnChange& change)
{
    // An empty Ended means that no turn came before this one: the schedule has just been
    // activated.
    const bool activation = change.Ended.isEmpty();
    const QString wave = !activation && Window->Config.Values.UseSound ? TimeUpSound(Window->Config.DataFolder) : QString();
    if (wave.isEmpty()) {
        ShowNotice(change);
        return;
    }
    // The change is captured by copy, since the caller's reference may be gone when the sound
    // ends.
    PlaySoundAside(wave, this, [this, change] { Guarded(Window, [&] { ShowNotice(change); }); }, PlaySound);
}

// A notice above the program, answered when the user closes it; the program goes on meanwhile.
void CycleController::ShowNotice(const TurnChange& change)
{
    const bool activation = change.Ended.isEmpty();
    if (!activation) Parking.BringBack();
    UpdateTray();
    auto* notice = new TShowChange(Window);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setWindowModality(Qt::ApplicationModal);
    notice->ui.Line1->setText(NoticeLine1(change));
    notice->ui.Line2->setText(NoticeLine2(change));
    notice->ui.Line3->setText(SkippedLines(change.Skipped));
    // The cycle ends with no one left: the computer is locked, the notice waiting behind the lock.
    if (change.NoOne && !activation && Window->Config.Values.LockSession) {
        QPointer<TShowChange> shown = notice;
        LockSession(notice, [shown](bool locked) {
            if (locked || !shown) return;
            const QString lines = shown->ui.Line3->text();
            shown->ui.Line3->setText((lines.isEmpty() ? lines : lines + "\n") + tr("The session could not be locked."));
        });
    }
    const quint64 id = change.Notice;
    connect(notice, &QDialog::finished, this, [this, id] { Guarded(Window, [&] { Cycle.Acknowledge(id); }); });
    if (!activation && Window->Config.Values.CoverScreens) new ScreenCover(notice); // goes with the notice
    notice->show();
}

void CycleController::WarnTurnEnding()
{
    const QString user = Cycle.UserName(Cycle.Entry());
    if (Window->Config.Values.WarnIt && Tray) Tray->Notify((Cycle.EndsByLimits() ? tr("%1: 1 minute left today") : tr("%1: 1 minute left")).arg(user));
}

// The tray shows the running turn in minimising mode; hidden mode shows nothing at all.
void CycleController::UpdateTray()
{
    // Comes first because the early return below would otherwise leave the menu stale.
    UpdateCycleMenu();
    const bool wanted = Cycle.Running() && !Window->Config.Values.HideIt;
    if (!Tray) {
        if (!wanted) return;
        // Made once, when first wanted, and afterwards only shown or hidden. It fetches the status
        // through the callback instead of keeping a copy.
        Tray = new TrayStatus([this] { return Cycle.Status(); }, this);
        const auto on = [this](auto signal, auto handler) {
            connect(Tray, signal, this, [this, handler] { Guarded(Window, handler); });
        };
        on(&TrayStatus::ShowRequested, [this] {
            Parking.BringBack();
            UpdateTray();
        });
        on(&TrayStatus::PauseRequested, [this] { PauseOrContinue(); });
        on(&TrayStatus::NextTurnRequested, [this] { NextTurn(); });
        on(&TrayStatus::AddMinutesRequested, [this] { AddFiveMinutes(); });
    }
    Tray->SetTurnActionsEnabled(Cycle.Timing());
    Tray->SetVisible(wanted);
}

QString CycleController::StateLine() const
{
    return Cycle.Running() ? TrayStatus::ToolTip(Cycle.Status()) : tr("No schedule is running.");
}

void CycleController::UpdateCycleMenu()
{
    Ui::MainWin& ui = Window->ui;
    const bool timing = Cycle.Timing();
    // Left enabled, so that the keys and screen readers reach it; choosing it does nothing.
    ui.CycleStatus->setText(StateLine().replace("&", "&&"));
    ui.CyclePause->setText(Cycle.Paused() ? tr("&Continue") : tr("&Pause"));
    ui.CyclePause->setEnabled(timing);
    ui.CycleNext->setEnabled(timing);
    ui.CycleAdd->setEnabled(timing);
    ui.CycleStop->setEnabled(timing);
}

// Every program with these texts shows their English plural forms right.
Q_COREAPP_STARTUP_FUNCTION(UseEnglishPlurals)
