#pragma once
#include "app/TurnAllowance.h"
#include "app/TurnClock.h"
#include "app/TurnStatus.h"
#include "store/CycleState.h"
#include "store/SchedFile.h"
#include "store/TurnLog.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

// Which turn a command was given for; a command for a turn that is over is dropped.
using TurnToken = quint64;

// A user whose turn was passed over: their limits keep them from the computer now.
struct SkippedTurn {
    QString User;
    std::optional<int> From; // the time of day they may begin, in minutes; none: no time left today
    bool operator==(const SkippedTurn&) const = default;
};

// What a notice tells: whose time is up and whose turn it is now. The views
// choose the words.
struct TurnChange {
    QString Ended;         // empty for the notice of an activation
    QString Next;          // empty when the cycle is complete
    bool Complete = false; // the last turn of the last round is over
    bool NoOne = false;    // the cycle ends, or does not begin: no user of it may use the computer now
    std::vector<SkippedTurn> Skipped; // each user once, in the order their turns came
    quint64 Notice = 0;    // given back to Acknowledge
};

// Runs an activated schedule turn by turn: its timer ticks every 30 seconds,
// two ticks make a minute, and a turn is over when its minutes have ticked.
// It never waits on its views: at a turn's end it records the turn, moves on
// to the next one and saves that, all in one step, then asks for a notice and
// waits, timer stopped, for Acknowledge. The next turn's clock starts then.
class TurnCycle : public QObject {
    Q_OBJECT
public:
    // Where the cycle keeps what outlives the program; any may be left empty.
    struct Store {
        std::function<bool(const CycleState&)> Save;
        std::function<void()> Clear;
        std::function<bool(const TurnRecord&)> Record;
        // The same, unless the record of turns ends with it already.
        std::function<bool(const TurnRecord&)> RecordOnce;
    };
    Store Keep;
    // The clock the status is read from; the ticks alone end a turn.
    std::function<TurnClock::Clock::time_point()> Now = [] { return TurnClock::Clock::now(); };
    // The date and time of day that the record of turns gives.
    std::function<QDateTime()> WallNow = [] { return QDateTime::currentDateTime(); };
    // How long a user may have a turn that begins now, counting a turn that
    // has ended but is not in the record yet; unset: no one has limits.
    std::function<TurnAllowance(const QString& user, const std::optional<TurnRecord>& unrecorded)> AllowanceOf;

    explicit TurnCycle(QObject* parent = nullptr);

    // Starts the schedule at the first turn whose user may use the computer
    // now, replacing a running cycle; a running timer keeps its period. False,
    // with nothing changed, when the schedule has no turns, or when no user of
    // it may (a notice tells so).
    bool Activate(const TSchedRec& schedule);
    // Goes on where a saved cycle stood; false, with nothing changed, when the
    // state is not valid. A record the saved cycle still owed is written first.
    bool Restore(const CycleState& saved);
    // A saved cycle is not taken up again: what it owes the record of turns.
    void Decline(const CycleState& saved);
    // The view has answered the notice it was asked for.
    void Acknowledge(quint64 notice);
    void MyTimerTimer(); // one tick

    // The owner's commands, for the turn that was running when they were
    // given; each does nothing for any other. Paused or not.
    TurnToken Token() const { return Timing() ? TurnId : 0; }
    void NextTurn(TurnToken turn);
    void AddMinutes(TurnToken turn, int minutes);
    void Pause(TurnToken turn);
    void Continue(TurnToken turn);
    void Stop(TurnToken turn); // the cycle ends; the program stays
    // The program closes: the running turn is recorded and the saved cycle goes.
    void Close();
    // The program is ended from outside (a logout): the running turn is
    // recorded, and the rest of it is kept to resume at the next start.
    void Suspend();

    bool Running() const { return Cycling; } // from activation to the end of the cycle
    bool Timing() const;                     // running and timing a turn, its clock going or paused
    bool Paused() const { return Cycling && IsPaused; }
    bool AwaitingNotice() const { return Cycling && Awaiting != 0; }
    std::chrono::milliseconds TimeLeft() const;
    TurnStatus Status() const;
    CycleState Snapshot() const;
    int TurnCount() const;
    QString UserName(int turn) const;
    // The tick that comes one minute before a turn of this many minutes ends, or 0 for none.
    static qint64 WarningTick(qint64 turnMinutes);
    // The time left that a saved state shows on resuming: no more than its remaining ticks take.
    static qint64 TimeLeftOf(const CycleState& saved);
    // The record of a saved turn that is not taken up again: it ended where
    // the state last stood, never before it began. Nothing for a turn that had not begun.
    static std::optional<TurnRecord> NotResumed(const CycleState& saved, const QDateTime& now);

    int Entry() const { return CurEntry; }
    int Round() const { return CurCycle; }
    int Ticks() const { return TickCount; }
    int Extension() const { return ExtraMinutes; }
    // The most of its own minutes the running turn has under its user's limits; 0: all of them.
    int Cap() const { return CapMinutes; }
    // The running turn ends where its user's limits end their day, not with its own minutes.
    bool EndsByLimits() const;
    const TSchedRec& Schedule() const { return ActiveSched; }
    const QTimer& Timer() const { return MyTimer; }
    void SetTickInterval(int ms) { TickMs = ms; MyTimer.setInterval(ms); } // for trial runs on a short tick

signals:
    void NoticeRequested(const TurnChange& change);
    void PutAwayRequested();     // a notice was answered: the program goes out of the way
    void WarnTurnEnding();       // one minute before the running turn ends
    void Changed();              // the status or the turn commands may have changed
    void Completed();            // the last notice was answered: the program ends
    void Failed();               // a tick could not be handled (inside a catch block)

private:
    enum class Found { Turn, CycleOver, NoOne };
    // From the turn at entry and round on, the first whose user may use the
    // computer now; those passed over go into change.
    Found FindTurn(const TSchedRec& schedule, int& entry, int& round, TurnChange& change,
                   const std::optional<TurnRecord>& unrecorded, TurnAllowance* allowance = nullptr) const;
    // The turn after entry and round; false after the last of the cycle.
    static bool NextPlace(const TSchedRec& schedule, int& entry, int& round);
    static QString NameOf(const TSchedRec& schedule, int turn);
    TurnAllowance AllowanceFor(const QString& user, const std::optional<TurnRecord>& unrecorded = std::nullopt) const;
    int CapFor(const TurnAllowance& allowance) const; // for the turn at CurEntry
    void TurnOver(const char* how);
    std::optional<TurnRecord> RunningRecord(const char* how) const;
    void Record(const std::optional<TurnRecord>& record) noexcept;
    void StartTurn(int msAgo);
    qint64 TurnLength() const;
    void Save(const std::optional<TurnRecord>& pending = std::nullopt) noexcept;
    void Clear() noexcept;
    void End();
    TurnClock::Clock::time_point ClockNow() const; // where the turn's clock stands

    QTimer MyTimer;
    int CurEntry = 0;
    int CurCycle = 0;
    int TickCount = 0;
    TSchedRec ActiveSched{};
    int ExtraMinutes = 0;
    int CapMinutes = 0;
    bool Cycling = false;
    bool IsPaused = false;
    bool Done = false;       // the last turn is over; its notice is up
    bool NoOneLeft = false;  // and no one may go on
    quint64 Awaiting = 0;    // the turn-over notice the next turn waits on
    quint64 Activation = 0;  // the activation notice of the running cycle, while up
    quint64 LastNotice = 0;
    TurnToken TurnId = 0;    // changes with every turn that starts
    qint64 UsedBeforeMs = 0; // of a resumed turn whose first part is recorded already
    TurnClock::Clock::time_point PausedAt{};
    int TickMs = 30000; // the timer's period; the first one after Continue is shorter
    TurnClock Turn;
    QDateTime TurnStartedAt;
    TurnClock::Clock::time_point SavedAt{};
};
