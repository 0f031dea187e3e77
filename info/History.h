#pragma once
#include "app/TurnHistory.h"
#include "store/UserLimits.h"
#include "ui_History.h"

#include <QDialog>
#include <QTimeZone>
#include <map>

class ServerLink;
struct SharedTurn;

// "History": a bar for each user and each of the last seven days, and each
// user's minutes today and in those seven days, from the record of turns. A user
// with minutes a day has today's against them ("45 of 60 min"), counted as the
// cycle counts them: a turn across midnight on each day for its part.
// With a link to a shared server, of the computer chosen, or of all of them
// together: this computer's turns from its own record, the others' from the server.
class THistory : public QDialog {
    Q_OBJECT
public:
    THistory(QWidget* owner, const QString& path, const QDate& today = QDate::currentDate(),
             const std::vector<UserLimits>& limits = {}, const QTimeZone& zone = QTimeZone::systemTimeZone(),
             ServerLink* link = nullptr);

    Ui::History ui;
    TurnHistory Shown;
    int Damaged = 0; // lines of the record that were skipped

    // Where a cell keeps its minutes, and whether it shows them as a bar.
    static constexpr int MinutesRole = Qt::UserRole;
    static constexpr int BarRole = Qt::UserRole + 1;
    static constexpr int TodayColumn = kHistoryDays, WeekColumn = kHistoryDays + 1;

    // The computers the server knows, after "All computers"; and whether it answered.
    QStringList Computers() const;
    bool Answered() const { return ServerAnswered; }

private:
    void Fill(const std::vector<TurnRecord>& records, const std::vector<UserLimits>& limits, const QTimeZone& zone,
              bool anyRecords, int damaged, const QString& before = {}, const std::map<QString, QStringList>& where = {});
    void FitHeight();
    void TakeTurns(qint64 request, const std::vector<SharedTurn>& turns, const QStringList& computers);
    void ShowChosen();
    int TableHeight = 0, LeastTableHeight = 0;

    QString Mine; // this computer's name on the server
    qint64 Asked = 0;
    bool ServerAnswered = false, Reached = false;
    std::vector<TurnRecord> Local;
    std::vector<std::pair<QString, TurnRecord>> Others; // the other computers' turns, by computer
    std::vector<UserLimits> Limits;
    QDate Today;
    QTimeZone Zone;
};
