// How long the History window takes to open on a full record of turns.
#include "info/History.h"
#include "store/TurnLog.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    // Set before QApplication is built, because that is when Qt picks its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.path() + "/turns.csv";
    // A full record: ten users' turns over the last five weeks, names with commas and quotes among them.
    const QDate today = QDate::currentDate();
    QByteArray text = TurnLogHeader();
    for (int i = 0; i < kMaxTurnRecords; ++i) {
        TurnRecord r;
        // The integer division puts 290 turns on each day, counted back from the newest: the last
        // record gets 0 days and the one 290 before it gets -1. Days therefore run oldest first,
        // while the hours cycle from 8 to 19 within them.
        r.Start = QDateTime(today.addDays(-(kMaxTurnRecords - 1 - i) / 290), QTime(8 + i % 12, i % 60), Qt::OffsetFromUTC, 3600);
        r.End = r.Start.addSecs(20 * 60);
        r.Schedule = "Evening";
        r.User = i % 10 == 3 ? QString("Dan, \"the elder\"") : "User " + QString::number(i % 10);
        r.Planned = 20;
        r.Used = 5 + i % 16;
        r.Added = i % 7 == 0 ? 5 : 0;
        r.Ended = i % 3 ? kEndedTimeUp : kEndedNextTurn;
        text += FormatTurnRecord(r);
    }
    QFile file(path);
    // A short write ends the run, since the figures would describe a smaller file. The close below
    // flushes the buffered bytes before the path is read again.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return 1;
    file.close();

    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    // Takes its vector by value, so sorting leaves the caller's order alone. With 7 runs it
    // returns the element at index 3.
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::vector<double> reads, opens;
    size_t users = 0;
    for (int run = 0; run < 7; ++run) {
        const auto t0 = Clock::now();
        // The returned records are a temporary, so freeing them falls inside the timed span too.
        const size_t count = ReadTurnLog(path).size();
        const auto t1 = Clock::now();
        THistory window(nullptr, path, today);
        window.show();
        window.grab(); // laid out and painted once, as on opening
        const auto t2 = Clock::now();
        // Checked after both clocks have stopped, so it costs the figures nothing. A record that
        // was not read back whole gives no result at all.
        if (count != size_t(kMaxTurnRecords)) return 1;
        users = window.Shown.Users.size();
        reads.push_back(ms(t1 - t0));
        opens.push_back(ms(t2 - t1));
    }
    std::printf("History on a record of %d turns (%lld bytes, %zu users this week), median of 7:\n", kMaxTurnRecords,
                static_cast<long long>(text.size()), users);
    std::printf("  read the record     %7.1f ms\n", median(reads));
    std::printf("  open the window     %7.1f ms (read, sum up, lay out, paint; target under 100)\n", median(opens));
    return 0;
}
