#include "app/TurnCycle.h"

#include "platform/Ansi.h"
#include "platform/Timer.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <exception>

using namespace std::chrono;

namespace {
constexpr qint64 kTickMs = 30000;

template <class Hook, class... Args>
void Call(const Hook& hook, Args&&... args)
{
    if (hook) hook(std::forward<Args>(args)...);
}
}

TurnCycle::TurnCycle(QObject* parent) : QObject(parent)
{
    MyTimer.setInterval(int(kTickMs));
    MyTimer.setTimerType(Qt::PreciseTimer);
    connect(&MyTimer, &QTimer::timeout, this, [this] {
        try {
            if (MyTimer.interval() != TickMs) MyTimer.setInterval(TickMs); // a shortened period after Continue
            MyTimerTimer();
        } catch (...) {
            try {
                Call(Views.ReportError);
            } catch (...) {
            }
        }
    });
}

bool TurnCycle::Activate(const TSchedRec& schedule)
{
    if (CycleTurns(schedule) == 0) return false;
    if (Timing()) RecordTurn(kEndedReplaced);
    // A running timer keeps its period, so the first turn began when that period did.
    const int intoPeriod = MyTimer.isActive() ? qMax(0, TickMs - MyTimer.remainingTime()) : 0;
    ActiveSched = CycleSchedule(schedule);
    SetTimerEnabled(MyTimer, true);
    CurCycle = 1;
    CurEntry = 1;
    TickCount = 0;
    Cycling = true;
    IsPaused = false;
    const quint64 run = ++Generation;
    StartTurn(intoPeriod);
    Call(Views.ShowNotice, "It is now the turn for " + UserName(1) + ".", QString());
    // Completed or closed while the notice was open: nothing more of it comes into force.
    if (run != Generation || !Cycling) return true;
    Call(Views.PutAway);
    SetTimerEnabled(MyTimer, true);
    return true;
}

bool TurnCycle::Restore(const CycleState& saved)
{
    if (!CycleStateValid(saved)) return false;
    ActiveSched = CycleSchedule(saved.Schedule);
    CurEntry = saved.Entry;
    CurCycle = saved.Round;
    TickCount = saved.Ticks;
    ExtraMinutes = saved.ExtraMinutes;
    const qint64 length = TurnLength();
    Turn.Minutes = int(length);
    const TurnClock::Clock::time_point now = Now();
    const qint64 used = length * 60000 - TimeLeftOf(saved);
    Turn.Start = now - milliseconds(used);
    TurnStartedAt = saved.StartedAt > 0 ? QDateTime::fromSecsSinceEpoch(saved.StartedAt) : WallNow().addMSecs(-used);
    Cycling = true;
    IsPaused = saved.Paused;
    PausedAt = now;
    ++Generation;
    if (IsPaused) {
        SetTimerEnabled(MyTimer, false);
        MyTimer.setInterval(TickMs);
    } else {
        SetTimerEnabled(MyTimer, true);
    }
    Save();
    Call(Views.Changed);
    Call(Views.PutAway);
    return true;
}

void TurnCycle::MyTimerTimer()
{
    if (!Cycling || IsPaused) return; // a tick already on its way when the cycle ended or paused
    ++TickCount;
    const qint64 length = TurnLength();
    if (TickCount / 2 < length) {
        // The time left is kept once a tick; ticks that come back to back (never from the timer) are not each saved.
        if (Now() - SavedAt >= milliseconds(MyTimer.interval() / 2)) Save();
        if (TickCount == WarningTick(length)) Call(Views.WarnTurnEnding);
        return;
    }
    TurnOver(kEndedTimeUp);
}

// The running turn is over: its time ran out, or the user ended it early.
void TurnCycle::TurnOver(const char* how)
{
    RecordTurn(how);
    SetTimerEnabled(MyTimer, false);
    MyTimer.setInterval(TickMs);
    IsPaused = false;
    const quint64 run = Generation;
    // Whatever one step throws, the steps after it still run: the notice
    // shows and the timer goes on. The first failure is passed on at the end.
    std::exception_ptr failure;
    const auto step = [&failure](const auto& action) {
        try {
            action();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    };
    step([&] { Call(Views.Changed); });
    step([&] { Call(Views.PlaySound); });
    step([&] { Call(Views.BringBack); });
    const bool lastOfPass = CurEntry == TurnCount();
    const bool endOfCycle = lastOfPass && uint32_t(CurCycle) == ActiveSched.RepeatCount;
    if (endOfCycle) {
        Cycling = false;
        step([] { ClearCycleState(); });
    }
    step([&] {
        const QString line2 = !lastOfPass ? "It is now the turn for " + UserName(CurEntry + 1) + "."
                              : endOfCycle ? QString("Rotapass has completed its cycle.")
                                           : "It is now the turn for " + UserName(1) + ".";
        Call(Views.ShowNotice, "Time is up for " + UserName(CurEntry) + ".", line2);
    });
    // The program may have closed while the notice was open.
    if (run == Generation) {
        step([&] { Call(Views.PutAway); });
        if (endOfCycle) {
            step([&] { Call(Views.Close); });
        } else {
            if (lastOfPass) {
                CurEntry = 1;
                if (CurCycle < INT_MAX) ++CurCycle; // endless repeats stop counting rounds there
            } else {
                ++CurEntry;
            }
            TickCount = 0;
            SetTimerEnabled(MyTimer, true);
            step([&] { StartTurn(0); });
        }
    }
    if (failure) std::rethrow_exception(failure);
}

void TurnCycle::NextTurn()
{
    if (Timing()) TurnOver(kEndedNextTurn);
}

void TurnCycle::AddFiveMinutes()
{
    if (!Timing() || ExtraMinutes > kMaxExtraMinutes - 5) return;
    ExtraMinutes += 5;
    Turn.Minutes += 5;
    Save();
    Call(Views.Changed);
}

void TurnCycle::Pause()
{
    if (!Cycling || IsPaused || !MyTimer.isActive()) return;
    SetTimerEnabled(MyTimer, false);
    MyTimer.setInterval(TickMs);
    PausedAt = Now();
    IsPaused = true;
    Save();
    Call(Views.Changed);
}

void TurnCycle::Continue()
{
    if (!Cycling || !IsPaused) return;
    const TurnClock::Clock::time_point now = Now();
    Turn.Start += now - PausedAt;
    IsPaused = false;
    // The next tick comes when the clock says, so that the turn ends with its time.
    const qint64 ticksLeft = 2 * TurnLength() - TickCount;
    const qint64 untilTick = Turn.Left(now).count() - (ticksLeft - 1) * kTickMs;
    MyTimer.start(int(std::clamp<qint64>(untilTick, 1, TickMs)));
    Save();
    Call(Views.Changed);
}

void TurnCycle::Stop(const char* how)
{
    if (Timing()) RecordTurn(how);
    SetTimerEnabled(MyTimer, false);
    MyTimer.setInterval(TickMs);
    Cycling = false;
    IsPaused = false;
    ++Generation;
    ClearCycleState();
}

bool TurnCycle::Timing() const
{
    return Cycling && (MyTimer.isActive() || IsPaused);
}

TurnClock::Clock::time_point TurnCycle::ClockNow() const
{
    return IsPaused ? PausedAt : Now();
}

milliseconds TurnCycle::TimeLeft() const
{
    return Cycling ? Turn.Left(ClockNow()) : milliseconds(0);
}

TurnStatus TurnCycle::Status() const
{
    TurnStatus s;
    if (!Cycling) return s;
    const TurnClock::Clock::time_point now = ClockNow();
    s.Paused = IsPaused;
    s.User = UserName(CurEntry);
    s.MsLeft = Turn.Left(now).count();
    s.MinutesLeft = Turn.MinutesLeft(now);
    s.ShareLeft = Turn.ShareLeft(now);
    s.Turn = CurEntry;
    s.Turns = TurnCount();
    s.Round = CurCycle;
    s.Rounds = ActiveSched.RepeatCount;
    return s;
}

CycleState TurnCycle::Snapshot() const
{
    CycleState s;
    s.Schedule = ActiveSched;
    s.Entry = CurEntry;
    s.Round = CurCycle;
    s.Ticks = TickCount;
    s.ExtraMinutes = ExtraMinutes;
    s.MsLeft = Turn.Left(ClockNow()).count();
    s.Paused = IsPaused;
    const qint64 started = TurnStartedAt.isValid() ? TurnStartedAt.toSecsSinceEpoch() : 0;
    s.StartedAt = started > 0 && started <= kLastStart ? started : 0;
    return s;
}

int TurnCycle::TurnCount() const
{
    return CycleTurns(ActiveSched);
}

QString TurnCycle::UserName(int turn) const
{
    return FromAnsi(ActiveSched.Entries[turn - 1].UserName.Str());
}

qint64 TurnCycle::WarningTick(qint64 turnMinutes)
{
    return turnMinutes > 2 ? 2 * turnMinutes - 2 : 0;
}

qint64 TurnCycle::TimeLeftOf(const CycleState& saved)
{
    const qint64 length = qint64(saved.Schedule.Entries[saved.Entry - 1].TurnMinutes) + saved.ExtraMinutes;
    return std::clamp<qint64>(std::min<qint64>(saved.MsLeft, (2 * length - saved.Ticks) * kTickMs), 0, length * 60000);
}

TurnRecord TurnCycle::NotResumed(const CycleState& saved, const QDateTime& now)
{
    TurnRecord r;
    const qint64 planned = saved.Schedule.Entries[saved.Entry - 1].TurnMinutes;
    const qint64 usedMs = (planned + saved.ExtraMinutes) * 60000 - TimeLeftOf(saved);
    r.Start = saved.StartedAt > 0 ? QDateTime::fromSecsSinceEpoch(saved.StartedAt) : now.addMSecs(-usedMs);
    r.End = qMin(now, r.Start.addMSecs(usedMs));
    r.Schedule = FromAnsi(saved.Schedule.SchedName.Str());
    r.User = FromAnsi(saved.Schedule.Entries[saved.Entry - 1].UserName.Str());
    r.Planned = planned;
    r.Added = saved.ExtraMinutes;
    r.Used = (usedMs + 30000) / 60000;
    r.Ended = kEndedNotResumed;
    return r;
}

// The running turn goes into the record; nothing that fails there stops the cycle.
void TurnCycle::RecordTurn(const char* how) noexcept
{
    try {
        if (!Views.TurnEnded || !Cycling) return;
        TurnRecord r;
        r.Start = TurnStartedAt;
        r.End = WallNow();
        r.Schedule = FromAnsi(ActiveSched.SchedName.Str());
        r.User = UserName(CurEntry);
        r.Planned = ActiveSched.Entries[CurEntry - 1].TurnMinutes;
        r.Added = ExtraMinutes;
        const qint64 length = TurnLength();
        // The ticks end a turn whose time is up: it had all of it.
        const qint64 usedMs = std::strcmp(how, kEndedTimeUp) == 0 ? length * 60000 : length * 60000 - TimeLeft().count();
        r.Used = std::clamp<qint64>((usedMs + 30000) / 60000, 0, length);
        r.Ended = how;
        Views.TurnEnded(r);
    } catch (...) {
    }
}

// The running turn's clock starts; msAgo when the timer's period began before now.
void TurnCycle::StartTurn(int msAgo)
{
    ExtraMinutes = 0;
    Turn.Start = Now() - milliseconds(msAgo);
    TurnStartedAt = WallNow().addMSecs(-msAgo);
    Turn.Minutes = int(TurnLength());
    Save();
    Call(Views.Changed);
}

qint64 TurnCycle::TurnLength() const
{
    return qint64(ActiveSched.Entries[CurEntry - 1].TurnMinutes) + ExtraMinutes;
}

// The state file is kept as well as the disk allows; a failure never stops the cycle.
void TurnCycle::Save() noexcept
{
    if (!Cycling) return;
    try {
        SavedAt = Now();
        SaveCycleState(Snapshot());
    } catch (...) {
    }
}
