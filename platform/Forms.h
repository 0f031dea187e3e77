#pragma once
#include <QDialog>

class QLabel;

// Form designs give font heights in pixels as the dynamic property
// "pixelSize" (Designer's font property knows only points). Applies them,
// scaled by m / d.
void ApplyPixelFonts(QWidget* form, int m = 1, int d = 1);

// A one-line label whose text is wider than the label (a longer translation) takes a smaller
// font, down to a least pixel size.
void ShrinkFontToFit(QLabel* label, int leastPixelSize);

// Scales the client size, every control's position and size, and the font
// heights by m / d, keeping the window's position.
void ScaleForm(QWidget* form, int m, int d);

// A form's design: its size and every control's geometry and font height, so
// that it can be scaled more than once, each time from the design.
class FormDesign {
public:
    explicit FormDesign(QWidget* form);
    void ScaleTo(int m, int d) const;
    int Width() const { return size.width(); }
    int Height() const { return size.height(); }

private:
    QWidget* form;
    QSize size;
    QList<QPair<QWidget*, QRect>> controls;
};

// A form laid out by its design (no layout) and larger than the area, frame included, is
// scaled down to fit it, controls and fonts alike.
void ScaleDesignToFit(QWidget* form, const QRect& area);

// Centres a window, frame included, in the primary monitor's work area.
void CenterOnScreen(QWidget* window);

// Left = (width - outer width) div 2, Top likewise, from the area's corner: where the
// window's frame goes. A window larger than the area goes to its left or top edge, so
// that its title bar and menus stay on screen.
QPoint CenteredFramePos(QWidget* window, const QRect& area);
// Centres the window in the area; one with a layout that is larger than the area first
// shrinks as far as its least size lets it.
void CenterIn(QWidget* window, const QRect& area);

// A dialog form: its FormShow runs each time it is about to appear, and
// Escape has no meaning unless the form gives it one.
class ModalForm : public QDialog {
public:
    using QDialog::QDialog;

protected:
    virtual void FormShow() {}
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// A fixed dialog frame: not resizable, no minimise or maximise box.
void SetFixedDialogFrame(QDialog* dialog);
