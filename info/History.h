#pragma once
#include "app/TurnHistory.h"
#include "store/UserLimits.h"
#include "ui_History.h"

#include <QDialog>
#include <QTimeZone>

// "History": a bar for each user and each of the last seven days, and each
// user's minutes today and in those seven days, from the record of turns. A user
// with minutes a day has today's against them ("45 of 60 min"), counted as the
// cycle counts them: a turn across midnight on each day for its part.
class THistory : public QDialog {
    Q_OBJECT
public:
    THistory(QWidget* owner, const QString& path, const QDate& today = QDate::currentDate(),
             const std::vector<UserLimits>& limits = {}, const QTimeZone& zone = QTimeZone::systemTimeZone());

    Ui::History ui;
    TurnHistory Shown;
    int Damaged = 0; // lines of the record that were skipped

    // Where a cell keeps its minutes, and whether it shows them as a bar.
    static constexpr int MinutesRole = Qt::UserRole;
    static constexpr int BarRole = Qt::UserRole + 1;
    static constexpr int TodayColumn = kHistoryDays, WeekColumn = kHistoryDays + 1;

private:
    void Fill(const std::vector<TurnRecord>& records, const std::vector<UserLimits>& limits, const QTimeZone& zone);
    void FitHeight();
    int TableHeight = 0, LeastTableHeight = 0;
};
