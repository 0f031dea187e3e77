#include "app/main.h"

#include "app/OwnerPassword.h"
#include "app/ShowIt.h"
#include "app/Splash.h"
#include "app/TrayStatus.h"
#include "editors/EditBox1.h"
#include "editors/Sched1.h"
#include "info/About.h"
#include "info/History.h"
#include "info/Other.h"
#include "platform/Ansi.h"
#include "platform/Controls.h"
#include "platform/DataDir.h"
#include "platform/Forms.h"
#include "platform/ErrorReport.h"
#include "platform/Help.h"
#include "platform/MsgBox.h"
#include "platform/ProgramFiles.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "platform/WindowFrame.h"
#include "platform/X11.h"
#include "store/Common.h"
#include "store/CycleState.h"
#include "store/TurnLog.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <cstdio>

TMainWin::TMainWin(QWidget* parent) : QMainWindow(parent)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    ui.MyList->setItemDelegate(new FixedRowHeight(16, ui.MyList));
    Cycle.Views.PlaySound = [this] { PlayTimeUpSound(); };
    Cycle.Views.BringBack = [this] { BringBack(); };
    Cycle.Views.ShowNotice = [this](const QString& line1, const QString& line2) { ShowNotice(line1, line2); };
    Cycle.Views.PutAway = [this] { PutAway(); };
    Cycle.Views.Close = [this] { close(); };
    Cycle.Views.WarnTurnEnding = [this] { WarnTurnEnding(); };
    Cycle.Views.Changed = [this] { UpdateTray(); };
    Cycle.Views.ReportError = [this] { ReportException(this); };
    Cycle.Views.TurnEnded = [](const TurnRecord& turn) { RecordTurn(turn); };

    ConnectGuarded(ui.MenuContents, &QAction::triggered, this, &TMainWin::MenuContentsClick);
    ConnectGuarded(ui.MenuAbout, &QAction::triggered, this, &TMainWin::MenuAboutClick);
    ConnectGuarded(ui.MenuUsers, &QAction::triggered, this, &TMainWin::MenuUsersClick);
    ConnectGuarded(ui.MenuSched, &QAction::triggered, this, &TMainWin::MenuSchedClick);
    ConnectGuarded(ui.MenuHistory, &QAction::triggered, this, &TMainWin::MenuHistoryClick);
    ConnectGuarded(ui.MenuExit, &QAction::triggered, this, &TMainWin::MenuExitClick);
    ConnectGuarded(ui.MenuOther, &QAction::triggered, this, &TMainWin::MenuOtherClick);
    ConnectGuarded(ui.MenuSound, &QAction::triggered, this, &TMainWin::MenuSoundClick);
    ConnectGuarded(ui.MenuHide, &QAction::triggered, this, &TMainWin::MenuHideClick);
    ConnectGuarded(ui.MenuWarn, &QAction::triggered, this, &TMainWin::MenuWarnClick);
    ConnectGuarded(ui.MenuOwner, &QAction::triggered, this, &TMainWin::MenuOwnerClick);
    ConnectGuarded(ui.CyclePause, &QAction::triggered, this, &TMainWin::PauseOrContinue);
    ConnectGuarded(ui.CycleNext, &QAction::triggered, this, &TMainWin::NextTurn);
    ConnectGuarded(ui.CycleAdd, &QAction::triggered, this, &TMainWin::AddFiveMinutes);
    ConnectGuarded(ui.CycleStop, &QAction::triggered, this, &TMainWin::StopCycleClick);
    ConnectGuarded(ui.MenuCycle, &QMenu::aboutToShow, this, &TMainWin::UpdateCycleMenu);
    ConnectGuarded(ui.Button1, &QPushButton::clicked, this, &TMainWin::Button1Click);
    ConnectGuarded(ui.Button2, &QPushButton::clicked, this, &TMainWin::Button2Click);
    ConnectGuarded(ui.ActSched, &QPushButton::clicked, this, &TMainWin::ActSchedClick);
    ConnectGuarded(ui.MyList, &QListWidget::itemSelectionChanged, this, &TMainWin::MyListClick);
    MinimiseCheck.setSingleShot(true);
    MinimiseCheck.setInterval(3000);
    ConnectGuarded(&MinimiseCheck, &QTimer::timeout, this, &TMainWin::HideIfNotMinimised);

    Guarded(this, [this] { FormCreate(); });
    UpdateCycleMenu();
}

bool TMainWin::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) Guarded(this, [this] { FormActivate(); });
    return QMainWindow::event(e);
}

// Restoring from the task bar is a spontaneous show and does not count.
void TMainWin::showEvent(QShowEvent* e)
{
    // Centred once; again once the window manager has drawn a frame other than the one it said.
    if (!Centred) {
        Centred = true;
        CenterOnScreen(this);
        WhenFramed(this, [this] {
            const QPoint centred = CenteredFramePos(this, PrimaryWorkArea());
            if (!isMinimized() && FramePos(this) != centred) MoveFrameTo(this, centred);
        });
    }
    if (!e->spontaneous()) Guarded(this, [this] { FormShow(); });
    QMainWindow::showEvent(e);
}

void TMainWin::closeEvent(QCloseEvent* e)
{
    // While a cycle runs, only the owner ends the program.
    bool allowed = true;
    Guarded(this, [&] { allowed = Closed || !Cycle.Running() || OwnerAllows(); });
    if (!allowed) {
        e->ignore();
        return;
    }
    Guarded(this, [this] { FormClose(); });
    QMainWindow::closeEvent(e);
    // The program ends with its main window; a notice still open ends its showing with it.
    for (TShowChange* notice : findChildren<TShowChange*>()) notice->close();
    if (Tray) Tray->SetVisible(false);
    emit Finished();
}

void TMainWin::MenuContentsClick()
{
    ShowHelpContents(this, "ROTAPASS.HLP");
}

void TMainWin::MenuAboutClick()
{
    TAboutBox about(this);
    about.exec();
}

void TMainWin::MenuUsersClick()
{
    DoUsers();
}

void TMainWin::MenuSchedClick()
{
    DoSchedules();
}

void TMainWin::Button1Click()
{
    DoUsers();
}

void TMainWin::Button2Click()
{
    DoSchedules();
}

// The cycle runs its own copy of the schedule: later edits of the file change nothing in it.
void TMainWin::ActSchedClick()
{
    if (Cycle.Running() && !OwnerAllows()) return;
    const TSchedRec schedule = LoadARec(SelectedIndex());
    if (CycleTurns(schedule) == 0) {
        MessageBox(this, "This schedule has no turns. Open Schedules, edit the schedule and add at least one turn, then activate it again.", "Error");
        return;
    }
    Cycle.Activate(schedule);
}

void TMainWin::FormCreate()
{
    FirstActivate = true;
    ScaleFactor = 1.0;
    AppDir = DataDirFor(ExeFilePath());
    MakeDataDir(AppDir);
    KeepScreenArea();
    Settings = std::make_unique<TSettings>();
    ReadSettings();
    Owner.Load();
    RemoveOldCycleSection();
    if (Settings->UseSound) ui.MenuSound->setChecked(true);
    if (Settings->HideIt) ui.MenuHide->setChecked(true);
    if (Settings->WarnIt) ui.MenuWarn->setChecked(true);
}

void TMainWin::FormShow()
{
    LoadList();
    if (Settings->LastSchedule < ui.MyList->count()) SelectRow(ui.MyList, Settings->LastSchedule);
    DisableEnable();
    setWindowTitle("Rotapass 97");
}

void TMainWin::DoUsers()
{
    if (!OwnerAllows()) return;
    TAddUserNames dialog(this);
    dialog.exec();
}

void TMainWin::DoSchedules()
{
    if (!OwnerAllows()) return;
    {
        TAddSchedule dialog(this);
        dialog.exec();
    }
    const int old = SelectedIndex();
    LoadList();
    const int m = ui.MyList->count();
    // The selection keeps its position, not its schedule.
    SelectRow(ui.MyList, old < m ? old : m - 1);
    DisableEnable();
}

void TMainWin::MenuHistoryClick()
{
    THistory history(this);
    history.exec();
}

// A turn that cannot be recorded does not stop the cycle; it is said on stderr.
void TMainWin::RecordTurn(const TurnRecord& turn)
{
    if (!AppendTurnRecord(turn))
        std::fprintf(stderr, "Rotapass 97: the turn could not be added to %s.\n", qPrintable(TurnLogPath()));
}

void TMainWin::MenuExitClick()
{
    close();
}

void TMainWin::LoadList()
{
    LoadListBox(ui.MyList, SchedFile::LoadList);
}

void TMainWin::MyListClick()
{
    DisableEnable();
}

void TMainWin::DisableEnable()
{
    ui.ActSched->setEnabled(ui.MyList->count() != 0 && SelectedIndex() != -1);
}

void TMainWin::MenuOtherClick()
{
    TOtherProducts products(this);
    products.exec();
}

TSchedRec TMainWin::LoadARec(int RecNo) const
{
    TSchedRec rec = Cycle.Schedule();
    SchedFile::LoadARec(RecNo, rec);
    return rec;
}

void TMainWin::MyTimerTimer()
{
    Cycle.MyTimerTimer();
}

// The one place that plays the sound of a turn's end.
void TMainWin::PlayTimeUpSound()
{
    if (!Settings || !Settings->UseSound) return;
    const QString wave = TimeUpSound(AppDir);
    if (!wave.isEmpty()) PlaySoundSync(wave);
}

void TMainWin::MenuSoundClick()
{
    if (!OwnerAllows()) {
        ui.MenuSound->setChecked(Settings->UseSound);
        return;
    }
    Settings->UseSound = !Settings->UseSound;
    ui.MenuSound->setChecked(Settings->UseSound);
}

void TMainWin::FormClose()
{
    if (!Settings) return;
    // Ended normally: no cycle to resume next time, and no tick after this.
    Cycle.Stop();
    const int selected = SelectedIndex();
    if (selected != -1) Settings->LastSchedule = selected;
    WriteSettings();
    Settings.reset();
    Closed = true;
}

void TMainWin::FormActivate()
{
    if (!FirstActivate) return;
    FirstActivate = false;
    TSplashScreen splash(this);
    splash.exec();
    OfferResume();
}

void TMainWin::MenuHideClick()
{
    if (!OwnerAllows()) {
        ui.MenuHide->setChecked(Settings->HideIt);
        return;
    }
    Settings->HideIt = !Settings->HideIt;
    ui.MenuHide->setChecked(Settings->HideIt);
    UpdateTray();
}

void TMainWin::MenuWarnClick()
{
    if (!OwnerAllows()) {
        ui.MenuWarn->setChecked(Settings->WarnIt);
        return;
    }
    Settings->WarnIt = !Settings->WarnIt;
    ui.MenuWarn->setChecked(Settings->WarnIt);
}

bool TMainWin::CycleTiming() const
{
    return Cycle.Timing();
}

void TMainWin::NextTurn()
{
    if (Cycle.Timing() && OwnerAllows()) Cycle.NextTurn();
}

void TMainWin::AddFiveMinutes()
{
    if (Cycle.Timing() && OwnerAllows()) Cycle.AddFiveMinutes();
}

// As the menu said when it was chosen, whatever the cycle did while the password was asked.
void TMainWin::PauseOrContinue()
{
    if (!Cycle.Timing()) return;
    const bool pause = !Cycle.Paused();
    if (!OwnerAllows()) return;
    if (pause) Cycle.Pause();
    else Cycle.Continue();
}

// Ends the cycle for good; the program stays open.
void TMainWin::StopCycleClick()
{
    if (!Cycle.Running() || !OwnerAllows()) return;
    const QString question = "Stop the schedule " + FromAnsi(Cycle.Schedule().SchedName.Str()) + "?";
    if (MessageBox(this, question, "Confirm", MB_YESNO) != IDYES || !Cycle.Running()) return;
    Cycle.Stop(kEndedStopped);
    UpdateTray();
}

void TMainWin::UpdateCycleMenu()
{
    const bool running = Cycle.Running(), timing = Cycle.Timing();
    QString line = running ? TrayStatus::ToolTip(Status()) : QString("No schedule is running.");
    ui.CycleStatus->setText(line.replace("&", "&&"));
    ui.CyclePause->setText(Cycle.Paused() ? "&Continue" : "&Pause");
    ui.CyclePause->setEnabled(timing);
    ui.CycleNext->setEnabled(timing);
    ui.CycleAdd->setEnabled(timing);
    ui.CycleStop->setEnabled(running);
}

// The dialog asks for the current password itself.
void TMainWin::MenuOwnerClick()
{
    TOwnerPassword dialog(this, Owner, TOwnerPassword::Change);
    dialog.exec();
}

bool TMainWin::OwnerAllows()
{
    return AskOwner(this, Owner);
}

// At start: a cycle that ended with the program's crash or kill may go on
// where it was, with the schedule as it was activated.
void TMainWin::OfferResume()
{
    // A cycle started meanwhile is the one that counts; its state is in the file already.
    if (Cycle.Running()) return;
    const std::optional<CycleState> saved = LoadCycleState();
    if (!saved) return;
    const qint64 minutes = (TurnCycle::TimeLeftOf(*saved) + 59999) / 60000;
    // One substitution, so that a "%1" in a name stays as it is.
    const QString question = QString("Resume the schedule %1 at %2's turn (%3 left)?")
                                 .arg(FromAnsi(saved->Schedule.SchedName.Str()),
                                      FromAnsi(saved->Schedule.Entries[saved->Entry - 1].UserName.Str()),
                                      minutes == 1 ? QString("1 minute") : QString("%1 minutes").arg(minutes));
    if (MessageBox(this, question, "Confirm", MB_YESNO) != IDYES) {
        RecordTurn(TurnCycle::NotResumed(*saved, QDateTime::currentDateTime()));
        ClearCycleState();
        return;
    }
    Cycle.Restore(*saved);
}

TurnStatus TMainWin::Status() const
{
    return Cycle.Status();
}

// The tray shows the running turn in minimising mode; hidden mode shows nothing at all.
void TMainWin::UpdateTray()
{
    UpdateCycleMenu();
    const bool wanted = Cycle.Running() && Settings && !Settings->HideIt;
    if (!Tray) {
        if (!wanted) return;
        Tray = new TrayStatus([this] { return Status(); }, this);
        ConnectGuarded(Tray, &TrayStatus::ShowRequested, this, &TMainWin::BringBack);
        ConnectGuarded(Tray, &TrayStatus::PauseRequested, this, &TMainWin::PauseOrContinue);
        ConnectGuarded(Tray, &TrayStatus::NextTurnRequested, this, &TMainWin::NextTurn);
        ConnectGuarded(Tray, &TrayStatus::AddMinutesRequested, this, &TMainWin::AddFiveMinutes);
    }
    Tray->SetTurnActionsEnabled(CycleTiming());
    Tray->SetVisible(wanted);
}

void TMainWin::WarnTurnEnding()
{
    if (Settings->WarnIt && Tray) Tray->Notify(UserName(Cycle.Entry()) + ": 1 minute left");
}

int TMainWin::SelectedIndex() const
{
    return SelectedRow(ui.MyList);
}

QString TMainWin::UserName(int turn) const
{
    return Cycle.UserName(turn);
}

// Each notice lives exactly as long as its one modal showing.
void TMainWin::ShowNotice(const QString& line1, const QString& line2)
{
    TShowChange notice(this);
    notice.ui.Line1->setText(line1);
    notice.ui.Line2->setText(line2);
    notice.exec();
}

void TMainWin::PutAway()
{
    for (TShowChange* notice : findChildren<TShowChange*>()) notice->MayMinimize = true;
    if (Settings->HideIt) {
        HiddenAt = FramePos(this);
        hide();
    } else if (X11::Available() && !X11::Property32(uint32_t(winId()), "_NET_WM_ALLOWED_ACTIONS").contains(X11::Atom("_NET_WM_ACTION_MINIMIZE"))) {
        // The window manager offers no minimising (tiling ones): hidden as in hidden mode.
        if (isVisible()) {
            HiddenAt = FramePos(this);
            hide();
        }
    } else {
        showMinimized();
        MinimiseCheck.start();
    }
    UpdateTray();
}

// Some window managers let a request to minimise go: the window would stay on screen between
// notices. Hidden only when the window manager never took the request. One that minimised the
// window and gave it back to the user since (the task bar, Alt+Tab, a pager) set its WM_STATE to
// Normal again, which took it out of Qt's minimised state: that window stays as the user wants it.
void TMainWin::HideIfNotMinimised()
{
    if (Closed || !isVisible() || !X11::Available() || X11::Iconic(uint32_t(winId()))) return;
    if (!isMinimized()) return; // restored by the user
    HiddenAt = FramePos(this);
    hide();
    setWindowState(windowState() & ~Qt::WindowMinimized); // shown again, it comes back as it was
}

// A window left hidden by hidden mode comes back even when the mode was
// switched off meanwhile; showing it again runs FormShow.
void TMainWin::BringBack()
{
    for (TShowChange* notice : findChildren<TShowChange*>()) notice->MayMinimize = false;
    MinimiseCheck.stop();
    UpdateTray();
    if (Settings->HideIt || isHidden()) {
        show();
        // Some window managers put a window shown again elsewhere (a title bar higher each time).
        if (HiddenAt) HoldFrameAt(this, *HiddenAt);
        HiddenAt.reset();
        MapIfLeftWithdrawn(this);
    }
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

// The screen is the primary monitor's work area; a panel that comes or goes changes it.
void TMainWin::KeepScreenArea()
{
    const auto update = [] {
        const QRect area = PrimaryWorkArea();
        ScreenLeft = area.left();
        ScreenTop = area.top();
        ScreenWidth = area.width();
        ScreenHeight = area.height();
    };
    update();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::availableGeometryChanged, this, update);
}
