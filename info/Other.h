#pragma once
#include "platform/Forms.h"
#include "ui_Other.h"

#include <span>
#include <string_view>

struct TProductRec {
    std::string_view Name;        // up to 30 characters
    std::string_view System;      // up to 3
    std::string_view Description; // up to 50
    std::string_view OnlineFile;  // up to 12: the archive on the online service and FTP site
    std::string_view BbsPattern;  // up to 12: the archive on other bulletin boards
};

std::span<const TProductRec> OwnProducts();         // 26 records
std::span<const TProductRec> RepresentedProducts(); // 15 records

class TOtherProducts : public ModalForm {
    Q_OBJECT
public:
    explicit TOtherProducts(QWidget* owner);

    void FormShow() override;
    void ExitButtonClick();
    void Button1Click();
    void CDRomButtonClick();

    Ui::OtherProducts ui;

private:
    void FitPanels(int m);
    void Fit();
};
