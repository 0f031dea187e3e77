/*
 * Declares the modal offer window opened from the product list.
 */
#pragma once
#include "platform/Forms.h"
#include "ui_CDOffer.h"

class TCDROMOffer : public ModalForm {
    Q_OBJECT
public:
    explicit TCDROMOffer(QWidget* owner);

    void FormShow() override;
    void OKButtonClick();

    Ui::CDROMOffer ui;
};
