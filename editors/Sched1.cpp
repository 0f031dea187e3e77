/*
 * Shows the stored schedules by name and starts adding, editing and deletion. A list row's number
 * is also the record number in the schedules file, so the list is reloaded from the file after
 * each operation before a row is selected. Adding and editing run in a modal TAddANewSched, which
 * saves the record itself. A schedule change announced by the server session goes through the same
 * reload, reselection and button update.
 */
#include "editors/Sched1.h"

#include "app/ServerSession.h"
#include "editors/Sched2.h"
#include "platform/Controls.h"
#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"
#include "store/Common.h"
#include "store/SchedFile.h"
#include "platform/WorkArea.h"

TAddSchedule::TAddSchedule(QWidget* owner, const Setup& files) : ModalForm(owner), Files(files)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    SetFixedDialogFrame(this);
    ui.TheList->setItemDelegate(new FixedRowHeight(16, ui.TheList));
    ConnectGuarded(ui.ExitButton, &QPushButton::clicked, this, &TAddSchedule::ExitButtonClick);
    ConnectGuarded(ui.DeleteButton, &QPushButton::clicked, this, &TAddSchedule::DeleteButtonClick);
    ConnectGuarded(ui.AddButton, &QPushButton::clicked, this, &TAddSchedule::AddButtonClick);
    ConnectGuarded(ui.EditButton, &QPushButton::clicked, this, &TAddSchedule::EditButtonClick);
    ConnectGuarded(ui.TheList, &QListWidget::itemSelectionChanged, this, &TAddSchedule::TheListClick);
    if (ServerSession* session = ServerSession::Of(this))
        connect(session, &ServerSession::SharedChanged, this, [this](SharedKind kind) {
            if (kind != SharedKind::Schedules) return;
            const int selected = SelectedRow(ui.TheList);
            LoadList();
            // The reloaded list may be shorter: with row 4 selected and three rows left, row 2 is
            // chosen. With no selection, or an empty list, the result is -1.
            SelectRow(ui.TheList, qMin(selected, ui.TheList->count() - 1));
            DisableEnable();
        });
}

void TAddSchedule::FormShow()
{
    CenterIn(this, ScreenArea());
    LoadList();
    ui.TheList->setFocus();
    SelectRow(ui.TheList, 0);
    DisableEnable();
}

void TAddSchedule::ExitButtonClick()
{
    close();
}

void TAddSchedule::DeleteButtonClick()
{
    const int i = SelectedRow(ui.TheList);
    if (i != -1
        && MessageBox(this, tr("Are you sure you want to delete %1?").arg(ui.TheList->item(i)->text()), tr("Delete"), MB_YESNO)
               == IDYES) {
        // The rows follow the file however the deletion ends, so no row ever stands on another record.
        const auto reload = [&] {
            LoadList();
            SelectRow(ui.TheList, qMin(i, ui.TheList->count() - 1));
        };
        try {
            // The session hears of the deletion only when DeleteARec returns true.
            if (SchedFile::DeleteARec(Files.SchedulesFile(), i))
                if (ServerSession* session = ServerSession::Of(this)) session->Saved(SharedKind::Schedules);
        } catch (...) {
            reload();
            DisableEnable();
            throw;
        }
        reload();
    }
    DisableEnable();
}

void TAddSchedule::LoadList()
{
    LoadListBox(ui.TheList, [this](std::vector<std::string>& names) { SchedFile::LoadList(Files.SchedulesFile(), names); });
}

void TAddSchedule::AddButtonClick()
{
    {
        TAddANewSched editor(this, Files);
        // A negative number marks a schedule with no stored record, so the editor does not replace
        // it when the file changes.
        editor.EditRecNo = -1;
        editor.TheSched = TSchedRec{};
        // The editor's Ok refuses a count below 1, so a new schedule starts with one that passes.
        editor.TheSched.RepeatCount = 1;
        editor.exec();
    }
    const int count = ui.TheList->count();
    const int selected = SelectedRow(ui.TheList);
    LoadList();
    // One row more than before the reload is taken as the new schedule at the end: three rows
    // becoming four selects row 3. Otherwise the earlier row is selected again.
    SelectRow(ui.TheList, ui.TheList->count() > count ? ui.TheList->count() - 1 : selected);
    DisableEnable();
}

void TAddSchedule::EditButtonClick()
{
    const int n = SelectedRow(ui.TheList);
    {
        TAddANewSched editor(this, Files);
        editor.EditRecNo = n;
        // The record must be loaded before exec, as FormShow displays it.
        SchedFile::LoadARec(Files.SchedulesFile(), n, editor.TheSched);
        editor.exec();
    }
    LoadList();
    SelectRow(ui.TheList, n);
    DisableEnable();
}

void TAddSchedule::DisableEnable()
{
    const bool selected = ui.TheList->count() != 0 && SelectedRow(ui.TheList) != -1;
    ui.EditButton->setEnabled(selected);
    ui.DeleteButton->setEnabled(selected);
}

void TAddSchedule::TheListClick()
{
    DisableEnable();
}
