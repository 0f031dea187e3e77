// A turn notice on its own, as the program shows it, for a test that types at it
// from outside. Prints "ready" once the notice has the focus and knows when it came
// on screen, "grace over" when its grace period has passed, "key <time>" for each
// key press that reaches Ok, and "answered" when Ok is taken; then ends. With --cover the
// screens are covered as at a turn's end, and it says "held" once the input is the notice's.
#include "app/ScreenCover.h"
#include "app/ShowIt.h"
#include "platform/FirstExposure.h"
#include "platform/WorkArea.h"

#include "ProbeOutput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace {

struct KeyLog : QObject {
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) Say("key " + QByteArray::number(static_cast<QKeyEvent*>(e)->timestamp()));
        return false;
    }
};
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QRect area = PrimaryWorkArea();
    ScreenLeft = area.left();
    ScreenTop = area.top();
    ScreenWidth = area.width();
    ScreenHeight = area.height();
    TShowChange notice(nullptr);
    notice.ui.Line1->setText("Time is up for Anna.");
    notice.ui.Line2->setText("It is now the turn for Ben.");
    ScreenCover* cover = app.arguments().contains("--cover") ? new ScreenCover(&notice) : nullptr;
    KeyLog log;
    notice.ui.OkButton->installEventFilter(&log);
    QObject::connect(notice.ui.OkButton, &QPushButton::clicked, [] { Say("answered"); });
    QTimer poll;
    bool ready = false, over = false, held = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!ready && notice.Exposure->Stamped() && notice.ui.OkButton->hasFocus()) {
            ready = true;
            Say("ready");
        }
        if (cover && !held && cover->Holding()) {
            held = true;
            Say("held");
        }
        if (ready && !over && !notice.InGracePeriod()) {
            over = true;
            Say("grace over");
        }
    });
    poll.start(10);
    notice.exec();
    return 0;
}
