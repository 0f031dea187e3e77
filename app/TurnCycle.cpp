#include "app/TurnCycle.h"

#include "platform/Ansi.h"
#include "platform/Timer.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <exception>
#include <utility>

using namespace std::chrono;

namespace {
constexpr qint64 kTickMs = 30000;

// Tells every view in turn, whatever one of them throws; the first failure is passed on at the end.
class Telling {
public:
    template <class F>
    void operator()(F&& tell)
    {
        try {
            tell();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    void Done()
    {
        if (first) std::rethrow_exception(std::exchange(first, nullptr));
    }

private:
    std::exception_ptr first;
};

std::optional<TurnRecord> PendingRecord(const CycleState& saved)
{
    if (saved.Pending.empty()) return std::nullopt;
    const QByteArray text = TurnLogHeader() + QByteArray::fromStdString(saved.Pending);
    std::vector<TurnRecord> records = ParseTurnLog(text);
    if (records.size() != 1) return std::nullopt;
    return std::move(records.front());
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
                emit Failed();
            } catch (...) {
            }
        }
    });
}

bool TurnCycle::Activate(const TSchedRec& schedule)
{
    if (CycleTurns(schedule) == 0) return false;
    const TSchedRec chosen = CycleSchedule(schedule);
    // The turn it replaces counts for its user's day.
    const std::optional<TurnRecord> replaced = Timing() ? RunningRecord(kEndedReplaced) : std::nullopt;
    TurnChange change;
    int entry = 1, round = 1;
    if (FindTurn(chosen, entry, round, change, replaced) != Found::Turn) {
        change.NoOne = true;
        change.Notice = ++LastNotice;
        Telling tell;
        tell([&] { emit NoticeRequested(change); });
        tell([&] { emit Changed(); });
        tell.Done();
        return false;
    }
    Record(replaced);
    // A running timer keeps its period, so the first turn began when that period did.
    const int intoPeriod = MyTimer.isActive() ? qMax(0, TickMs - MyTimer.remainingTime()) : 0;
    ActiveSched = chosen;
    CurCycle = round;
    CurEntry = entry;
    TickCount = 0;
    Cycling = true;
    IsPaused = false;
    Done = false;
    Awaiting = 0;
    SetTimerEnabled(MyTimer, true);
    StartTurn(intoPeriod);
    Activation = change.Notice = ++LastNotice;
    change.Next = UserName(CurEntry);
    Telling tell;
    tell([&] { emit Changed(); });
    tell([&] { emit NoticeRequested(change); });
    tell.Done();
    return true;
}

bool TurnCycle::Restore(const CycleState& saved)
{
    if (!CycleStateValid(saved)) return false;
    if (const auto owed = PendingRecord(saved); owed && Keep.RecordOnce) Keep.RecordOnce(*owed);
    ActiveSched = CycleSchedule(saved.Schedule);
    CurEntry = saved.Entry;
    CurCycle = saved.Round;
    TickCount = saved.Ticks;
    ExtraMinutes = saved.ExtraMinutes;
    CapMinutes = saved.CapMinutes;
    const qint64 length = TurnLength();
    Turn.Minutes = int(length);
    const TurnClock::Clock::time_point now = Now();
    const qint64 used = length * 60000 - TimeLeftOf(saved);
    Turn.Start = now - milliseconds(used);
    const QDateTime wallNow = WallNow();
    // A turn that had not begun, or whose first part is recorded, begins now.
    UsedBeforeMs = saved.Waiting ? used : 0;
    const QDateTime started = QDateTime::fromSecsSinceEpoch(saved.StartedAt);
    TurnStartedAt = saved.Waiting ? wallNow
                    : saved.StartedAt > 0 && started <= wallNow ? started
                                                                : wallNow.addMSecs(-used);
    Cycling = true;
    Done = false;
    Awaiting = 0;
    Activation = 0;
    ++TurnId;
    IsPaused = saved.Paused;
    PausedAt = now;
    if (IsPaused) {
        SetTimerEnabled(MyTimer, false);
        MyTimer.setInterval(TickMs);
    } else {
        SetTimerEnabled(MyTimer, true);
    }
    Save();
    Telling tell;
    tell([&] { emit Changed(); });
    tell([&] { emit PutAwayRequested(); });
    tell.Done();
    return true;
}

void TurnCycle::Decline(const CycleState& saved)
{
    if (const auto owed = PendingRecord(saved); owed && Keep.RecordOnce) Keep.RecordOnce(*owed);
    if (const auto cut = NotResumed(saved, WallNow()); cut && Keep.Record) Keep.Record(*cut);
    if (Keep.Clear) Keep.Clear();
}

void TurnCycle::Acknowledge(quint64 notice)
{
    if (!Cycling || notice == 0) return;
    if (notice == Activation) {
        Activation = 0;
        emit PutAwayRequested();
        return;
    }
    if (notice != Awaiting) return; // a notice of a cycle replaced meanwhile
    Awaiting = 0;
    Telling tell;
    if (Done && NoOneLeft) {
        // The program stays in view, with no cycle to show, for the owner to start another.
        End();
        tell([&] { emit Changed(); });
    } else if (Done) {
        End();
        tell([&] { emit PutAwayRequested(); });
        tell([&] { emit Changed(); });
        tell([&] { emit Completed(); });
    } else {
        SetTimerEnabled(MyTimer, true);
        StartTurn(0);
        tell([&] { emit PutAwayRequested(); });
        tell([&] { emit Changed(); });
    }
    tell.Done();
}

void TurnCycle::MyTimerTimer()
{
    if (!Cycling || IsPaused || Awaiting) return; // a tick already on its way when the cycle ended or paused
    ++TickCount;
    const qint64 length = TurnLength();
    if (TickCount / 2 < length) {
        // The time left is kept once a tick; ticks that come back to back (never from the timer) are not each saved.
        if (Now() - SavedAt >= milliseconds(MyTimer.interval() / 2)) Save();
        if (TickCount == WarningTick(length)) emit WarnTurnEnding();
        return;
    }
    TurnOver(kEndedTimeUp);
}

// The running turn is over: it is recorded and the cycle moves on to the next
// turn in one step, before anyone is told, so that a crash meanwhile neither
// runs the ended turn again nor records it twice.
void TurnCycle::TurnOver(const char* how)
{
    const std::optional<TurnRecord> record = RunningRecord(how);
    SetTimerEnabled(MyTimer, false);
    MyTimer.setInterval(TickMs);
    IsPaused = false;
    TurnChange change;
    change.Ended = UserName(CurEntry);
    int entry = CurEntry, round = CurCycle;
    TurnAllowance allowance;
    const Found found = NextPlace(ActiveSched, entry, round) ? FindTurn(ActiveSched, entry, round, change, record, &allowance)
                                                             : Found::CycleOver;
    Done = found != Found::Turn;
    NoOneLeft = found == Found::NoOne;
    if (Done) {
        Clear();
        Record(record);
        change.Complete = found == Found::CycleOver;
        change.NoOne = NoOneLeft;
    } else {
        CurEntry = entry;
        CurCycle = round;
        TickCount = 0;
        ExtraMinutes = 0;
        UsedBeforeMs = 0;
        CapMinutes = CapFor(allowance);
        Turn.Minutes = int(TurnLength());
        Turn.Start = Now();
        TurnStartedAt = QDateTime();
        Awaiting = ~quint64(0); // saved as waiting
        Save(record);          // the record goes with the state until it is known to be written
        Record(record);
        Save();
        change.Next = UserName(CurEntry);
    }
    Awaiting = change.Notice = ++LastNotice;
    Telling tell;
    tell([&] { emit Changed(); });
    tell([&] { emit NoticeRequested(change); });
    tell.Done();
}

bool TurnCycle::NextPlace(const TSchedRec& schedule, int& entry, int& round)
{
    if (entry < CycleTurns(schedule)) {
        ++entry;
        return true;
    }
    if (uint32_t(round) == schedule.RepeatCount) return false;
    entry = 1;
    if (round < INT_MAX) ++round; // endless repeats stop counting rounds there
    return true;
}

TurnCycle::Found TurnCycle::FindTurn(const TSchedRec& schedule, int& entry, int& round, TurnChange& change,
                                     const std::optional<TurnRecord>& unrecorded, TurnAllowance* allowance) const
{
    // One pass over every turn: a user refused now is refused on every turn of theirs.
    for (int tried = 0; tried < CycleTurns(schedule); ++tried) {
        const QString user = NameOf(schedule, entry);
        const TurnAllowance a = AllowanceFor(user, unrecorded);
        if (a.Is == TurnAllowance::Verdict::May) {
            if (allowance) *allowance = a;
            return Found::Turn;
        }
        SkippedTurn skipped{user, a.Is == TurnAllowance::Verdict::NotYet ? std::optional<int>(a.From) : std::nullopt};
        if (std::find_if(change.Skipped.begin(), change.Skipped.end(), [&](const SkippedTurn& t) { return t.User == user; })
            == change.Skipped.end())
            change.Skipped.push_back(std::move(skipped));
        if (!NextPlace(schedule, entry, round)) return Found::CycleOver;
    }
    return Found::NoOne;
}

TurnAllowance TurnCycle::AllowanceFor(const QString& user, const std::optional<TurnRecord>& unrecorded) const
{
    return AllowanceOf ? AllowanceOf(user, unrecorded) : TurnAllowance{};
}

int TurnCycle::CapFor(const TurnAllowance& allowance) const
{
    const qint64 own = ActiveSched.Entries[CurEntry - 1].TurnMinutes;
    // Refused by the time the turn begins (its notice stood long): one minute, whose end passes the user over.
    const qint64 cap = allowance.Is != TurnAllowance::Verdict::May ? 1 : allowance.CapMinutes.value_or(own);
    return cap < own ? int(cap) : 0;
}

bool TurnCycle::EndsByLimits() const
{
    return Cycling && CapMinutes > 0 && ExtraMinutes == 0;
}

void TurnCycle::NextTurn(TurnToken turn)
{
    if (turn != 0 && turn == Token()) TurnOver(kEndedNextTurn);
}

void TurnCycle::AddMinutes(TurnToken turn, int minutes)
{
    if (turn == 0 || turn != Token() || minutes < 1 || ExtraMinutes > kMaxExtraMinutes - minutes) return;
    ExtraMinutes += minutes;
    Turn.Minutes += minutes;
    Save();
    emit Changed();
}

void TurnCycle::Pause(TurnToken turn)
{
    if (turn == 0 || turn != Token() || IsPaused) return;
    SetTimerEnabled(MyTimer, false);
    MyTimer.setInterval(TickMs);
    PausedAt = Now();
    IsPaused = true;
    Save();
    emit Changed();
}

void TurnCycle::Continue(TurnToken turn)
{
    if (turn == 0 || turn != Token() || !IsPaused) return;
    const TurnClock::Clock::time_point now = Now();
    Turn.Start += now - PausedAt;
    IsPaused = false;
    // The next tick comes when the clock says, so that the turn ends with its time.
    const qint64 ticksLeft = 2 * TurnLength() - TickCount;
    const qint64 untilTick = Turn.Left(now).count() - (ticksLeft - 1) * kTickMs;
    MyTimer.start(int(std::clamp<qint64>(untilTick, 1, TickMs)));
    Save();
    emit Changed();
}

void TurnCycle::Stop(TurnToken turn)
{
    if (turn == 0 || turn != Token()) return;
    Record(RunningRecord(kEndedStopped));
    End();
    Clear();
    emit Changed();
}

void TurnCycle::Close()
{
    if (Timing()) Record(RunningRecord(kEndedClosed));
    const bool wasRunning = Cycling;
    End();
    Clear();
    if (wasRunning) emit Changed();
}

void TurnCycle::Suspend()
{
    if (!Cycling || Done) {
        Close();
        return;
    }
    // A turn-over notice still up: the next turn is saved already, waiting.
    if (Timing()) {
        Record(RunningRecord(kEndedClosed));
        CycleState rest = Snapshot();
        rest.Waiting = true;
        rest.StartedAt = 0;
        if (Keep.Save) Keep.Save(rest);
    }
    End();
    emit Changed();
}

void TurnCycle::End()
{
    SetTimerEnabled(MyTimer, false);
    MyTimer.setInterval(TickMs);
    Cycling = false;
    IsPaused = false;
    Done = false;
    NoOneLeft = false;
    Awaiting = 0;
    Activation = 0;
    ++TurnId;
}

bool TurnCycle::Timing() const
{
    return Cycling && !Awaiting && (MyTimer.isActive() || IsPaused);
}

TurnClock::Clock::time_point TurnCycle::ClockNow() const
{
    if (IsPaused) return PausedAt;
    return Awaiting ? Turn.Start : Now(); // the next turn's clock starts with the answer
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
    s.CapMinutes = CapMinutes;
    s.MsLeft = Turn.Left(ClockNow()).count();
    s.Paused = IsPaused;
    s.Waiting = Awaiting != 0;
    const qint64 started = TurnStartedAt.isValid() ? TurnStartedAt.toSecsSinceEpoch() : 0;
    s.StartedAt = !s.Waiting && started > 0 && started <= kLastStart ? started : 0;
    return s;
}

int TurnCycle::TurnCount() const
{
    return CycleTurns(ActiveSched);
}

QString TurnCycle::UserName(int turn) const
{
    return NameOf(ActiveSched, turn);
}

QString TurnCycle::NameOf(const TSchedRec& schedule, int turn)
{
    return FromAnsi(schedule.Entries[turn - 1].UserName.Str());
}

qint64 TurnCycle::WarningTick(qint64 turnMinutes)
{
    return turnMinutes > 2 ? 2 * turnMinutes - 2 : 0;
}

qint64 TurnCycle::TimeLeftOf(const CycleState& saved)
{
    const qint64 length = CycleTurnLength(saved);
    return std::clamp<qint64>(std::min<qint64>(saved.MsLeft, (2 * length - saved.Ticks) * kTickMs), 0, length * 60000);
}

std::optional<TurnRecord> TurnCycle::NotResumed(const CycleState& saved, const QDateTime& now)
{
    if (saved.Waiting || !CycleStateValid(saved)) return std::nullopt;
    TurnRecord r;
    const qint64 planned = saved.Schedule.Entries[saved.Entry - 1].TurnMinutes;
    const qint64 usedMs = CycleTurnLength(saved) * 60000 - TimeLeftOf(saved);
    const QDateTime started = QDateTime::fromSecsSinceEpoch(saved.StartedAt);
    // A start that is not known, or that lies ahead (a clock set back, a damaged file), is where the time used says.
    r.Start = saved.StartedAt > 0 && started <= now ? started : now.addMSecs(-usedMs);
    r.End = qMin(now, r.Start.addMSecs(usedMs));
    r.Schedule = FromAnsi(saved.Schedule.SchedName.Str());
    r.User = FromAnsi(saved.Schedule.Entries[saved.Entry - 1].UserName.Str());
    r.Planned = planned;
    r.Added = saved.ExtraMinutes;
    r.Used = (usedMs + 30000) / 60000;
    r.Ended = kEndedNotResumed;
    return r;
}

// The record of the running turn, ended now in the way given.
std::optional<TurnRecord> TurnCycle::RunningRecord(const char* how) const
{
    if (!Cycling || Awaiting) return std::nullopt;
    try {
        TurnRecord r;
        r.Start = TurnStartedAt.isValid() ? TurnStartedAt : WallNow();
        r.End = WallNow();
        r.Schedule = FromAnsi(ActiveSched.SchedName.Str());
        r.User = UserName(CurEntry);
        r.Planned = ActiveSched.Entries[CurEntry - 1].TurnMinutes;
        r.Added = ExtraMinutes;
        const qint64 length = TurnLength();
        // The ticks end a turn whose time is up: it had all of it.
        const qint64 usedMs = (std::strcmp(how, kEndedTimeUp) == 0 ? length * 60000 : length * 60000 - TimeLeft().count()) - UsedBeforeMs;
        r.Used = std::clamp<qint64>((usedMs + 30000) / 60000, 0, length);
        r.Ended = how;
        return r;
    } catch (...) {
        return std::nullopt;
    }
}

// Nothing that fails in the record of turns stops the cycle.
void TurnCycle::Record(const std::optional<TurnRecord>& record) noexcept
{
    try {
        if (record && Keep.Record) Keep.Record(*record);
    } catch (...) {
    }
}

// The running turn's clock starts; msAgo when the timer's period began before now.
void TurnCycle::StartTurn(int msAgo)
{
    ExtraMinutes = 0;
    UsedBeforeMs = 0;
    ++TurnId;
    CapMinutes = CapFor(AllowanceFor(UserName(CurEntry)));
    Turn.Start = Now() - milliseconds(msAgo);
    TurnStartedAt = WallNow().addMSecs(-msAgo);
    Turn.Minutes = int(TurnLength());
    Save();
}

qint64 TurnCycle::TurnLength() const
{
    const qint64 own = ActiveSched.Entries[CurEntry - 1].TurnMinutes;
    return (CapMinutes > 0 ? std::min<qint64>(own, CapMinutes) : own) + ExtraMinutes;
}

// The state file is kept as well as the disk allows; a failure never stops the cycle.
void TurnCycle::Save(const std::optional<TurnRecord>& pending) noexcept
{
    if (!Cycling || !Keep.Save) return;
    try {
        SavedAt = Now();
        CycleState s = Snapshot();
        if (pending) s.Pending = FormatTurnRecord(*pending).toStdString();
        Keep.Save(s);
    } catch (...) {
    }
}

void TurnCycle::Clear() noexcept
{
    try {
        if (Keep.Clear) Keep.Clear();
    } catch (...) {
    }
}
