/*
 * Sets up the main window and connects its menus, buttons and list to handlers, most of which open
 * a dialog or flip a setting in Config. Start-up runs from the constructor through FormCreate,
 * then the first show (FormShow) and the first activation (FormActivate), each relying on what the
 * one before has made. Actions meant for the owner first ask Guard and do nothing when refused.
 * Each way out, whether the user's close or EndProgram, leads to closeEvent, which calls FormClose
 * to end or suspend the cycle and write the settings.
 */
#include "app/main.h"

#include "app/CycleController.h"
#include "app/OwnerPassword.h"
#include "app/ServerSession.h"
#include "app/ShowIt.h"
#include "app/TrayStatus.h"
#include "app/Splash.h"
#include "app/WindowParking.h"
#include "editors/EditBox1.h"
#include "editors/Limits.h"
#include "editors/Sched1.h"
#include "editors/Server.h"
#include "info/About.h"
#include "info/Computers.h"
#include "info/History.h"
#include "info/Other.h"
#include "platform/Controls.h"
#include "platform/DataDir.h"
#include "platform/Forms.h"
#include "platform/ErrorReport.h"
#include "platform/Help.h"
#include "platform/System.h"
#include "platform/MsgBox.h"
#include "platform/WindowFrame.h"
#include "store/Common.h"
#include "store/CycleState.h"
#include "store/TurnLog.h"
#include "platform/WorkArea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QShowEvent>
#include <cstdio>

// The order matters: FormCreate uses Parking, and Controller and Sharing are made only after it
// has read the settings.
TMainWin::TMainWin(QWidget* parent) : QMainWindow(parent), Config(Setup::ForProgram(ExeFilePath()))
{
    ui.setupUi(this);
    // Answered while the rest is made, the frame it is centred by is in when it is shown.
    AskFrameAhead(this);
    ApplyPixelFonts(this);
    ShrinkFontToFit(ui.Slogan, 14);
    ui.MyList->setItemDelegate(new FixedRowHeight(16, ui.MyList));
    // The setting is read through the lambda at each call, so a change made by MenuHideClick
    // counts at the next use without Parking being told.
    Parking = new WindowParking(this, [this] { return Config.Values.HideIt; });
    Kept.Keep(Cycle);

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
    ConnectGuarded(ui.MenuLockSession, &QAction::triggered, this, &TMainWin::MenuLockSessionClick);
    ConnectGuarded(ui.MenuCover, &QAction::triggered, this, &TMainWin::MenuCoverClick);
    ConnectGuarded(ui.MenuOwner, &QAction::triggered, this, &TMainWin::MenuOwnerClick);
    ConnectGuarded(ui.MenuLimits, &QAction::triggered, this, &TMainWin::MenuLimitsClick);
    ConnectGuarded(ui.MenuServer, &QAction::triggered, this, &TMainWin::MenuServerClick);
    ConnectGuarded(ui.MenuComputers, &QAction::triggered, this, &TMainWin::MenuComputersClick);
    ConnectGuarded(ui.Button1, &QPushButton::clicked, this, &TMainWin::Button1Click);
    ConnectGuarded(ui.Button2, &QPushButton::clicked, this, &TMainWin::Button2Click);
    ConnectGuarded(ui.ActSched, &QPushButton::clicked, this, &TMainWin::ActSchedClick);
    ConnectGuarded(ui.MyList, &QListWidget::itemSelectionChanged, this, &TMainWin::MyListClick);
    Guarded(this, [this] { FormCreate(); });
    Controller = new CycleController(this, Cycle, *Parking, Guard);
    Sharing = new ServerSession(Config, Cycle, Kept, this);
    connect(Sharing, &ServerSession::SharedChanged, this, [this](SharedKind kind) {
        if (kind == SharedKind::Schedules) Guarded(this, [this] { ReloadList(); });
    });
    // File > Computers is there while a server is set.
    connect(Sharing, &ServerSession::StateChanged, this, [this] { ui.MenuComputers->setVisible(Sharing->Link() != nullptr); });
}

// The link goes before the cycle and files it is tied to.
TMainWin::~TMainWin()
{
    // Members such as Cycle, Kept and Config are destroyed after this body, and QObject children
    // later still, in the base destructor. A deletion left to the base would come after the
    // members were gone.
    delete Sharing;
}

// FormActivate runs the splash modally from in here, so the base class sees the first activation
// only once the splash has closed.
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
        // Set before the move, so that a later show, after hiding or minimising, leaves the window
        // where the user has put it.
        Centred = true;
        CenterOnScreen(this);
        // The position is worked out afresh, since a frame of another size has another centre. A
        // window minimised by then is left alone, as is one already in place.
        WhenFramed(this, [this] {
            const QPoint centred = CenteredFramePos(this, PrimaryWorkArea());
            if (!isMinimized() && FramePos(this) != centred) MoveFrameTo(this, centred);
        });
    }
    // A show by the program after hiding is not spontaneous, so FormShow can run more than once in
    // a session.
    if (!e->spontaneous()) Guarded(this, [this] { FormShow(); });
    QMainWindow::showEvent(e);
}

void TMainWin::closeEvent(QCloseEvent* e)
{
    // While a cycle runs, only the owner ends the program.
    bool allowed = true;
    // The tests stop at the first that holds: the owner is asked only when the window is not yet
    // closed, EndProgram has not been called and a cycle is running.
    Guarded(this, [&] { allowed = Closed || Ending || !Cycle.Running() || Guard.Allows(tr("exit Rotapass 97")); });
    if (!allowed) {
        e->ignore();
        return;
    }
    Guarded(this, [this] { FormClose(); });
    QMainWindow::closeEvent(e);
    // The program ends with its main window; a notice still open ends its showing with it.
    for (TShowChange* notice : findChildren<TShowChange*>()) notice->close();
    if (Controller->Tray) Controller->Tray->SetVisible(false);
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
    // DisableEnable keeps the button off while no row is selected, so a click comes with a real
    // row number.
    Controller->Activate(LoadARec(SelectedIndex()));
}

// The data folder is made before the settings are read, and the settings are read before the menu
// marks are set from them.
void TMainWin::FormCreate()
{
    FirstActivate = true;
    ScaleFactor = 1.0;
    MakeDataDir(Config.DataFolder);
    Parking->KeepScreenArea();
    Config.ReadSettings();
    Owner.Load();
    RemoveOldCycleSection(Config.SettingsFile());
    // setChecked emits toggled but not triggered, so setting the marks here does not run the click
    // handlers, which would flip the settings just read.
    if (Config.Values.UseSound) ui.MenuSound->setChecked(true);
    if (Config.Values.HideIt) ui.MenuHide->setChecked(true);
    if (Config.Values.WarnIt) ui.MenuWarn->setChecked(true);
    if (Config.Values.LockSession) ui.MenuLockSession->setChecked(true);
    if (Config.Values.CoverScreens) ui.MenuCover->setChecked(true);
}

void TMainWin::FormShow()
{
    LoadList();
    // The list may have become shorter since the number was saved: with 3 rows, a saved 4 is
    // passed over.
    if (Config.Values.LastSchedule < ui.MyList->count()) SelectRow(ui.MyList, Config.Values.LastSchedule);
    DisableEnable();
    setWindowTitle("Rotapass 97");
    // From the event loop once the window is up: the worker loads libpq, and the start waits for none of it.
    if (!SharingBegun) {
        // Set at once, not when the timer fires, so that a second show in between cannot queue a
        // second start.
        SharingBegun = true;
        QTimer::singleShot(0, this, [this] { Guarded(this, [this] { Sharing->Restart(); }); });
    }
}

// The menu item and the button both end here, so one owner check covers both.
void TMainWin::DoUsers()
{
    if (!Guard.Allows(tr("open User Names"))) return;
    TAddUserNames dialog(this, Config);
    dialog.exec();
}

void TMainWin::DoSchedules()
{
    if (!Guard.Allows(tr("open Schedules"))) return;
    {
        TAddSchedule dialog(this, Config);
        dialog.exec();
    }
    // The dialog is destroyed at the end of the block above, before the file is read again.
    ReloadList();
}

void TMainWin::ReloadList()
{
    const int old = SelectedIndex();
    LoadList();
    const int m = ui.MyList->count();
    // With row 5 selected and 3 rows left, row 2 is taken. An emptied list gives 0 - 1 = -1, no
    // selection, and an old -1 stays -1.
    SelectRow(ui.MyList, old < m ? old : m - 1);
    DisableEnable();
}

void TMainWin::MenuHistoryClick()
{
    // Today's date is reckoned in Kept.Zone, the zone also handed to the window, so the two agree
    // near midnight.
    THistory history(this, Config.TurnLogFile(), QDateTime::currentDateTime().toTimeZone(Kept.Zone).date(), Kept.Limits(), Kept.Zone,
                     Sharing->Link());
    history.exec();
}

void TMainWin::MenuExitClick()
{
    // Goes through closeEvent, where the owner is asked if a cycle runs.
    close();
}

void TMainWin::LoadList()
{
    LoadListBox(ui.MyList, [this](std::vector<std::string>& names) { SchedFile::LoadList(Config.SchedulesFile(), names); });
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
    SchedFile::LoadARec(Config.SchedulesFile(), RecNo, rec);
    return rec;
}

void TMainWin::MenuSoundClick()
{
    // A checkable item has already flipped its mark when triggered arrives, so a refusal must put
    // it back from the setting. The other switches below work alike. The new value stays in Config
    // until FormClose writes it.
    if (!Guard.Allows(Config.Values.UseSound ? tr("turn Use Sound off") : tr("turn Use Sound on"))) {
        ui.MenuSound->setChecked(Config.Values.UseSound);
        return;
    }
    Config.Values.UseSound = !Config.Values.UseSound;
    ui.MenuSound->setChecked(Config.Values.UseSound);
}

void TMainWin::FormClose()
{
    // A window closed already can get another close event; the cycle is ended and the settings are
    // written once.
    if (SettingsWritten) return;
    // Ended normally: no cycle to resume next time, and no tick after this.
    if (Suspend) Cycle.Suspend();
    else Cycle.Close();
    Parking->Closed();
    const int selected = SelectedIndex();
    // With nothing selected, the number saved earlier is kept.
    if (selected != -1) Config.Values.LastSchedule = selected;
    Config.WriteSettings();
    SettingsWritten = true;
    Closed = true;
}

void TMainWin::FormActivate()
{
    if (!FirstActivate) return;
    // Cleared before the splash opens: its closing activates this window again, which would
    // otherwise start a second splash.
    FirstActivate = false;
    {
        // What the start-up left free goes back before the splash's window takes its own.
        ReturnFreeHeap();
        TSplashScreen splash(this, Config);
        splash.exec();
    }
    ReturnFreeHeap();
    // Comes after the splash is gone, so that the offer does not compete with a modal window on
    // top.
    Controller->OfferResume();
}

void TMainWin::MenuHideClick()
{
    if (!Guard.Allows(Config.Values.HideIt ? tr("turn Hidden Mode off") : tr("turn Hidden Mode on"))) {
        ui.MenuHide->setChecked(Config.Values.HideIt);
        return;
    }
    Config.Values.HideIt = !Config.Values.HideIt;
    ui.MenuHide->setChecked(Config.Values.HideIt);
    // Parking reads the setting by itself, but the tray has to be told.
    Controller->UpdateTray();
}

void TMainWin::MenuWarnClick()
{
    if (!Guard.Allows(Config.Values.WarnIt ? tr("turn Warn Before Turn Ends off") : tr("turn Warn Before Turn Ends on"))) {
        ui.MenuWarn->setChecked(Config.Values.WarnIt);
        return;
    }
    Config.Values.WarnIt = !Config.Values.WarnIt;
    ui.MenuWarn->setChecked(Config.Values.WarnIt);
}

void TMainWin::MenuLockSessionClick()
{
    if (!Guard.Allows(Config.Values.LockSession ? tr("turn Lock Session When Time Is Over off") : tr("turn Lock Session When Time Is Over on"))) {
        ui.MenuLockSession->setChecked(Config.Values.LockSession);
        return;
    }
    Config.Values.LockSession = !Config.Values.LockSession;
    ui.MenuLockSession->setChecked(Config.Values.LockSession);
}

void TMainWin::MenuCoverClick()
{
    if (!Guard.Allows(Config.Values.CoverScreens ? tr("turn Cover Screens at Turn End off") : tr("turn Cover Screens at Turn End on"))) {
        ui.MenuCover->setChecked(Config.Values.CoverScreens);
        return;
    }
    Config.Values.CoverScreens = !Config.Values.CoverScreens;
    ui.MenuCover->setChecked(Config.Values.CoverScreens);
}

// The dialog asks for the current password itself.
void TMainWin::MenuOwnerClick()
{
    TOwnerPassword dialog(this, Owner, TOwnerPassword::Change);
    dialog.exec();
}

void TMainWin::MenuLimitsClick()
{
    if (!Guard.Allows(tr("open Limits"))) return;
    TLimits dialog(this, Config, Kept);
    dialog.exec();
}

void TMainWin::MenuComputersClick()
{
    // The link is tested after the guard has answered, because it is dereferenced just below and
    // is null without a server.
    if (!Guard.Allows(tr("open Computers")) || !Sharing->Link()) return;
    TComputers dialog(this, *Sharing->Link());
    dialog.exec();
}

void TMainWin::MenuServerClick()
{
    if (!Guard.Allows(tr("open Server"))) return;
    TServer dialog(this, Config, *Sharing);
    dialog.exec();
}

int TMainWin::SelectedIndex() const
{
    return SelectedRow(ui.MyList);
}

// A dialog still open is answered as cancelled first, so that no handler goes on after the close.
void TMainWin::EndProgram(bool suspend)
{
    Ending = true;
    // Once asked for, suspending sticks: a later call with false does not turn it into a plain
    // close.
    Suspend = Suspend || suspend;
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (modal && !qobject_cast<TShowChange*>(modal)) {
        modal->reject();
        // One dialog is rejected at a time. The pause returns to the event loop, so that its exec
        // can end and its handler finish before the next look, which may find another dialog
        // beneath. A TShowChange is not rejected here; closeEvent closes it.
        QTimer::singleShot(50, this, [this] { EndProgram(Suspend); });
        return;
    }
    close();
}
