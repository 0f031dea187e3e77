/*
 * Declares the modal awards window, whose constructor runs FormCreate itself.
 */
#pragma once
#include "platform/Forms.h"
#include "ui_Awards.h"

class TAwardsWon : public ModalForm {
    Q_OBJECT
public:
    explicit TAwardsWon(QWidget* owner);

    void FormCreate();
    void FormShow() override;
    void OKButtonClick();

    Ui::AwardsWon ui;
};
