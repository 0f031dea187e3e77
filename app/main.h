#pragma once
#include "store/SchedFile.h"
#include "ui_main.h"

#include <QMainWindow>
#include <QTimer>

class TMainWin : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainWin(QWidget* parent = nullptr);

    void MenuContentsClick();
    void MenuAboutClick();
    void MenuUsersClick();
    void MenuSchedClick();
    void Button1Click();
    void Button2Click();
    void ActSchedClick();
    void FormCreate();
    void FormShow();
    void DoUsers();
    void DoSchedules();
    void MenuExitClick();
    void LoadList();
    void MyListClick();
    void DisableEnable();
    void MenuOtherClick();
    void LoadARec(int RecNo);
    void MyTimerTimer();
    void MenuSoundClick();
    void FormClose();
    void FormActivate();
    void MenuHideClick();

    // The selected row of MyList, which is the record number, or -1.
    int SelectedIndex() const;
    // The turns of ActiveSched that a cycle runs: entries 1 to this.
    int TurnCount() const;
    void PutAway();
    void BringBack();

    Ui::MainWin ui;
    QTimer MyTimer;
    int CurEntry = 0;
    int CurCycle = 0;
    int TickCount = 0;
    TSchedRec ActiveSched{};
    bool FirstActivate = false;
    bool Closed = false;
    bool Centred = false;

signals:
    // The window has closed: the program ends with it, whatever is open or hidden.
    void Finished();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QString UserName(int turn) const;
    void ShowNotice(const QString& line1, const QString& line2);
};
