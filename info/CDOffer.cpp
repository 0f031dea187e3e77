/*
 * Shows a modal offer window that its button closes.
 */
#include "info/CDOffer.h"

#include "platform/ErrorReport.h"
#include "store/Common.h"
#include "platform/WorkArea.h"

TCDROMOffer::TCDROMOffer(QWidget* owner) : ModalForm(owner)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    SetFixedDialogFrame(this);
    ConnectGuarded(ui.OKButton, &QPushButton::clicked, this, &TCDROMOffer::OKButtonClick);
}

void TCDROMOffer::FormShow()
{
    // Scaled before centring, because the centred position depends on the final size.
    ScaleForm(this, int(ScaleFactor * 100), 100);
    CenterIn(this, ScreenArea());
}

void TCDROMOffer::OKButtonClick()
{
    close();
}
