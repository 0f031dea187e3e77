#include "app/main.h"

#include "app/ShowIt.h"
#include "app/Splash.h"
#include "app/TrayStatus.h"
#include "editors/EditBox1.h"
#include "editors/Sched1.h"
#include "info/About.h"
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
#include "platform/Timer.h"
#include "platform/WindowFrame.h"
#include "platform/X11.h"
#include "store/Common.h"
#include "store/CycleState.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

TMainWin::TMainWin(QWidget* parent) : QMainWindow(parent)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    ui.MyList->setItemDelegate(new FixedRowHeight(16, ui.MyList));
    MyTimer.setInterval(30000);
    MyTimer.setTimerType(Qt::PreciseTimer);

    ConnectGuarded(ui.MenuContents, &QAction::triggered, this, &TMainWin::MenuContentsClick);
    ConnectGuarded(ui.MenuAbout, &QAction::triggered, this, &TMainWin::MenuAboutClick);
    ConnectGuarded(ui.MenuUsers, &QAction::triggered, this, &TMainWin::MenuUsersClick);
    ConnectGuarded(ui.MenuSched, &QAction::triggered, this, &TMainWin::MenuSchedClick);
    ConnectGuarded(ui.MenuExit, &QAction::triggered, this, &TMainWin::MenuExitClick);
    ConnectGuarded(ui.MenuOther, &QAction::triggered, this, &TMainWin::MenuOtherClick);
    ConnectGuarded(ui.MenuSound, &QAction::triggered, this, &TMainWin::MenuSoundClick);
    ConnectGuarded(ui.MenuHide, &QAction::triggered, this, &TMainWin::MenuHideClick);
    ConnectGuarded(ui.MenuWarn, &QAction::triggered, this, &TMainWin::MenuWarnClick);
    ConnectGuarded(ui.Button1, &QPushButton::clicked, this, &TMainWin::Button1Click);
    ConnectGuarded(ui.Button2, &QPushButton::clicked, this, &TMainWin::Button2Click);
    ConnectGuarded(ui.ActSched, &QPushButton::clicked, this, &TMainWin::ActSchedClick);
    ConnectGuarded(ui.MyList, &QListWidget::itemSelectionChanged, this, &TMainWin::MyListClick);
    ConnectGuarded(&MyTimer, &QTimer::timeout, this, &TMainWin::MyTimerTimer);
    MinimiseCheck.setSingleShot(true);
    MinimiseCheck.setInterval(3000);
    ConnectGuarded(&MinimiseCheck, &QTimer::timeout, this, &TMainWin::HideIfNotMinimised);

    Guarded(this, [this] { FormCreate(); });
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
    Guarded(this, [this] { FormClose(); });
    QMainWindow::closeEvent(e);
    // The program ends with its main window; a notice still open ends its showing with it.
    for (TShowChange* notice : findChildren<TShowChange*>()) notice->close();
    Cycling = false;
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

void TMainWin::ActSchedClick()
{
    const TSchedRec running = ActiveSched;
    const int record = SelectedIndex();
    LoadARec(record);
    if (TurnCount() == 0) {
        ActiveSched = running;
        MessageBox(this, "This schedule has no turns. Open Schedules, edit the schedule and add at least one turn, then activate it again.", "Error");
        return;
    }
    // A running timer keeps its period, so the first turn began when that period did.
    const int intoPeriod = MyTimer.isActive() ? qMax(0, MyTimer.interval() - MyTimer.remainingTime()) : 0;
    SetTimerEnabled(MyTimer, true);
    CurCycle = 1;
    CurEntry = 1;
    TickCount = 0;
    Cycling = true;
    ActiveRecord = record;
    StartTurn(intoPeriod);
    ShowNotice("It is now the turn for " + UserName(1) + ".", "");
    if (Closed) return;
    PutAway();
    SetTimerEnabled(MyTimer, true);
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
    TAddUserNames dialog(this);
    dialog.exec();
}

void TMainWin::DoSchedules()
{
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

void TMainWin::LoadARec(int RecNo)
{
    SchedFile::LoadARec(RecNo, ActiveSched);
}

void TMainWin::MyTimerTimer()
{
    ++TickCount;
    const qint64 length = TurnLength();
    if (TickCount / 2 < length) {
        if (TickCount == WarningTick(length)) WarnTurnEnding();
        SaveCycle();
        return;
    }
    TurnOver();
}

// The running turn is over: its time ran out, or the user ended it early.
void TMainWin::TurnOver()
{
    bool endOfCycle = false;
    SetTimerEnabled(MyTimer, false);
    if (Tray) Tray->SetTurnActionsEnabled(false);
    if (Settings->UseSound) {
        const QString wave = TimeUpSound(AppDir);
        if (!wave.isEmpty()) PlaySoundSync(wave);
    }
    BringBack();
    QString line2;
    if (CurEntry != TurnCount()) {
        line2 = "It is now the turn for " + UserName(CurEntry + 1) + ".";
    } else if (uint32_t(CurCycle) == ActiveSched.RepeatCount) {
        line2 = "Rotapass has completed its cycle.";
        endOfCycle = true;
    } else {
        line2 = "It is now the turn for " + UserName(1) + ".";
    }
    if (endOfCycle) Cycling = false;
    ShowNotice("Time is up for " + UserName(CurEntry) + ".", line2);
    if (Closed) return;
    PutAway();
    if (endOfCycle) {
        close();
        return;
    }
    if (CurEntry == TurnCount()) {
        CurEntry = 1;
        ++CurCycle;
    } else {
        ++CurEntry;
    }
    TickCount = 0;
    SetTimerEnabled(MyTimer, true);
    StartTurn(0);
}

void TMainWin::MenuSoundClick()
{
    Settings->UseSound = !Settings->UseSound;
    ui.MenuSound->setChecked(Settings->UseSound);
}

void TMainWin::FormClose()
{
    if (!Settings) return;
    // Ended normally: no cycle to resume next time.
    Cycling = false;
    ClearCycleState();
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
    Settings->HideIt = !Settings->HideIt;
    ui.MenuHide->setChecked(Settings->HideIt);
    UpdateTray();
}

void TMainWin::MenuWarnClick()
{
    Settings->WarnIt = !Settings->WarnIt;
    ui.MenuWarn->setChecked(Settings->WarnIt);
}

qint64 TMainWin::WarningTick(qint64 turnMinutes)
{
    return turnMinutes > 2 ? 2 * turnMinutes - 2 : 0;
}

bool TMainWin::CycleTiming() const
{
    return Cycling && MyTimer.isActive();
}

void TMainWin::NextTurn()
{
    if (CycleTiming()) TurnOver();
}

void TMainWin::AddFiveMinutes()
{
    if (!CycleTiming()) return;
    ExtraMinutes += 5;
    Turn.Minutes += 5;
    if (Tray) Tray->Refresh();
    SaveCycle();
}

qint64 TMainWin::TurnLength() const
{
    return qint64(ActiveSched.Entries[CurEntry - 1].TurnMinutes) + ExtraMinutes;
}

// The running turn's clock starts; msAgo when the timer's period began before now.
void TMainWin::StartTurn(int msAgo)
{
    ExtraMinutes = 0;
    Turn.Start = TurnClock::Clock::now() - std::chrono::milliseconds(msAgo);
    Turn.Minutes = int(TurnLength());
    UpdateTray();
    SaveCycle();
}

// Kept in the settings file while the cycle runs, so that a crash does not lose it.
void TMainWin::SaveCycle()
{
    if (!Cycling) return;
    const int msLeft = int(Turn.Left().count());
    SaveCycleState({ActiveRecord, ActiveSched.SchedName.Str(), CurEntry, CurCycle, (msLeft + 999) / 1000});
}

// At start: a cycle that ended with the program's crash or kill may go on where it was.
void TMainWin::OfferResume()
{
    // A cycle started meanwhile is the one that counts; its state is in the file already.
    if (Cycling || !HasCycleState()) return;
    const std::optional<CycleState> saved = LoadCycleState();
    TSchedRec rec{};
    bool valid = false;
    if (saved) {
        try {
            SchedFile::LoadARec(saved->Record, rec); // untouched, so nameless, when there is no such schedule
            valid = rec.SchedName.Str() == saved->Name;
        } catch (const EInOutError&) {
            valid = false;
        }
        const int turns = qMin<int>(rec.EntryCount, 100);
        valid = valid && saved->Entry >= 1 && saved->Entry <= turns && saved->Cycle >= 1
            && (rec.RepeatCount == 0 || saved->Cycle <= rec.RepeatCount);
    }
    if (!valid) {
        ClearCycleState();
        return;
    }
    const QString user = FromAnsi(rec.Entries[saved->Entry - 1].UserName.Str());
    const QString question = QString("Resume the schedule %1 at %2's turn (%3 minutes left)?")
                                 .arg(FromAnsi(rec.SchedName.Str()), user)
                                 .arg((saved->SecondsLeft + 59) / 60);
    if (MessageBox(this, question, "Confirm", MB_YESNO) != IDYES) {
        ClearCycleState();
        return;
    }
    ResumeCycle(rec, *saved);
}

void TMainWin::ResumeCycle(const TSchedRec& rec, const CycleState& saved)
{
    ActiveSched = rec;
    ActiveRecord = saved.Record;
    CurEntry = saved.Entry;
    CurCycle = saved.Cycle;
    // The turn ends after as many ticks as its seconds left need; a longer rest is an extension.
    const qint64 ticksLeft = qMax(1, (saved.SecondsLeft + 29) / 30);
    const qint64 minutes = ActiveSched.Entries[CurEntry - 1].TurnMinutes;
    const qint64 length = qMax(minutes, (ticksLeft + 1) / 2);
    ExtraMinutes = int(length - minutes);
    TickCount = int(2 * length - ticksLeft);
    Turn.Minutes = int(length);
    Turn.Start = TurnClock::Clock::now() - std::chrono::seconds(length * 60 - saved.SecondsLeft);
    Cycling = true;
    SetTimerEnabled(MyTimer, true);
    UpdateTray();
    SaveCycle();
    PutAway();
}

TurnStatus TMainWin::Status() const
{
    TurnStatus s;
    if (!Cycling) return s;
    s.User = UserName(CurEntry);
    s.MsLeft = Turn.Left().count();
    s.MinutesLeft = Turn.MinutesLeft();
    s.ShareLeft = Turn.ShareLeft();
    s.Turn = CurEntry;
    s.Turns = TurnCount();
    s.Round = CurCycle;
    s.Rounds = ActiveSched.RepeatCount;
    return s;
}

// The tray shows the running turn in minimising mode; hidden mode shows nothing at all.
void TMainWin::UpdateTray()
{
    const bool wanted = Cycling && Settings && !Settings->HideIt;
    if (!Tray) {
        if (!wanted) return;
        Tray = new TrayStatus([this] { return Status(); }, this);
        ConnectGuarded(Tray, &TrayStatus::ShowRequested, this, &TMainWin::BringBack);
        ConnectGuarded(Tray, &TrayStatus::NextTurnRequested, this, &TMainWin::NextTurn);
        ConnectGuarded(Tray, &TrayStatus::AddMinutesRequested, this, &TMainWin::AddFiveMinutes);
    }
    Tray->SetTurnActionsEnabled(CycleTiming());
    Tray->SetVisible(wanted);
}

void TMainWin::WarnTurnEnding()
{
    if (Settings->WarnIt && Tray) Tray->Notify(UserName(CurEntry) + ": 1 minute left");
}

int TMainWin::SelectedIndex() const
{
    return SelectedRow(ui.MyList);
}

int TMainWin::TurnCount() const
{
    return qMin<int>(ActiveSched.EntryCount, 100);
}

QString TMainWin::UserName(int turn) const
{
    return FromAnsi(ActiveSched.Entries[turn - 1].UserName.Str());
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
        HideIfNotMinimised(); // the window manager offers no minimising (tiling ones)
    } else {
        showMinimized();
        MinimiseCheck.start();
    }
    UpdateTray();
}

// Tiling window managers have no iconic state, and some others let a request to minimise go:
// the window would stay on screen between notices.
void TMainWin::HideIfNotMinimised()
{
    if (Closed || !isVisible() || !X11::Available() || X11::Iconic(uint32_t(winId()))) return;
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
