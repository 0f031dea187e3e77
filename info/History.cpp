#include "info/History.h"

#include "platform/Forms.h"
#include "platform/System.h"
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
const QColor kBarColour(0, 0, 128);

// A day's minutes as text above a bar that is as long, against the longest day shown, as they are.
class MinuteBars : public QStyledItemDelegate {
public:
    MinuteBars(const qint64& most, QObject* parent) : QStyledItemDelegate(parent), Most(most) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cell as the style draws it, its text at the top; the bar below.
        QStyledItemDelegate::paint(p, option, index);
        const qint64 minutes = index.data(THistory::MinutesRole).toLongLong();
        if (!index.data(THistory::BarRole).toBool() || Most <= 0 || minutes <= 0) return;
        const QRect bar = option.rect.adjusted(4, 0, -4, -4);
        QRect filled(bar.left(), bar.bottom() - 9, std::max<int>(2, int(bar.width() * minutes / Most)), 10);
        const bool selected = option.state & QStyle::State_Selected;
        p->fillRect(filled, selected ? option.palette.highlightedText().color() : kBarColour);
    }

private:
    const qint64& Most;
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
}

THistory::THistory(QWidget* owner, const QString& path, const QDate& today) : QDialog(owner)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    const std::vector<TurnRecord> records = ReadTurnLog(path, &Damaged);
    Shown = SummariseTurns(records, today);
    ui.Table->setItemDelegate(new MinuteBars(Shown.Most, ui.Table));
    Fill(!records.empty());
    connect(ui.CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    CenterOnScreen(this);
}

void THistory::Fill(bool anyRecords)
{
    QTableWidget* t = ui.Table;
    const QLocale english(QLocale::English);
    t->setColumnCount(kHistoryDays + 2);
    t->setRowCount(int(Shown.Users.size()));
    for (int d = 0; d < kHistoryDays; ++d) {
        const QDate day = Shown.First.addDays(d);
        auto* head = new QTableWidgetItem(english.toString(day, "ddd d MMM"));
        head->setData(Qt::AccessibleTextRole, english.toString(day, "dddd d MMMM"));
        t->setHorizontalHeaderItem(d, head);
        t->setColumnWidth(d, kDayWidth);
    }
    t->setHorizontalHeaderItem(TodayColumn, new QTableWidgetItem("Today"));
    t->setHorizontalHeaderItem(WeekColumn, new QTableWidgetItem("This week"));
    t->setColumnWidth(TodayColumn, kTotalWidth);
    t->setColumnWidth(WeekColumn, kTotalWidth);
    QStringList users;
    for (int row = 0; row < int(Shown.Users.size()); ++row) {
        const UserWeek& u = Shown.Users[size_t(row)];
        users << u.User;
        for (int d = 0; d < kHistoryDays; ++d) t->setItem(row, d, Cell(u.Days[size_t(d)], true));
        t->setItem(row, TodayColumn, Cell(u.Today(), false));
        t->setItem(row, WeekColumn, Cell(u.Week(), false));
        t->setRowHeight(row, kRowHeight);
    }
    t->setVerticalHeaderLabels(users);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setStretchLastSection(true);
    if (t->rowCount()) t->setCurrentCell(0, TodayColumn);

    QString note = !anyRecords ? QString("No turns have been recorded yet.")
                   : Shown.Users.empty() ? QString("No turns in the last seven days.") : QString();
    if (Damaged > 0)
        note += QString(note.isEmpty() ? "" : " ")
              + (Damaged == 1 ? QString("1 damaged line of the record was skipped.")
                              : QString("%1 damaged lines of the record were skipped.").arg(Damaged));
    ui.Note->setText(note);
    ui.Note->setVisible(!note.isEmpty());

    // Room for every column, and for up to ten users before the table scrolls; on a
    // screen too narrow for all of them, the table scrolls sideways instead.
    t->verticalHeader()->setMinimumWidth(80);
    const int rows = std::clamp(t->rowCount(), 1, 10);
    const int across = std::max(80, t->verticalHeader()->sizeHint().width()) + kHistoryDays * kDayWidth + 2 * kTotalWidth
                     + 2 * t->frameWidth() + (t->rowCount() > rows ? t->verticalScrollBar()->sizeHint().width() : 0);
    const int room = PrimaryWorkArea().width() - 40;
    t->setMinimumWidth(std::min(across, room));
    t->setFixedHeight(t->horizontalHeader()->sizeHint().height() + rows * kRowHeight + 2 * t->frameWidth()
                      + (across > room ? t->horizontalScrollBar()->sizeHint().height() : 0));
    adjustSize();
}
