/*
 * Edits one schedule: its name, its repeat count and an ordered list of at most 100 turns, each a
 * user with a number of minutes. The caller sets EditRecNo and TheSched before the window is
 * shown. The turn buttons change TheSched in memory and call Refresh, which matches the number of
 * list rows to it, while the visible text is painted straight from the record. The name and count
 * fields enter the record only on Ok, which then saves it. When the session reports changed
 * schedules, the stored record replaces the edits.
 */
#include "editors/Sched2.h"

#include "app/ServerSession.h"
#include "editors/Sched3.h"
#include "platform/Ansi.h"
#include "platform/AnsiValidator.h"
#include "platform/Controls.h"
#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"
#include "platform/TypingLimit.h"
#include "store/Common.h"
#include "store/UserFile.h"
#include "platform/WorkArea.h"
#include "editors/SchedSave.h"

#include <QPainter>
#include <algorithm>

namespace {
// DeleteButtonClick uses this as the end of TheSched.Entries, so it must not exceed the length of
// that array.
constexpr int kMaxTurns = 100;

// Draws each row of the turn list through the editor.
class TurnRows : public QStyledItemDelegate {
public:
    TurnRows(const TAddANewSched* editor, QObject* parent) : QStyledItemDelegate(parent), editor(editor) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        editor->TheListDrawItem(painter, option.rect, index.row(), option.state & QStyle::State_Selected);
    }
    // The items hold no display text to measure, so the row height is fixed.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, 16}; }

private:
    // Not owned: this is the window whose list uses the delegate.
    const TAddANewSched* editor;
};

QString MinutesText(const TSchedEntry& entry)
{
    return TAddANewSched::tr("%1 minutes").arg(QString::fromStdString(FormatNumSep(1, 0, entry.TurnMinutes)));
}
}

TAddANewSched::TAddANewSched(QWidget* owner, const Setup& files) : ModalForm(owner), Files(files)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    SetFixedDialogFrame(this);
    ui.TheList->setItemDelegate(new TurnRows(this, ui.TheList));
    ui.AddInfo->setValidator(new AnsiValidator(ui.AddInfo));
    RepeatLimit = new TypingLimit(ui.RepeatSched);
    ConnectGuarded(ui.OkButton, &QPushButton::clicked, this, &TAddANewSched::OkButtonClick);
    ConnectGuarded(ui.CancelButton, &QPushButton::clicked, this, &TAddANewSched::CancelButtonClick);
    ConnectGuarded(ui.DeleteButton, &QPushButton::clicked, this, &TAddANewSched::DeleteButtonClick);
    ConnectGuarded(ui.AddButton, &QPushButton::clicked, this, &TAddANewSched::AddButtonClick);
    ConnectGuarded(ui.EditButton, &QPushButton::clicked, this, &TAddANewSched::EditButtonClick);
    ConnectGuarded(ui.UpButton, &QPushButton::clicked, this, &TAddANewSched::UpButtonClick);
    ConnectGuarded(ui.DownButton, &QPushButton::clicked, this, &TAddANewSched::DownButtonClick);
    ConnectGuarded(ui.TheList, &QListWidget::itemSelectionChanged, this, &TAddANewSched::TheListClick);
    if (ServerSession* session = ServerSession::Of(this))
        connect(session, &ServerSession::SharedChanged, this, [this](SharedKind kind) {
            // Only the names offered for a turn change here. Turns already entered keep their
            // user, even one no longer in the file.
            if (kind == SharedKind::Names) LoadNameList();
            if (kind == SharedKind::Schedules) SchedulesReplaced();
        });
}

void TAddANewSched::FormShow()
{
    CenterIn(this, ScreenArea());
    // Kept apart from the name field, which the user may change, so that SchedulesReplaced can
    // still find the record in the file. It stays empty for a new schedule.
    OpenedName = EditRecNo >= 0 ? TheSched.SchedName.Str() : std::string();
    ShowSchedule();
    LoadNameList();
    DisableEnable();
    if (NameList.empty())
        MessageBox(this,
                   tr("No users have been entered yet.  You will not be able to create a schedule.  Please go back to "
                      "the Main Window and click on \"Users\" to add some users first."),
                   tr("Warning"));
}

// The schedule as stored now, found by the name it had when the editor opened; one deleted meanwhile is saved anew.
void TAddANewSched::SchedulesReplaced()
{
    // A new schedule has no stored record to follow, so its edits stay.
    if (EditRecNo < 0) return;
    std::vector<std::string> names;
    SchedFile::LoadList(Files.SchedulesFile(), names);
    const auto found = std::find(names.begin(), names.end(), OpenedName);
    if (found == names.end()) {
        EditRecNo = -1;
        return;
    }
    // The record number may have shifted: a schedule opened as record 4 is record 3 once an
    // earlier one is deleted. Saving with the old number would address another record.
    EditRecNo = int(found - names.begin());
    SchedFile::LoadARec(Files.SchedulesFile(), EditRecNo, TheSched);
    ShowSchedule();
    DisableEnable();
}

void TAddANewSched::ShowSchedule()
{
    // A damaged record is shown, and saved, as at most 100 turns and names cut to their fields.
    // Packed fields are read by value: a reference to one may be misaligned.
    TheSched.EntryCount = uint16_t(std::min(int(TheSched.EntryCount), kMaxTurns));
    TheSched.SchedName.Length = uint8_t(std::min(int(TheSched.SchedName.Length), 100));
    // This covers the entries beyond EntryCount as well, not just the turns in use.
    for (TSchedEntry& entry : TheSched.Entries) entry.UserName.Length = uint8_t(std::min(int(entry.UserName.Length), 25));

    ui.AddInfo->setText(FromAnsi(TheSched.SchedName.Str()));
    // Shown through RepeatLimit, so that Ok can tell a typed count from this formatted one.
    RepeatLimit->Show(QString::fromStdString(FormatNumSep(1, 0, TheSched.RepeatCount)));
    Refresh();
    ui.TheList->setFocus();
    SelectRow(ui.TheList, 0);
}

void TAddANewSched::OkButtonClick()
{
    // Trimming comes first, so a name made only of blanks is refused as empty.
    const std::string name = TrimBlanks(ToAnsi(ui.AddInfo->text()));
    if (name.empty()) {
        MessageBox(this, tr("No name given to the schedule.  Please correct."), tr("Error"));
        ui.AddInfo->setFocus();
        return;
    }
    // An untouched count is kept as stored: its text may hold separators the number rule stops at.
    const int repeat = RepeatLimit->Unchanged() ? TheSched.RepeatCount : TextToInt(ToAnsi(ui.RepeatSched->text()));
    if (repeat < 1) {
        MessageBox(this, tr("Repetitions must be greater than zero."), tr("Error"));
        ui.RepeatSched->setFocus();
        return;
    }
    // Both checks come before the first write, so a refused Ok leaves the record's name and count
    // as they were.
    TheSched.SchedName.Assign(name);
    TheSched.RepeatCount = uint16_t(repeat);
    // After a failed save the edits stay, so that Ok can be tried again.
    if (SaveList()) close();
}

void TAddANewSched::CancelButtonClick()
{
    close();
}

void TAddANewSched::DeleteButtonClick()
{
    const int i = SelectedRow(ui.TheList);
    if (i != -1) {
        // Closes the gap by moving the later entries down one place: for row 2, entries 3 to 99
        // move to 2 to 98, and the last entry is then cleared. The ranges overlap, which std::copy
        // permits because the destination starts before the source.
        std::copy(TheSched.Entries + i + 1, TheSched.Entries + kMaxTurns, TheSched.Entries + i);
        TheSched.Entries[kMaxTurns - 1].UserName.Length = 0;
        TheSched.Entries[kMaxTurns - 1].TurnMinutes = 0;
        --TheSched.EntryCount;
        Refresh();
        // EntryCount is already lowered here. Deleting row 1 of four selects the turn that moved
        // into its place, deleting row 3 selects row 2, and deleting the only turn gives -1.
        SelectRow(ui.TheList, i < TheSched.EntryCount ? i : i - 1);
    }
    DisableEnable();
}

bool TAddANewSched::SaveList()
{
    return SchedFile::SaveList(this, Files.SchedulesFile(), TheSched, EditRecNo);
}

void TAddANewSched::AddButtonClick()
{
    if (TheSched.EntryCount < kMaxTurns) {
        TAddAName picker(this);
        picker.NameList = NameList;
        // With no names there is nothing to preselect, hence -1.
        picker.StartIndex = NameList.empty() ? -1 : 0;
        picker.TheMinutes = 10;
        picker.exec();
        if (picker.Accepted) {
            // Takes the first unused entry and counts it in one step: with three turns, Entries[3]
            // is filled and EntryCount becomes 4. Refresh needs the new count to add the row.
            TSchedEntry& entry = TheSched.Entries[TheSched.EntryCount++];
            entry.UserName.Assign(picker.TheName);
            entry.TurnMinutes = uint16_t(picker.TheMinutes);
            Refresh();
            SelectRow(ui.TheList, TheSched.EntryCount - 1);
        }
    }
    DisableEnable();
}

void TAddANewSched::LoadNameList()
{
    // Emptied first, so that names from an earlier load cannot linger.
    NameList.clear();
    UserFile::LoadNames(Files.UserNamesFile(), NameList);
}

void TAddANewSched::TheListDrawItem(QPainter* painter, const QRect& rect, int row, bool selected) const
{
    const QPalette& colours = ui.TheList->palette();
    painter->fillRect(rect, selected ? colours.highlight() : colours.base());
    painter->setPen(selected ? colours.highlightedText().color() : colours.text().color());
    painter->setFont(ui.TheList->font());
    // The row number is the index into Entries, which holds because Refresh keeps one row for each
    // turn.
    const TSchedEntry& entry = TheSched.Entries[row];
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter->drawText(rect.adjusted(2, 0, 0, 0), flags, FromAnsi(entry.UserName.Str()));
    // The minutes start at the middle of the row, at 150 in a row 300 pixels wide.
    painter->drawText(rect.adjusted(rect.width() / 2, 0, 0, 0), flags, MinutesText(entry));
}

void TAddANewSched::DownButtonClick()
{
    const int i = SelectedRow(ui.TheList);
    if (i == -1 || i == TheSched.EntryCount - 1) return;
    std::swap(TheSched.Entries[i], TheSched.Entries[i + 1]);
    Refresh();
    // The selection follows the moved turn, so repeated clicks carry it further down.
    SelectRow(ui.TheList, i + 1);
}

void TAddANewSched::DisableEnable()
{
    const bool selected = ui.TheList->count() != 0 && SelectedRow(ui.TheList) != -1;
    // Up and Down stay enabled on the first and last rows too; their handlers simply return there.
    for (QPushButton* b : {ui.EditButton, ui.DeleteButton, ui.UpButton, ui.DownButton}) b->setEnabled(selected);
    ui.AddButton->setEnabled(TheSched.EntryCount < kMaxTurns);
}

void TAddANewSched::UpButtonClick()
{
    const int i = SelectedRow(ui.TheList);
    // Covers both no selection, which is -1, and the top row, which cannot move higher.
    if (i <= 0) return;
    std::swap(TheSched.Entries[i - 1], TheSched.Entries[i]);
    Refresh();
    SelectRow(ui.TheList, i - 1);
}

void TAddANewSched::TheListClick()
{
    DisableEnable();
}

void TAddANewSched::EditButtonClick()
{
    const int i = SelectedRow(ui.TheList);
    if (i == -1) return;
    TSchedEntry& entry = TheSched.Entries[i];
    TAddAName picker(this);
    picker.NameList = NameList;
    const auto found = std::find(NameList.begin(), NameList.end(), entry.UserName.Str());
    // The turn's user may no longer be among the names. The picker then starts at the first name,
    // and the stored one is replaced only if the picker is accepted.
    picker.StartIndex = found == NameList.end() ? 0 : int(found - NameList.begin());
    picker.TheMinutes = entry.TurnMinutes;
    picker.exec();
    if (picker.Accepted) {
        entry.UserName.Assign(picker.TheName);
        entry.TurnMinutes = uint16_t(picker.TheMinutes);
        Refresh();
    }
    DisableEnable();
}

// Rows are added or removed only at the end and never rebuilt, so a remaining row keeps its
// selection. EditButtonClick relies on this, as it selects no row afterwards.
void TAddANewSched::Refresh()
{
    while (ui.TheList->count() > TheSched.EntryCount) delete ui.TheList->takeItem(ui.TheList->count() - 1);
    while (ui.TheList->count() < TheSched.EntryCount) ui.TheList->addItem(QString());
    for (int row = 0; row < TheSched.EntryCount; ++row) {
        const TSchedEntry& entry = TheSched.Entries[row];
        // The delegate paints the text and the items themselves are empty, so a screen reader gets
        // the user and minutes from here.
        ui.TheList->item(row)->setData(Qt::AccessibleTextRole, FromAnsi(entry.UserName.Str()) + ", " + MinutesText(entry));
    }
    // The painted text comes from TheSched rather than the items, so a repaint is requested even
    // when the row count is unchanged, as after a swap.
    ui.TheList->viewport()->update();
}
