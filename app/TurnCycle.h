#pragma once
#include "app/TurnClock.h"
#include "app/TurnStatus.h"
#include "store/CycleState.h"
#include "store/SchedFile.h"
#include "store/TurnLog.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>

// Runs an activated schedule turn by turn: its timer MyTimer ticks every 30
// seconds, two ticks make a minute, and a turn is over when its minutes have
// ticked. Where it stands is kept in the state file on every change, and its
// time left once a tick.
// It shows nothing itself: the program's windows are its views, and it asks
// them through Views to play the sound, bring the program back, show a
// notice, put the program away and close it.
class TurnCycle : public QObject {
    Q_OBJECT
public:
    // Any of them may be left empty.
    struct Hooks {
        std::function<void()> PlaySound; // returns when the sound has played
        std::function<void()> BringBack;
        // Shows a notice modally and returns when it is dismissed; ticks may come meanwhile.
        std::function<void(const QString& line1, const QString& line2)> ShowNotice;
        std::function<void()> PutAway;
        std::function<void()> Close;          // the cycle is complete: the program ends
        std::function<void()> WarnTurnEnding; // one minute before the running turn ends
        std::function<void()> Changed;        // the status or the turn commands may have changed
        std::function<void()> ReportError;    // inside a catch block: a tick of MyTimer failed
        std::function<void(const TurnRecord&)> TurnEnded; // for the record of turns
    };
    Hooks Views;
    // The clock the status is read from; the ticks alone end a turn.
    std::function<TurnClock::Clock::time_point()> Now = [] { return TurnClock::Clock::now(); };
    // The date and time of day that the record of turns gives.
    std::function<QDateTime()> WallNow = [] { return QDateTime::currentDateTime(); };

    explicit TurnCycle(QObject* parent = nullptr);

    // Starts the schedule at its first turn, replacing a running cycle; a
    // running timer keeps its period. False, with nothing changed, when the
    // schedule has no turns.
    bool Activate(const TSchedRec& schedule);
    // Goes on where a saved cycle stood; false, with nothing changed, when the
    // state is not valid.
    bool Restore(const CycleState& saved);
    void MyTimerTimer();   // one tick
    void NextTurn();       // ends the running turn now, as its time running out would; paused or not
    void AddFiveMinutes(); // extends the running turn only; paused or not
    // The running turn's clock stops where it stands, and no tick counts until
    // it goes on with exactly the time that was left. The next turn runs.
    void Pause();
    void Continue();
    // The program closes, or the owner stops the cycle (how, for the record of
    // the running turn): the timer stops, late ticks do nothing, the saved state goes.
    void Stop(const char* how = kEndedClosed);

    bool Running() const { return Cycling; } // from activation to the end of the cycle
    bool Timing() const;                     // running and timing a turn, its clock going or paused
    bool Paused() const { return Cycling && IsPaused; }
    std::chrono::milliseconds TimeLeft() const;
    TurnStatus Status() const;
    CycleState Snapshot() const;
    int TurnCount() const;
    QString UserName(int turn) const;
    // The tick that comes one minute before a turn of this many minutes ends, or 0 for none.
    static qint64 WarningTick(qint64 turnMinutes);
    // The time left that a saved state shows on resuming: no more than its remaining ticks take.
    static qint64 TimeLeftOf(const CycleState& saved);
    // The record of a saved turn that is not taken up again: it ended where the state last stood.
    static TurnRecord NotResumed(const CycleState& saved, const QDateTime& now);

    int Entry() const { return CurEntry; }
    int Round() const { return CurCycle; }
    int Ticks() const { return TickCount; }
    int Extension() const { return ExtraMinutes; }
    const TSchedRec& Schedule() const { return ActiveSched; }
    const QTimer& Timer() const { return MyTimer; }
    void SetTickInterval(int ms) { TickMs = ms; MyTimer.setInterval(ms); } // for trial runs on a short tick

private:
    void TurnOver(const char* how);
    void RecordTurn(const char* how) noexcept;
    void StartTurn(int msAgo);
    qint64 TurnLength() const;
    void Save() noexcept;
    TurnClock::Clock::time_point ClockNow() const; // where the turn's clock stands

    QTimer MyTimer;
    int CurEntry = 0;
    int CurCycle = 0;
    int TickCount = 0;
    TSchedRec ActiveSched{};
    int ExtraMinutes = 0;
    bool Cycling = false;
    bool IsPaused = false;
    TurnClock::Clock::time_point PausedAt{};
    int TickMs = 30000; // the timer's period; the first one after Continue is shorter
    // Changes at each activation, restore and stop: a step that waited on a
    // notice tells by it whether its cycle is still the one running.
    quint64 Generation = 0;
    TurnClock Turn;
    QDateTime TurnStartedAt;
    TurnClock::Clock::time_point SavedAt{};
};
