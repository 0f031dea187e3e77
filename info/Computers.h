#pragma once
#include "app/ServerLink.h"
#include "ui_Computers.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

// "Computers": every computer of the shared server with its cycle, as the
// server last told, the time left counting down in between; and the owner's
// commands for the selected one. Watches the server only while it is shown.
class TComputers : public QDialog {
    Q_OBJECT
public:
    enum Column { NameColumn, ScheduleColumn, UserColumn, TimeLeftColumn, StateColumn, Columns };
    enum class State { Running, Paused, Idle, Offline };

    TComputers(QWidget* owner, ServerLink& link);
    ~TComputers() override;

    Ui::Computers ui;
    // Milliseconds of a steady clock, for the count-down; the tests set their own.
    std::function<qint64()> SteadyMs;

    static State StateOf(const ComputerRow& row); // a turn-over notice counts as running
    static QString StateText(State state);
    static QString TimeLeftText(qint64 seconds, bool longForm = false); // "7 min"; "7 minutes left"

    const std::vector<ComputerRow>& Shown() const { return Rows; }
    int SelectedRow() const;
    void Tick(); // the count-down's second

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Take(const std::vector<ComputerRow>& rows);
    void ShowRow(int row);
    qint64 SecondsLeft(const ComputerRow& row) const;
    void UpdateButtons();
    void Command(const QString& command, int minutes = 0);
    void Answered(qint64 request, bool done, const QString& answer);
    void SetStatus(const QString& text, bool announce);
    void Watch(bool on);

    QPointer<ServerLink> Link;
    std::vector<ComputerRow> Rows;
    qint64 TakenMs = 0; // when Rows came
    std::map<qint64, QString> Pending; // the computers of the commands that wait, by request
    QPushButton* FocusFrom = nullptr; // the focus went to the table from it while its command waited
    QTimer Second;
    bool Watching = false;
    bool Filling = false;
    bool Told = false; // the status line holds a command's answer
};
