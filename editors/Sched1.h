#pragma once
#include "platform/Forms.h"
#include "store/Setup.h"
#include "ui_Sched1.h"

// The list of schedules, from which they are added, edited and deleted.
class TAddSchedule : public ModalForm {
    Q_OBJECT
public:
    TAddSchedule(QWidget* owner, const Setup& files);

    void FormShow() override;
    void ExitButtonClick();
    void DeleteButtonClick();
    void LoadList();
    void AddButtonClick();
    void EditButtonClick();
    void DisableEnable();
    void TheListClick();

    Ui::AddSchedule ui;

private:
    const Setup Files;
};
