#pragma once
#include "app/OwnerGuard.h"
#include "app/TurnCycle.h"
#include "platform/Sound.h"
#include "store/StateFolderLock.h"

#include <QObject>

class QLabel;
class TMainWin;
class TrayStatus;
class WindowParking;

// Lets the main window, its notices, the tray and the Cycle menu show the turn
// cycle and steer it: the cycle tells what happened, this answers by calls.
class CycleController : public QObject {
    Q_OBJECT
public:
    CycleController(TMainWin* window, TurnCycle& cycle, WindowParking& parking, OwnerGuard& guard);

    // The owner's commands, each for the turn running when it was given.
    void NextTurn();
    void AddFiveMinutes();
    void PauseOrContinue(); // as the menu said when it was chosen
    void StopCycle();       // asks, ends the cycle, keeps the program open
    // A cycle that ended with the program's crash or kill may go on where it was.
    void OfferResume();
    // Starts the schedule, replacing a running cycle (with the owner's say);
    // not while another copy of the program runs one.
    void Activate(const TSchedRec& schedule);
    // The same without asking: what keeps it from starting, or nothing.
    QString StartSchedule(const TSchedRec& schedule);
    void UpdateTray(); // and the Cycle menu
    // The Cycle menu's first line: "No schedule is running.", else the tray's tooltip.
    QString StateLine() const;

    TrayStatus* Tray = nullptr;
    // Plays the sound of a turn's end; runs on a worker thread.
    std::function<void(const QString&)> PlaySound = [](const QString& wave) { PlaySoundSync(wave); };

private:
    void NoticeRequested(const TurnChange& change);
    void ShowNotice(const TurnChange& change);
    void WarnTurnEnding();
    void UpdateCycleMenu();
    void Tell(const QString& text); // a command's effect, to screen readers
    TMainWin* Window;
    TurnCycle& Cycle;
    WindowParking& Parking;
    OwnerGuard& Guard;
    StateFolderLock Owned; // held while this copy runs the cycle
    QLabel* News = nullptr; // what screen readers are told of a command's effect
};
