/*
 * Edits the list of user names in a dialog: the rows of the list box are the working copy, and
 * adding, deleting and sorting change only them. The names file is read when the form is shown and
 * again when the session reports changed names, and it is written only on Ok. A flag set by the
 * last read ties the two ends together: saving is refused unless that read succeeded. Cancel
 * closes without writing, so the file keeps what it held.
 */
#include "editors/EditBox1.h"

#include "app/ServerSession.h"
#include "platform/Ansi.h"
#include "platform/AnsiValidator.h"
#include "platform/Controls.h"
#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"
#include "store/Common.h"
#include "store/UserFile.h"
#include "platform/WorkArea.h"

#include <QCollator>
#include <QScrollBar>
#include <algorithm>

TAddUserNames::TAddUserNames(QWidget* owner, const Setup& files) : ModalForm(owner), NamesFile(files.UserNamesFile())
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    SetFixedDialogFrame(this);
    ui.TheList->setItemDelegate(new FixedRowHeight(16, ui.TheList));
    ui.AddInfo->setValidator(new AnsiValidator(ui.AddInfo));
    ConnectGuarded(ui.AddButton, &QPushButton::clicked, this, &TAddUserNames::AddButtonClick);
    ConnectGuarded(ui.DeleteButton, &QPushButton::clicked, this, &TAddUserNames::DeleteButtonClick);
    ConnectGuarded(ui.SortButton, &QPushButton::clicked, this, &TAddUserNames::SortButtonClick);
    ConnectGuarded(ui.OkButton, &QPushButton::clicked, this, &TAddUserNames::OkButtonClick);
    ConnectGuarded(ui.CancelButton, &QPushButton::clicked, this, &TAddUserNames::CancelButtonClick);
    // Names saved on another computer replace the ones shown here.
    if (ServerSession* session = ServerSession::Of(this))
        connect(session, &ServerSession::SharedChanged, this, [this](SharedKind kind) {
            if (kind != SharedKind::Names) return;
            // The row number is taken before the reload and cut to the new length: row 6 of a list
            // that now has 4 names becomes row 3.
            const int selected = SelectedRow(ui.TheList);
            LoadList();
            SelectRow(ui.TheList, qMin(selected, ui.TheList->count() - 1));
        });
}

void TAddUserNames::FormShow()
{
    CenterIn(this, ScreenArea());
    LoadList();
    ui.TheList->setFocus();
    SelectRow(ui.TheList, 0);
}

void TAddUserNames::AddButtonClick()
{
    // Blanks are trimmed before the test, so an entry of spaces alone adds no row; the box is
    // emptied either way. Duplicates are not checked for.
    const std::string name = TrimBlanks(ToAnsi(ui.AddInfo->text()));
    if (!name.empty()) ui.TheList->addItem(FromAnsi(name));
    ui.AddInfo->clear();
    ui.AddInfo->setFocus();
}

void TAddUserNames::DeleteButtonClick()
{
    const int index = SelectedRow(ui.TheList);
    if (index == -1) return;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete ui.TheList->takeItem(index);
    // The next name moves up into the selection. Deleting row 4 of 5 leaves 4 rows, so row 3 is
    // selected; deleting the only row gives -1.
    SelectRow(ui.TheList, qMin(index, ui.TheList->count() - 1));
}

void TAddUserNames::SortButtonClick()
{
    if (MessageBox(this, tr("Are you sure you want to sort the names?  Sorting cannot be undone."), tr("Confirm"), MB_YESNO)
        != IDYES)
        return;
    const int selected = SelectedRow(ui.TheList);
    const int top = ui.TheList->verticalScrollBar()->value();
    QStringList names;
    for (int i = 0; i < ui.TheList->count(); ++i) names << ui.TheList->item(i)->text();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that differ only in case compare equal, and the stable sort keeps them in their
    // earlier order.
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    ui.TheList->clear();
    ui.TheList->addItems(names);
    // Selection and scrolling return to the same positions, not to the same names.
    SelectRow(ui.TheList, selected);
    ui.TheList->verticalScrollBar()->setValue(top);
}

void TAddUserNames::OkButtonClick()
{
    // After a failed save the dialog stays open with its rows intact.
    if (SaveList()) close();
}

void TAddUserNames::CancelButtonClick()
{
    close();
}

void TAddUserNames::LoadList()
{
    // Cleared first, so that a load that never reaches its result leaves saving barred.
    NamesRead = false;
    LoadListBox(ui.TheList, [this](std::vector<std::string>& names) { NamesRead = UserFile::LoadNames(NamesFile, names); });
}

bool TAddUserNames::SaveList()
{
    // Saving would replace names that were never shown.
    if (!NamesRead) {
        MessageBox(this, tr("Unable to save the user names in %1: the names it holds could not be read.").arg(NamesFile),
                   tr("File Error"));
        return false;
    }
    std::vector<std::string> names;
    for (int i = 0; i < ui.TheList->count(); ++i) names.push_back(ToAnsi(ui.TheList->item(i)->text()));
    const int failure = UserFile::SaveNames(NamesFile, names);
    if (failure == 0) {
        // The session hears of the names only once they are in the file.
        if (ServerSession* session = ServerSession::Of(this)) session->Saved(SharedKind::Names);
        return true;
    }
    MessageBox(this, tr("Unable to save the user names in %1: %2.").arg(NamesFile, IoErrorText(failure)), tr("File Error"));
    return false;
}
