#pragma once
#include "platform/Forms.h"
#include "store/SchedFile.h"
#include "store/Setup.h"
#include "ui_Sched2.h"

class TypingLimit;

#include <string>
#include <vector>

// Composes one schedule: its name, its turns and its repetitions.
class TAddANewSched : public ModalForm {
    Q_OBJECT
public:
    TAddANewSched(QWidget* owner, const Setup& files);

    void FormShow() override;
    void OkButtonClick();
    void CancelButtonClick();
    void DeleteButtonClick();
    bool SaveList();
    void AddButtonClick();
    void LoadNameList();
    void TheListDrawItem(QPainter* painter, const QRect& rect, int row, bool selected) const;
    void DownButtonClick();
    void DisableEnable();
    void UpButtonClick();
    void TheListClick();
    void EditButtonClick();
    void SchedulesReplaced();

    int EditRecNo = -1;
    TSchedRec TheSched{};
    std::vector<std::string> NameList;
    Ui::AddANewSched ui;

private:
    // Rows stand for entries 1..EntryCount and draw themselves from them.
    void Refresh();
    void ShowSchedule();
    std::string OpenedName; // of the stored schedule being edited
    const Setup Files;
    TypingLimit* RepeatLimit;
};
