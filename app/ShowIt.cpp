#include "app/ShowIt.h"

#include "platform/ErrorReport.h"
#include "store/Common.h"

TShowChange::TShowChange(QWidget* owner) : ModalForm(owner)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    ConnectGuarded(ui.OkButton, &QPushButton::clicked, this, &TShowChange::OkButtonClick);
    Guarded(this, [this] { FormCreate(); });
}

void TShowChange::FormCreate()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
}

int TShowChange::ScalePercent(int screenWidth, int screenHeight, int outerWidth, int outerHeight)
{
    const double rx = double(screenWidth) / outerWidth;
    const double ry = double(screenHeight) / outerHeight;
    const double r = rx >= ry ? ry : rx;
    return int(r * 100);
}

void TShowChange::FormShow()
{
    const QRect outer = frameGeometry();
    ScaleForm(this, ScalePercent(ScreenWidth, ScreenHeight, outer.width(), outer.height()), 100);
    setFixedSize(size());
    move(0, 0);
    setWindowTitle("Rotapass 97");
}

void TShowChange::OkButtonClick()
{
    close();
}
