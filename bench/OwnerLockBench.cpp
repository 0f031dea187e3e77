// The cost of making and checking an owner password hash, and how long the
// window's own thread stands still while the dialog checks one.
#include "app/OwnerLock.h"
#include "app/OwnerPassword.h"
#include "platform/MsgBox.h"
#include "store/Setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Ok in the asking dialog until the answer is in: the time that takes, and
// the longest gap between the ticks of a 1 ms timer meanwhile.
bool AskedOnce(OwnerLock& lock, double& answerMs, double& longestGapMs)
{
    TOwnerPassword dialog(nullptr, lock, TOwnerPassword::Ask);
    dialog.show();
    dialog.ui.Password->setText("correct horse");
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer ticks;
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 t = clock.nsecsElapsed();
        longest = std::max(longest, t - last);
        last = t;
    });
    clock.start();
    ticks.start();
    dialog.ui.OkButton->click();
    // A click that answered at once has stood still all that time.
    longest = std::max(longest, clock.nsecsElapsed() - last);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    if (dialog.isVisible()) loop.exec();
    answerMs = double(clock.nsecsElapsed()) / 1e6;
    longestGapMs = double(longest) / 1e6;
    return dialog.Accepted;
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config; // the settings file the dialog's lock is read from
    const Setup files = Setup::InFolder(config.path());
    QApplication app(argc, argv);
    MsgBoxTesting::AnswerWith(IDOK);

    using Clock = std::chrono::steady_clock;
    std::vector<double> makes, checks;
    std::string hash;
    for (int i = 0; i < 5; ++i) {
        QByteArray password = "correct horse";
        const auto t0 = Clock::now();
        hash = OwnerLock::HashOf(password);
        const auto t1 = Clock::now();
        QByteArray again = "correct horse";
        if (!OwnerLock::Matches(hash, again)) return 1;
        const auto t2 = Clock::now();
        makes.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        checks.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    std::printf("Owner password hash (Argon2id, interactive limits), median of 5:\n");
    std::printf("  make   %7.1f ms (target 50 to 1000)\n", Median(makes));
    std::printf("  check  %7.1f ms (target 50 to 1000)\n", Median(checks));

    OwnerLock lock(files);
    if (!lock.ChangeHash(hash)) return 1;
    std::vector<double> answers, gaps;
    for (int i = 0; i < 5; ++i) {
        double answer = 0, gap = 0;
        if (!AskedOnce(lock, answer, gap)) return 1;
        answers.push_back(answer);
        gaps.push_back(gap);
    }
    std::printf("The asking dialog, checked on a worker thread, median of 5:\n");
    std::printf("  answer %7.1f ms from Ok\n", Median(answers));
    std::printf("  longest stand-still of the window's thread meanwhile %5.1f ms\n", Median(gaps));
    return 0;
}
