#pragma once
#include "platform/Forms.h"
#include "ui_Sched3.h"

class TypingLimit;

#include <string>
#include <vector>

// Picks the user and the minutes of one turn.
class TAddAName : public ModalForm {
    Q_OBJECT
public:
    explicit TAddAName(QWidget* owner);

    void FormShow() override;
    void OkButtonClick();
    void CancelButtonClick();

    Ui::AddAName ui;
    bool Accepted = false;
    int TheMinutes = 0;
    int StartIndex = -1;
    std::string TheName;
    std::vector<std::string> NameList; // the opener's names, listed when shown

private:
    void EnableOk();
    TypingLimit* MinutesLimit;
};
