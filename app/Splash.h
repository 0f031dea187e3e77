#pragma once
#include "platform/Forms.h"
#include "ui_Splash.h"

#include <QTimer>

class TSplashScreen : public ModalForm {
    Q_OBJECT
public:
    explicit TSplashScreen(QWidget* owner);

    void FormCreate();
    void MyTimerTimer();
    void Button1Click();

    Ui::SplashScreen ui;
    QTimer MyTimer;
};
