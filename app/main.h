#pragma once
#include "app/TurnClock.h"
#include "store/SchedFile.h"
#include "ui_main.h"

#include <QMainWindow>
#include <QTimer>
#include <optional>

class TrayStatus;
struct CycleState;
struct TurnStatus;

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
    void MenuExitClick();
    void LoadList();
    void MyListClick();
    void DisableEnable();
    void MenuOtherClick();
    void LoadARec(int RecNo);
    void MyTimerTimer();
    void MenuSoundClick();
    void FormClose();
    void FormActivate();
    void MenuHideClick();

    // The selected row of MyList, which is the record number, or -1.
    int SelectedIndex() const;
    // The turns of ActiveSched that a cycle runs: entries 1 to this.
    int TurnCount() const;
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
    // The tick that comes one minute before a turn of this many minutes ends, or 0 for none.
    static qint64 WarningTick(qint64 turnMinutes);
    void UpdateTray();
    void SaveCycle();
    void OfferResume();

    Ui::MainWin ui;
    QTimer MyTimer;
    int CurEntry = 0;
    int CurCycle = 0;
    int TickCount = 0;
    TSchedRec ActiveSched{};
    bool FirstActivate = false;
    bool Closed = false;
    bool Centred = false;
    bool Cycling = false;  // from activation to the end of the cycle
    int ExtraMinutes = 0;  // added to the running turn
    int ActiveRecord = -1; // the record ActiveSched was read from
    TurnClock Turn;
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
    void TurnOver();
    qint64 TurnLength() const;
    void StartTurn(int msAgo);
    void WarnTurnEnding();
    void ResumeCycle(const TSchedRec& rec, const CycleState& saved);
};
