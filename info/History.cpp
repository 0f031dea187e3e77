#include "info/History.h"

#include "app/DailyLedger.h"
#include "app/ServerLink.h"
#include "platform/Forms.h"
#include "platform/System.h"
#include "platform/Translations.h"
#include "platform/WindowFrame.h"
#include "platform/WorkArea.h"

#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {
constexpr int kRowHeight = 34;
constexpr int kDayWidth = 92;
constexpr int kTotalWidth = 96;
constexpr int kNameWidth = 80; // the least the names get
const QColor kBarColour(0, 0, 128);

// A day's minutes as text above a bar that is as long, against the scale of the bars, as they
// are; a day longer than the scale fills its cell and is broken near its end.
class MinuteBars : public QStyledItemDelegate {
public:
    MinuteBars(const qint64& scale, QObject* parent) : QStyledItemDelegate(parent), Scale(scale) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cell as the style draws it, its text at the top; the bar below.
        QStyledItemDelegate::paint(p, option, index);
        const qint64 minutes = index.data(THistory::MinutesRole).toLongLong();
        if (!index.data(THistory::BarRole).toBool() || Scale <= 0 || minutes <= 0) return;
        const QRect bar = option.rect.adjusted(4, 0, -4, -4);
        const int length = std::max<int>(2, int(bar.width() * std::min(minutes, Scale) / Scale));
        const QRect filled(bar.left(), bar.bottom() - 9, length, 10);
        const bool selected = option.state & QStyle::State_Selected;
        p->fillRect(filled, selected ? option.palette.highlightedText().color() : kBarColour);
        if (minutes <= Scale) return;
        // The break: a gap across the bar, slanted, a little before its end.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(selected ? option.palette.highlight().color() : option.palette.base().color(), 3));
        const int x = filled.right() - 12;
        p->drawLine(QPoint(x - 3, filled.bottom() + 1), QPoint(x + 3, filled.top() - 1));
        p->restore();
    }

private:
    const qint64& Scale;
};

QTableWidgetItem* Cell(qint64 minutes, bool bar)
{
    auto* item = new QTableWidgetItem(MinutesText(minutes));
    item->setData(THistory::MinutesRole, minutes);
    item->setData(THistory::BarRole, bar);
    item->setData(Qt::AccessibleTextRole, MinutesText(minutes, true));
    item->setTextAlignment(bar ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Today's minutes against the user's minutes a day.
QTableWidgetItem* AllowanceCell(qint64 minutes, int allowed)
{
    auto* item = Cell(minutes, false);
    item->setText(THistory::tr("%1 of %2 min").arg(minutes).arg(allowed));
    item->setData(Qt::AccessibleTextRole, THistory::tr("%1 of %n minute(s)", nullptr, int(allowed)).arg(minutes));
    return item;
}
}

THistory::THistory(QWidget* owner, const QString& path, const QDate& today, const std::vector<UserLimits>& limits,
                   const QTimeZone& zone, ServerLink* link)
    : QDialog(owner), Limits(limits), Today(today), Zone(zone)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    Local = ReadTurnLog(path, &Damaged);
    Shown = SummariseTurns(Local, today);
    ui.Table->setItemDelegate(new MinuteBars(Shown.BarScale, ui.Table));
    if (link) {
        Mine = link->Computer;
        ui.ComputerChoice->addItem(tr("All computers"), QString());
        ui.ComputerChoice->addItem(Mine, Mine);
        connect(link, &ServerLink::TurnsAnswered, this, &THistory::TakeTurns);
        connect(ui.ComputerChoice, &QComboBox::currentIndexChanged, this, [this] { ShowChosen(); });
        // From the night before the first day, for a turn that ran into it; on to tomorrow, for clocks that differ.
        Asked = link->AskTurns(QDateTime(Shown.First.addDays(-1), QTime(0, 0), zone), QDateTime(today.addDays(2), QTime(0, 0), zone), QString());
        ShowChosen();
    } else {
        ui.ComputerLabel->hide();
        ui.ComputerChoice->hide();
        Fill(Local, limits, zone, !Local.empty(), Damaged);
    }
    connect(ui.CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    CenterOnScreen(this);
    // The frame may turn out taller than was known before the window was drawn.
    WhenFramed(this, [this] {
        if (PrimaryWorkArea().contains(QRect(FramePos(this), OuterSize(this)))) return;
        FitHeight();
        CenterOnScreen(this);
    });
}

QStringList THistory::Computers() const
{
    QStringList names;
    for (int i = 1; i < ui.ComputerChoice->count(); ++i) names << ui.ComputerChoice->itemData(i).toString();
    return names;
}

void THistory::TakeTurns(qint64 request, const std::vector<SharedTurn>& turns, const QStringList& computers)
{
    if (request != Asked) return;
    ServerAnswered = true;
    // The server answers with no computers at all only when it could not be asked.
    Reached = !computers.isEmpty();
    Others.clear();
    for (const SharedTurn& t : turns)
        if (t.Computer != Mine) Others.emplace_back(t.Computer, t.Turn);
    QComboBox* c = ui.ComputerChoice;
    const QString chosen = c->currentData().toString();
    const QSignalBlocker quiet(c);
    while (c->count() > 1) c->removeItem(1);
    QStringList names = computers;
    if (!names.contains(Mine)) names << Mine;
    for (const QString& name : names) c->addItem(name, name);
    c->setCurrentIndex(std::max(0, c->findData(chosen)));
    ShowChosen();
    // Grown with the other computers' users, it may reach past the screen's edge.
    if (isVisible() && !PrimaryWorkArea().contains(QRect(FramePos(this), OuterSize(this)))) CenterOnScreen(this);
}

void THistory::ShowChosen()
{
    const QString chosen = ui.ComputerChoice->currentData().toString();
    std::vector<TurnRecord> records;
    std::map<QString, QStringList> where; // the computers each user had turns on
    const auto take = [&](const QString& computer, const TurnRecord& t) {
        records.push_back(t);
        QStringList& on = where[t.User];
        if (!on.contains(computer)) on << computer;
    };
    if (chosen.isEmpty() || chosen == Mine)
        for (const TurnRecord& t : Local) take(Mine, t);
    if (chosen != Mine)
        for (const auto& [computer, t] : Others)
            if (chosen.isEmpty() || computer == chosen) take(computer, t);
    const QString before = !ServerAnswered ? tr("Asking the server for the turns of the other computers...")
                           : !Reached ? tr("The server cannot be reached: only this computer's turns are shown.")
                                      : QString();
    Shown = SummariseTurns(records, Today);
    // Of the other computers, the server tells only the days shown: of theirs, none may be older.
    const bool anyRecords = chosen == Mine ? !Local.empty() : chosen.isEmpty() ? !Local.empty() || Reached : true;
    Fill(records, Limits, Zone, anyRecords, chosen.isEmpty() || chosen == Mine ? Damaged : 0, before,
         chosen.isEmpty() ? where : std::map<QString, QStringList>{});
}

void THistory::Fill(const std::vector<TurnRecord>& records, const std::vector<UserLimits>& limits, const QTimeZone& zone,
                    bool anyRecords, int damaged, const QString& before, const std::map<QString, QStringList>& where)
{
    const QDate today = Shown.First.addDays(kHistoryDays - 1);
    QTableWidget* t = ui.Table;
    // Day names in the language of the texts, written as that language writes dates.
    const QLocale locale = ProgramLocale();
    t->setColumnCount(kHistoryDays + 2);
    t->setRowCount(int(Shown.Users.size()));
    for (int d = 0; d < kHistoryDays; ++d) {
        const QDate day = Shown.First.addDays(d);
        auto* head = new QTableWidgetItem(locale.toString(day, tr("ddd d MMM", "a day's heading: a QDate format")));
        head->setData(Qt::AccessibleTextRole, locale.toString(day, tr("dddd d MMMM", "a day's heading read aloud: a QDate format")));
        t->setHorizontalHeaderItem(d, head);
        t->setColumnWidth(d, kDayWidth);
    }
    t->setHorizontalHeaderItem(TodayColumn, new QTableWidgetItem(tr("Today")));
    t->setHorizontalHeaderItem(WeekColumn, new QTableWidgetItem(tr("This week")));
    t->setColumnWidth(WeekColumn, kTotalWidth);
    int todayWidth = kTotalWidth; // wider for "120 of 120 min"
    for (int row = 0; row < int(Shown.Users.size()); ++row) {
        const UserWeek& u = Shown.Users[size_t(row)];
        // A long name is cut short in its column; the whole of it is in its tip and read out.
        auto* name = new QTableWidgetItem(u.User);
        name->setToolTip(u.User);
        if (const auto on = where.find(u.User); on != where.end()) {
            const QString tip = tr("%1, on %2").arg(u.User, on->second.join(QStringLiteral(", ")));
            name->setToolTip(tip);
            name->setData(Qt::AccessibleTextRole, tip);
        }
        t->setVerticalHeaderItem(row, name);
        for (int d = 0; d < kHistoryDays; ++d) t->setItem(row, d, Cell(u.Days[size_t(d)], true));
        const UserLimits* l = LimitsOf(limits, u.User);
        t->setItem(row, TodayColumn, l && l->MinutesADay ? AllowanceCell(MinutesOnDay(records, u.User, today, zone), *l->MinutesADay)
                                                         : Cell(u.Today(), false));
        todayWidth = std::max(todayWidth, t->fontMetrics().horizontalAdvance(t->item(row, TodayColumn)->text()) + 16);
        t->setItem(row, WeekColumn, Cell(u.Week(), false));
        t->setRowHeight(row, kRowHeight);
    }
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setColumnWidth(TodayColumn, todayWidth);
    if (t->rowCount()) t->setCurrentCell(0, TodayColumn);

    QString note = !anyRecords ? tr("No turns have been recorded yet.")
                   : Shown.Users.empty() ? tr("No turns in the last seven days.") : QString();
    if (damaged > 0)
        note += QString(note.isEmpty() ? "" : " ")
              + tr("%n damaged line(s) of the record skipped.", nullptr, damaged);
    if (!before.isEmpty()) note = note.isEmpty() ? before : before + " " + note;
    ui.Note->setText(note);
    ui.Note->setVisible(!note.isEmpty());

    // Room for every column, and for up to ten users before the table scrolls. The names take
    // what the days leave, cut short beyond it; on a screen too narrow for the days, the
    // table scrolls sideways instead.
    const int rows = std::clamp(t->rowCount(), 1, 10);
    const int room = PrimaryWorkArea().width() - 40;
    const int days = kHistoryDays * kDayWidth + todayWidth + kTotalWidth + 2 * t->frameWidth()
                   + (t->rowCount() > rows ? t->verticalScrollBar()->sizeHint().width() : 0);
    const int names = std::clamp(room - days, kNameWidth, std::max(kNameWidth, t->verticalHeader()->sizeHint().width()));
    t->verticalHeader()->setMinimumWidth(kNameWidth);
    t->verticalHeader()->setMaximumWidth(names);
    t->verticalHeader()->setTextElideMode(Qt::ElideRight);
    const int across = names + days;
    t->setMinimumWidth(std::min(across, room));
    // Where the columns do not fit, the last keeps its width and the table scrolls to it.
    t->horizontalHeader()->setStretchLastSection(across <= room);
    const int chrome = t->horizontalHeader()->sizeHint().height() + 2 * t->frameWidth()
                     + (across > room ? t->horizontalScrollBar()->sizeHint().height() : 0);
    TableHeight = chrome + rows * kRowHeight;
    LeastTableHeight = chrome + kRowHeight;
    FitHeight();
}

// On a screen too low for them, fewer rows show at once.
void THistory::FitHeight()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ui.Table->setFixedHeight(TableHeight);
    adjustSize();
    const int over = OuterSize(this).height() - PrimaryWorkArea().height();
    if (over > 0) {
        ui.Table->setFixedHeight(std::max(LeastTableHeight, TableHeight - over));
        adjustSize();
    }
    // Its size is the table's: a window manager may not stretch it (one at a doubled scale kept doing so).
    setFixedSize(size());
}
