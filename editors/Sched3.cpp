/*
 * Lets the user pick one name and a number of minutes. FormShow copies NameList, StartIndex and
 * TheMinutes into the controls, so they must be set before the dialog is shown. Ok checks the
 * minutes and fills TheName; the results count only when Accepted is true.
 */
#include "editors/Sched3.h"

#include "platform/Ansi.h"
#include "platform/Controls.h"
#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"
#include "platform/TypingLimit.h"
#include "store/Common.h"
#include "platform/WorkArea.h"

TAddAName::TAddAName(QWidget* owner) : ModalForm(owner)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    SetFixedDialogFrame(this);
    ui.TheList->setItemDelegate(new FixedRowHeight(16, ui.TheList));
    MinutesLimit = new TypingLimit(ui.Minutes);
    ConnectGuarded(ui.OkButton, &QPushButton::clicked, this, &TAddAName::OkButtonClick);
    ConnectGuarded(ui.CancelButton, &QPushButton::clicked, this, &TAddAName::CancelButtonClick);
    ConnectGuarded(ui.TheList, &QListWidget::itemSelectionChanged, this, &TAddAName::EnableOk);
}

void TAddAName::FormShow()
{
    CenterIn(this, ScreenArea());
    for (const std::string& name : NameList) ui.TheList->addItem(FromAnsi(name));
    ui.TheList->setFocus();
    SelectRow(ui.TheList, StartIndex);
    MinutesLimit->Show(QString::fromStdString(FormatNumSep(1, 0, TheMinutes)));
    // Cleared at each showing, so that closing the dialog by Cancel or its frame reports false.
    Accepted = false;
    // Sets the button's first state even when no selection change was signalled, as with an empty
    // list.
    EnableOk();
}

void TAddAName::OkButtonClick()
{
    // Untouched minutes are kept as given: their text may hold separators the number rule stops at.
    if (!MinutesLimit->Unchanged()) TheMinutes = TextToInt(ToAnsi(ui.Minutes->text()));
    // 1 to 480 pass: 0 gets the first message, 481 the second.
    const QString refusal = TheMinutes < 1     ? tr("Minutes must be greater than zero.")
                            : TheMinutes > 480 ? tr("Minutes must be smaller or equal to 480.")
                                               : QString();
    if (!refusal.isEmpty()) {
        MessageBox(this, refusal, tr("Error"));
        ui.Minutes->setFocus();
        return;
    }
    Accepted = true;
    // first() needs a selected row, which EnableOk ensures by disabling Ok without one.
    TheName = ToAnsi(ui.TheList->selectedItems().first()->text());
    close();
}

void TAddAName::CancelButtonClick()
{
    close();
}

// Without a selected name there is nothing to hand back.
void TAddAName::EnableOk()
{
    ui.OkButton->setEnabled(!ui.TheList->selectedItems().isEmpty());
}
