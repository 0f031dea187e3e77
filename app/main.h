#pragma once
#include "app/CycleFiles.h"
#include "app/OwnerGuard.h"
#include "app/OwnerLock.h"
#include "app/TurnCycle.h"
#include "store/SchedFile.h"
#include "store/Setup.h"
#include "ui_main.h"

#include <QMainWindow>

class CycleController;
class ServerSession;
class WindowParking;

class TMainWin : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainWin(QWidget* parent = nullptr);
    ~TMainWin() override;

    void MenuContentsClick();
    void MenuAboutClick();
    void MenuUsersClick();
    void MenuSchedClick();
    void Button1Click();
    void Button2Click();
    void ActSchedClick();
    void FormCreate();
    void FormShow();
    void DoUsers();
    void DoSchedules();
    void MenuHistoryClick();
    void MenuExitClick();
    void LoadList();
    void MyListClick();
    void DisableEnable();
    void MenuOtherClick();
    // The schedule at RecNo; the one activated last when the file cannot be opened.
    TSchedRec LoadARec(int RecNo) const;
    void MenuSoundClick();
    void FormClose();
    void FormActivate();
    void MenuHideClick();
    void MenuWarnClick();
    void MenuLockSessionClick();
    void MenuCoverClick();
    void MenuOwnerClick();
    void MenuLimitsClick();
    void MenuServerClick();
    void MenuComputersClick();
    // The link to the shared server, for the windows that use it; its Link() is nullptr without one.
    ServerSession* Session() const { return Sharing; }
    // The schedule list read again; the selection keeps its position, not its schedule.
    void ReloadList();
    // The selected row of MyList, which is the record number, or -1.
    int SelectedIndex() const;
    // Closes the window whatever runs: the cycle is complete, or the program is ended from outside.
    void EndProgram(bool suspend = false);

    Ui::MainWin ui;
    // This copy's files and settings, handed to everything that reads or writes them.
    Setup Config;
    CycleFiles Kept{Config};
    OwnerLock Owner{Config};
    OwnerGuard Guard{this, Owner};
    // The running cycle; this window, its notices and the tray show it.
    TurnCycle Cycle;
    WindowParking* Parking = nullptr;
    CycleController* Controller = nullptr;
    bool FirstActivate = false;
    bool Closed = false;
    bool Centred = false;

signals:
    // The window has closed: the program ends with it, whatever is open or hidden.
    void Finished();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool Ending = false;  // closed by EndProgram: no owner to ask
    bool Suspend = false; // the rest of the turn is kept for the next start
    bool SettingsWritten = false;
    ServerSession* Sharing = nullptr;
    bool SharingBegun = false;
};
