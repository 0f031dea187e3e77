/*
 * Lists the computers told by the server link and sends commands for the selected one. New rows
 * arrive in Take, which replaces Rows, notes the time and redraws; between arrivals a one-second
 * timer redraws the running rows, counting down from that time. Command notes each request in
 * Pending, which keeps the buttons grey for that computer until Answered removes it. Showing and
 * hiding the window switch the timer and the watch on the link on and off.
 */
#include "info/Computers.h"

#include "platform/Announce.h"
#include "platform/Forms.h"

#include <QElapsedTimer>
#include <QHeaderView>

namespace {
constexpr int kAddMinutes = 5;
constexpr int kRowHeight = 24;

// The timer starts at the first call, so a single reading means nothing; only the difference of
// two does.
qint64 SteadyClock()
{
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

// Drops the shortcut mark, so that "&Pause" is read out as "Pause".
QString Plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}
}

TComputers::TComputers(QWidget* owner, ServerLink& link) : QDialog(owner), SteadyMs(SteadyClock), Link(&link)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    QTableWidget* t = ui.Table;
    t->setColumnCount(Columns);
    t->setHorizontalHeaderLabels({tr("Computer"), tr("Schedule"), tr("User"), tr("Time left"), tr("State")});
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(kRowHeight);
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setStretchLastSection(true);
    const int widths[Columns] = {150, 150, 130, 80, 80};
    for (int c = 0; c < Columns; ++c) t->setColumnWidth(c, widths[c]);
    t->setMinimumWidth(150 + 150 + 130 + 80 + 80 + 2 * t->frameWidth() + 4);
    t->setMinimumHeight(t->horizontalHeader()->sizeHint().height() + 6 * kRowHeight + 2 * t->frameWidth());

    connect(&link, &ServerLink::ComputersChanged, this, &TComputers::Take);
    connect(&link, &ServerLink::CommandAnswered, this, &TComputers::Answered);
    connect(&link, &ServerLink::OnlineChanged, this, [this](bool online, const QString& problem) {
        // News of the link replaces a command's answer, and the next rows may then replace this
        // text.
        Told = false;
        if (online) SetStatus(tr("Asking the server for its computers..."), false);
        else SetStatus(problem.isEmpty() ? tr("The server cannot be reached.") : tr("The server cannot be reached: %1").arg(problem), true);
    });
    connect(t->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TComputers::UpdateButtons);
    connect(ui.PauseButton, &QPushButton::clicked, this, [this] {
        const int row = SelectedRow();
        // Decided at the click from the row's state, by the same test that gives the button its
        // label in UpdateButtons.
        const bool paused = row >= 0 && StateOf(Rows[size_t(row)]) == State::Paused;
        Command(paused ? QStringLiteral("continue") : QStringLiteral("pause"));
    });
    connect(ui.NextTurnButton, &QPushButton::clicked, this, [this] { Command(QStringLiteral("next-turn")); });
    connect(ui.AddMinutesButton, &QPushButton::clicked, this, [this] { Command(QStringLiteral("add-minutes"), kAddMinutes); });
    connect(ui.StopButton, &QPushButton::clicked, this, [this] { Command(QStringLiteral("stop")); });
    connect(ui.CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    Second.setInterval(1000);
    connect(&Second, &QTimer::timeout, this, &TComputers::Tick);

    SetStatus(link.Online() ? tr("Asking the server for its computers...") : tr("The server cannot be reached."), false);
    UpdateButtons();
    adjustSize();
    CenterOnScreen(this);
}

TComputers::~TComputers()
{
    // Ends a watch that is still on; after a hide event this does nothing.
    Watch(false);
}

TComputers::State TComputers::StateOf(const ComputerRow& row)
{
    // Offline outranks whatever state the cycle last had. A state text not matched below counts as
    // idle.
    if (row.Offline) return State::Offline;
    const QString& s = row.Cycle.State;
    if (s == QLatin1String("running") || s == QLatin1String("notice")) return State::Running;
    if (s == QLatin1String("paused")) return State::Paused;
    return State::Idle;
}

QString TComputers::StateText(State state)
{
    switch (state) {
    case State::Running: return tr("Running");
    case State::Paused: return tr("Paused");
    case State::Idle: return tr("Idle");
    case State::Offline: break;
    }
    return tr("Offline");
}

// Adding 59 before the division rounds up: 60 seconds give 1 minute, 61 give 2, and zero or less
// gives 0.
QString TComputers::TimeLeftText(qint64 seconds, bool longForm)
{
    // Whole minutes, a part of one counted as one, as the program shows the time left elsewhere.
    const qint64 minutes = (std::max<qint64>(0, seconds) + 59) / 60;
    // The plural form takes an int, so the count is capped at a million before the cast.
    return longForm ? tr("%n minute(s) left", nullptr, int(std::min<qint64>(minutes, 1000000))) : tr("%1 min").arg(minutes);
}

int TComputers::SelectedRow() const
{
    const QModelIndexList rows = ui.Table->selectionModel()->selectedRows();
    // A table row without an entry in Rows also gives -1, so a result of 0 or more can index Rows.
    return rows.isEmpty() || rows.first().row() >= int(Rows.size()) ? -1 : rows.first().row();
}

void TComputers::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Watch(true);
    Second.start();
}

void TComputers::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    Watch(false);
    Second.stop();
}

void TComputers::Watch(bool on)
{
    // Repeated calls are dropped, so the link hears only of changes. Link turns null if the link
    // is destroyed before this window.
    if (Watching == on || !Link) return;
    Watching = on;
    Link->WatchComputers(on);
}

void TComputers::Take(const std::vector<ComputerRow>& rows)
{
    const int was = SelectedRow();
    // The selection is kept by name, as the same row number may stand for another computer in the
    // new list.
    const QString selected = was >= 0 ? Rows[size_t(was)].Name : QString();
    const bool first = ui.Table->rowCount() == 0;
    QTableWidget* t = ui.Table;
    int again = -1;
    // Changing the row count can move the current row; until the rows are filled, UpdateButtons
    // must not act on that.
    Filling = true;
    Rows = rows;
    // SecondsLeft measures from here, so this has to be set before the rows are drawn.
    TakenMs = SteadyMs();
    t->setRowCount(int(Rows.size()));
    for (int row = 0; row < int(Rows.size()); ++row) {
        ShowRow(row);
        if (!selected.isEmpty() && Rows[size_t(row)].Name == selected) again = row;
    }
    Filling = false;
    // The first rows to reach an empty table get their top one selected; later, a cleared
    // selection stays cleared.
    if (selected.isEmpty() && first && !Rows.empty()) again = 0;
    if (again >= 0) t->setCurrentCell(again, std::max(0, t->currentColumn()));
    else if (!selected.isEmpty()) t->clearSelection();
    // A command's answer stays readable when new rows arrive after it.
    if (!Told) SetStatus(Rows.empty() ? tr("No computer has joined the server yet.") : QString(), false);
    UpdateButtons();
}

qint64 TComputers::SecondsLeft(const ComputerRow& row) const
{
    // A notice is shown as running too, but its seconds stay as told, like those of a paused
    // cycle.
    if (row.Offline || row.Cycle.State != QLatin1String("running")) return row.Cycle.SecondsLeft;
    // With 12 seconds told and 2500 ms gone, 9500 ms remain, which round up to 10 seconds. The
    // result stops at 0.
    const qint64 ms = row.Cycle.SecondsLeft * 1000 - std::max<qint64>(0, SteadyMs() - TakenMs);
    return std::max<qint64>(0, (ms + 999) / 1000);
}

void TComputers::ShowRow(int row)
{
    const ComputerRow& r = Rows[size_t(row)];
    const State state = StateOf(r);
    const bool cycling = state == State::Running || state == State::Paused;
    const qint64 left = SecondsLeft(r);
    const QString texts[Columns] = {r.Name, cycling ? r.Cycle.Schedule : QString(), cycling ? r.Cycle.User : QString(),
                                    cycling ? TimeLeftText(left) : QString(), StateText(state)};
    for (int c = 0; c < Columns; ++c) {
        QTableWidgetItem* item = ui.Table->item(row, c);
        if (!item) {
            item = new QTableWidgetItem;
            ui.Table->setItem(row, c, item);
        }
        // Most ticks leave the minutes as they were; skipping equal texts spares the table
        // needless changes.
        if (item->text() != texts[c]) item->setText(texts[c]);
        // A long name is cut short in its column; the whole of it is in its tip.
        item->setToolTip(c == TimeLeftColumn || c == StateColumn ? QString() : texts[c]);
        if (c == TimeLeftColumn) {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The cell shows "7 min" while a screen reader gets the long form.
            item->setData(Qt::AccessibleTextRole, cycling ? TimeLeftText(left, true) : QString());
        }
    }
}

// Only the time moves here: a row that reaches 0 stays running until the link brings new rows.
void TComputers::Tick()
{
    for (int row = 0; row < int(Rows.size()); ++row)
        if (!Rows[size_t(row)].Offline && Rows[size_t(row)].Cycle.State == QLatin1String("running")) ShowRow(row);
}

void TComputers::UpdateButtons()
{
    if (Filling) return;
    const int row = SelectedRow();
    const ComputerRow* r = row >= 0 ? &Rows[size_t(row)] : nullptr;
    const State state = r ? StateOf(*r) : State::Idle;
    bool waiting = false;
    // Only the computer whose command waits is blocked; with another one selected, the buttons can
    // be used.
    for (const auto& [request, computer] : Pending) waiting = waiting || (r && computer == r->Name);
    const bool usable = r && (state == State::Running || state == State::Paused) && !waiting && Link;
    const QString pause = state == State::Paused ? tr("&Continue") : tr("&Pause");
    if (ui.PauseButton->text() != pause) {
        ui.PauseButton->setText(pause);
        ui.PauseButton->setAccessibleName(Plain(pause));
    }
    // Out of a button that goes grey, the focus goes to the table rather than on to Close.
    QWidget* focus = focusWidget();
    for (QPushButton* b : {ui.PauseButton, ui.NextTurnButton, ui.AddMinutesButton, ui.StopButton}) {
        if (!usable && b == focus) {
            ui.Table->setFocus(Qt::OtherFocusReason);
            FocusFrom = b;
        }
        b->setEnabled(usable);
    }
    const QString on = r ? tr("For the computer %1").arg(r->Name) : QString();
    for (QPushButton* b : {ui.PauseButton, ui.NextTurnButton, ui.AddMinutesButton, ui.StopButton}) b->setAccessibleDescription(on);
}

void TComputers::Command(const QString& command, int minutes)
{
    const int row = SelectedRow();
    if (row < 0 || !Link) return;
    const ComputerRow& r = Rows[size_t(row)];
    const qint64 request = Link->Send(r.Name, command, minutes, r.Cycle.Serial);
    // Kept by name rather than by row, since rows may be replaced before the answer comes.
    Pending[request] = r.Name;
    UpdateButtons();
}

void TComputers::Answered(qint64 request, bool done, const QString& answer)
{
    const auto it = Pending.find(request);
    if (it == Pending.end()) return; // another window's
    // Has to go before UpdateButtons runs, or the buttons would still count as waiting.
    Pending.erase(it);
    Told = true;
    SetStatus(done ? tr("Done: %1").arg(answer) : tr("Not done: %1").arg(answer), true);
    UpdateButtons();
    // Back to the button the focus left only for the wait.
    if (FocusFrom && focusWidget() == ui.Table && FocusFrom->isEnabled()) FocusFrom->setFocus(Qt::OtherFocusReason);
    // Forgotten after any answer to this window, so that a later one does not pull the focus back
    // unexpectedly.
    FocusFrom = nullptr;
}

void TComputers::SetStatus(const QString& text, bool announce)
{
    ui.Status->setText(text);
    ui.Status->setAccessibleName(text);
    if (announce) Announce(ui.Status, text);
}
