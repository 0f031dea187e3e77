#pragma once
#include "app/OwnerLock.h"
#include "app/TurnCycle.h"
#include "store/SchedFile.h"
#include "ui_main.h"

#include <QMainWindow>
#include <QTimer>
#include <optional>

class TrayStatus;

class TMainWin : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainWin(QWidget* parent = nullptr);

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
    void MyTimerTimer();
    void MenuSoundClick();
    void FormClose();
    void FormActivate();
    void MenuHideClick();

    // The selected row of MyList, which is the record number, or -1.
    int SelectedIndex() const;
    void PutAway();
    void BringBack();
    void HideIfNotMinimised();
    void KeepScreenArea();

    // Beyond the timer: the tray, the warning, ending or extending a turn.
    void MenuWarnClick();
    bool CycleTiming() const; // a cycle runs and is timing a turn
    void NextTurn();          // ends the running turn now, as its time running out would
    void AddFiveMinutes();    // extends the running turn only
    TurnStatus Status() const;
    static qint64 WarningTick(qint64 turnMinutes) { return TurnCycle::WarningTick(turnMinutes); }
    void UpdateTray(); // and the Cycle menu
    void OfferResume();

    // The owner's control of a running cycle, from the Cycle menu and the tray.
    void PauseOrContinue();
    void StopCycleClick();
    void UpdateCycleMenu();
    void MenuOwnerClick();
    // Asks for the owner password when one is set; true when it was given or none is set.
    bool OwnerAllows();
    static void RecordTurn(const TurnRecord& turn);
    OwnerLock Owner;

    Ui::MainWin ui;
    // The running cycle; this window, its notices and the tray show it.
    TurnCycle Cycle;
    bool FirstActivate = false;
    bool Closed = false;
    bool Centred = false;
    TrayStatus* Tray = nullptr;
    std::optional<QPoint> HiddenAt; // where the frame was when hidden mode hid the window
    QTimer MinimiseCheck;           // after minimising: did it take?

signals:
    // The window has closed: the program ends with it, whatever is open or hidden.
    void Finished();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QString UserName(int turn) const;
    void ShowNotice(const QString& line1, const QString& line2);
    void PlayTimeUpSound();
    void WarnTurnEnding();
};
