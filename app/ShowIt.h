#pragma once
#include "platform/Forms.h"
#include "ui_ShowIt.h"

#include <memory>

class FirstExposure;
class QInputEvent;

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
    static int ScalePercent(double screenWidth, double screenHeight, double outerWidth, double outerHeight);
    // The same for the design in its frame. A side of the frame below zero, which no window
    // manager draws but a stale reading can give, counts as none: a frame never adds room.
    static int FitPercent(const QSizeF& screen, const QSizeF& design, const QMarginsF& frame);

    // Keys and clicks made this soon after the notice first came on screen were
    // meant for another window, and are ignored; so is input before that.
    static constexpr qint64 GracePeriodMs = 1500;
    bool InGracePeriod() const;
    bool InGracePeriod(const QInputEvent* e) const;

    Ui::ShowChange ui;
    FirstExposure* Exposure = nullptr;
    // Set while the program is put away, which takes its open notices along.
    bool MayMinimize = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Scales the design to fill the screen from its corner, by the frame as now known.
    void Fit();
    // A window manager may still move or size the window as it maps it; it is put back, a few times at most.
    void KeepFitted();
    std::unique_ptr<FormDesign> Design;
    QSize Fitted;
    int Percent = 0;
    int Corrections = 0;
};
