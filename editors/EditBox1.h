#pragma once
#include "platform/Forms.h"
#include "store/Setup.h"
#include "ui_EditBox1.h"

// The user names editor: edits a copy of the names, stored only on Ok.
class TAddUserNames : public ModalForm {
    Q_OBJECT
public:
    TAddUserNames(QWidget* owner, const Setup& files);

    void FormShow() override;
    void AddButtonClick();
    void DeleteButtonClick();
    void SortButtonClick();
    void OkButtonClick();
    void CancelButtonClick();
    void LoadList();
    bool SaveList(); // false after telling the user why

    Ui::AddUserNames ui;

private:
    const QString NamesFile;
    bool NamesRead = false; // the file was read whole, or there is none
};
