/*
 * Shows a fixed-size modal window that is scaled and centred on showing and closed by its button.
 */
#include "info/Awards.h"

#include "platform/ErrorReport.h"
#include "platform/WmHints.h"
#include "store/Common.h"
#include "platform/WorkArea.h"

TAwardsWon::TAwardsWon(QWidget* owner) : ModalForm(owner)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    setFixedSize(size());
    ConnectGuarded(ui.OKButton, &QPushButton::clicked, this, &TAwardsWon::OKButtonClick);
    Guarded(this, [this] { FormCreate(); });
}

void TAwardsWon::FormCreate()
{
    // Asks for a title bar without system menu or close button. Done during construction, as
    // changing the flags hides a visible window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void TAwardsWon::FormShow()
{
    SetTitleOnlyFrame(this);
    ScaleForm(this, int(ScaleFactor * 100), 100);
    CenterIn(this, ScreenArea());
}

void TAwardsWon::OKButtonClick()
{
    close();
}
