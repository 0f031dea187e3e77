#pragma once
#include "platform/Forms.h"
#include "ui_ShowIt.h"

// The red turn notice that stays on top of all windows.
class TShowChange : public ModalForm {
    Q_OBJECT
public:
    explicit TShowChange(QWidget* owner);

    void FormShow() override;
    void OkButtonClick();
    void FormCreate();

    // The percentage by which a window of the given outer size grows to
    // meet the screen's edge in its tighter dimension.
    static int ScalePercent(int screenWidth, int screenHeight, int outerWidth, int outerHeight);

    Ui::ShowChange ui;
};
