#pragma once
#include "platform/Forms.h"
#include "ui_ShowIt.h"

#include <chrono>

// The red turn notice that stays on top of all windows.
class TShowChange : public ModalForm {
    Q_OBJECT
public:
    explicit TShowChange(QWidget* owner);

    void FormShow() override;
    void OkButtonClick();
    void FormCreate();

    // The percentage by which a window of the given outer size grows to
    // meet the screen's edge in its tighter dimension.
    static int ScalePercent(int screenWidth, int screenHeight, int outerWidth, int outerHeight);

    // Keys and clicks that reach Ok this soon after the notice appeared were
    // meant for another window, and are ignored.
    static constexpr std::chrono::milliseconds GracePeriod{1500};
    bool InGracePeriod() const;

    Ui::ShowChange ui;
    std::chrono::steady_clock::time_point ShownAt;
    // Set while the program is put away, which takes its open notices along.
    bool MayMinimize = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // A window manager may still move or size the window as it maps it; it is put back, a few times at most.
    void KeepFitted();
    QSize Fitted;
    int Corrections = 0;
};
