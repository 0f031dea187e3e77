#pragma once
#include <QDialog>

// Form designs give font heights in pixels as the dynamic property
// "pixelSize" (Designer's font property knows only points). Applies them,
// scaled by m / d.
void ApplyPixelFonts(QWidget* form, int m = 1, int d = 1);

// Scales the client size, every control's position and size, and the font
// heights by m / d, keeping the window's position.
void ScaleForm(QWidget* form, int m, int d);

// Centres a window, frame included, on the primary screen.
void CenterOnScreen(QWidget* window);

// Left = (screenWidth - outer width) div 2, Top likewise, without clamping:
// where the window's frame goes.
QPoint CenteredFramePos(QWidget* window, int screenWidth, int screenHeight);
void CenterIn(QWidget* window, int screenWidth, int screenHeight);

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
