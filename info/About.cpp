/*
 * Shows the program's name, version and word size, placed anew in the screen area at each showing,
 * and opens the dialog of other products.
 */
#include "info/About.h"

#include "info/Other.h"
#include "platform/ErrorReport.h"
#include "platform/WindowFrame.h"
#include "store/Common.h"
#include "platform/WorkArea.h"

#include <QSysInfo>

TAboutBox::TAboutBox(QWidget* owner) : ModalForm(owner)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    SetFixedDialogFrame(this);
    ConnectGuarded(ui.Button1, &QPushButton::clicked, this, &TAboutBox::Button1Click);
    ConnectGuarded(ui.Button2, &QPushButton::clicked, this, &TAboutBox::Button2Click);
}

void TAboutBox::FormShow()
{
    MoveFrameTo(this, CenteredFramePos(this, ScreenArea()));
    ui.CopyYear->setText(tr("Copyright \u00a9 2026"));
    ui.ProductName->setText("Rotapass 97");
    // The word size this build was made for.
    ui.Version->setText(tr("Version %1 (%2 bit)").arg(ROTAPASS_VERSION).arg(QSysInfo::WordSize));
}

void TAboutBox::Button1Click()
{
    close();
}

void TAboutBox::Button2Click()
{
    // exec returns only after the inner dialog has closed, so it can live on the stack.
    TOtherProducts products(this);
    products.exec();
}
