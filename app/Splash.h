/*
 * A frameless window that closes itself after three seconds once the user names file exists, and
 * otherwise offers Ok.
 */
#pragma once
#include "platform/Forms.h"
#include "store/Setup.h"
#include "ui_Splash.h"

#include <QTimer>

class TSplashScreen : public ModalForm {
    Q_OBJECT
public:
    TSplashScreen(QWidget* owner, const Setup& files);

    void FormCreate();
    void MyTimerTimer();
    void Button1Click();

    Ui::SplashScreen ui;
    QTimer MyTimer;

private:
    const QString NamesFile;
};
