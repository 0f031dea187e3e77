#include "app/Splash.h"

#include "platform/ErrorReport.h"
#include "platform/Timer.h"
#include "platform/WorkArea.h"
#include "store/Common.h"

#include <QFileInfo>

TSplashScreen::TSplashScreen(QWidget* owner, const Setup& files) : ModalForm(owner), NamesFile(files.UserNamesFile())
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    MyTimer.setInterval(3000);
    ConnectGuarded(&MyTimer, &QTimer::timeout, this, &TSplashScreen::MyTimerTimer);
    ConnectGuarded(ui.OkButton, &QPushButton::clicked, this, &TSplashScreen::Button1Click);
    Guarded(this, [this] { FormCreate(); });
    // On a screen smaller than the design (a large scale), all of it shows, its Ok too.
    ScaleDesignToFit(this, PrimaryWorkArea());
    // Its picture and controls stand where the design puts them: a window manager may not stretch it.
    setFixedSize(size());
    CenterOnScreen(this);
}

void TSplashScreen::FormCreate()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // User names stored once mean this is not the first run.
    if (QFileInfo(NamesFile).isFile()) {
        SetTimerEnabled(MyTimer, true);
    } else {
        ui.OkButton->setVisible(true);
        ui.OkButton->setEnabled(true);
    }
}

void TSplashScreen::MyTimerTimer()
{
    close();
}

void TSplashScreen::Button1Click()
{
    close();
}
