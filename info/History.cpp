#include "info/History.h"

#include "app/DailyLedger.h"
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
                   const QTimeZone& zone)
    : QDialog(owner)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    const std::vector<TurnRecord> records = ReadTurnLog(path, &Damaged);
    Shown = SummariseTurns(records, today);
    ui.Table->setItemDelegate(new MinuteBars(Shown.BarScale, ui.Table));
    Fill(records, limits, zone);
    connect(ui.CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    CenterOnScreen(this);
    // The frame may turn out taller than was known before the window was drawn.
    WhenFramed(this, [this] {
        if (PrimaryWorkArea().contains(QRect(FramePos(this), OuterSize(this)))) return;
        FitHeight();
        CenterOnScreen(this);
    });
}

void THistory::Fill(const std::vector<TurnRecord>& records, const std::vector<UserLimits>& limits, const QTimeZone& zone)
{
    const bool anyRecords = !records.empty();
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
    if (Damaged > 0)
        note += QString(note.isEmpty() ? "" : " ")
              + tr("%n damaged line(s) of the record skipped.", nullptr, Damaged);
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
