/*
 * Declares the box with the program's version and the way to the product list.
 */
#pragma once
#include "platform/Forms.h"
#include "ui_About.h"

class TAboutBox : public ModalForm {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* owner);

    void FormShow() override;
    void Button1Click();
    void Button2Click();

    Ui::AboutBox ui;
};
