/*
 * Scales, fits and centres windows whose controls are placed in pixels. FormDesign records a
 * form's geometry, and its ScaleTo then places the controls, resizes the form and sets the fonts
 * from that record; ScaleForm and ScaleDesignToFit each make a record for a single scaling.
 * Placement counts the window frame, so the outer size is what gets centred.
 */
#include "platform/Forms.h"

#include "platform/ErrorReport.h"
#include "platform/Picture.h"
#include "platform/System.h"
#include "platform/WindowFrame.h"
#include "platform/WorkArea.h"

#include <QGuiApplication>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace {
const char* const kPixelSize = "pixelSize";

void ScaleFont(QWidget* w, int m, int d)
{
    // The size comes from the property, not the current font, so repeated calls do not compound:
    // 11 at 3/2 gives 16 each time.
    const QVariant size = w->property(kPixelSize);
    if (!size.isValid()) return;
    QFont font = w->font();
    font.setPixelSize(qMax(1, size.toInt() * m / d));
    w->setFont(font);
}
}

void ApplyPixelFonts(QWidget* form, int m, int d)
{
    ScaleFont(form, m, d);
    for (QWidget* w : form->findChildren<QWidget*>()) ScaleFont(w, m, d);
}

void ShrinkFontToFit(QLabel* label, int leastPixelSize)
{
    QFont font = label->font();
    // A font set in points has pixel size -1, so with a positive least size it stays as it is.
    while (font.pixelSize() > leastPixelSize && QFontMetrics(font).horizontalAdvance(label->text()) > label->contentsRect().width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

void ScaleForm(QWidget* form, int m, int d)
{
    FormDesign(form).ScaleTo(m, d);
}

FormDesign::FormDesign(QWidget* form) : form(form), size(form->size())
{
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Qt's own parts of a control follow the control.
        if (w->isWindow() || w->objectName().startsWith("qt_")) continue;
        // Geometry is relative to the parent, so nested controls scale along with it. The pointers
        // are not owned: the controls must still exist when ScaleTo runs.
        controls.append({w, w->geometry()});
    }
}

void FormDesign::ScaleTo(int m, int d) const
{
    for (const auto& [w, r] : controls) w->setGeometry(r.x() * m / d, r.y() * m / d, r.width() * m / d, r.height() * m / d);
    form->resize(size.width() * m / d, size.height() * m / d);
    ApplyPixelFonts(form, m, d);
}

void ScaleDesignToFit(QWidget* form, const QRect& area)
{
    const QSize outer = OuterSize(form);
    if (area.isEmpty() || form->size().isEmpty() || (outer.width() <= area.width() && outer.height() <= area.height())) return;
    const QSize room = area.size().shrunkBy(WindowFrame(form));
    // The tighter side decides, in whole percent rounded down: 800 x 600 in a room of 1000 x 450
    // gives min(125, 75) = 75.
    const int m = std::max(1, std::min(room.width() * 100 / form->width(), room.height() * 100 / form->height()));
    FormDesign(form).ScaleTo(m, 100);
    // Pictures shrink with their labels rather than being cut.
    for (QLabel* picture : form->findChildren<QLabel*>()) {
        const auto* own = qobject_cast<Picture*>(picture);
        if (!picture->pixmap().isNull() || (own && !own->Image().isNull())) picture->setScaledContents(true);
    }
}

void CenterOnScreen(QWidget* window)
{
    const QRect area = PrimaryWorkArea();
    if (!area.isEmpty()) CenterIn(window, area);
}

namespace {
QPoint CenteredOuter(QSize outer, const QRect& area)
{
    const auto along = [](int start, int room, int size) { return start + std::max(0, (room - size) / 2); };
    return {along(area.x(), area.width(), outer.width()), along(area.y(), area.height(), outer.height())};
}
}

QPoint CenteredFramePos(QWidget* window, const QRect& area)
{
    return CenteredOuter(OuterSize(window), area);
}

void CenterIn(QWidget* window, const QRect& area)
{
    // Looked at once: each look asks the X server.
    const QMargins frame = WindowFrame(window);
    if (window->layout()) {
        const QSize room = area.size().shrunkBy(frame);
        // The minimum size is applied last, so it wins over the room.
        const QSize fits = window->size().boundedTo(room).expandedTo(window->minimumSize());
        if (fits != window->size()) window->resize(fits);
    }
    MoveFrameTo(window, CenteredOuter(window->size().grownBy(frame), area), frame);
}

void ModalForm::showEvent(QShowEvent* e)
{
    // Spontaneous events come from the window system, such as on restoring a minimised window, and
    // do not run FormShow.
    if (!e->spontaneous()) Guarded(this, [this] { FormShow(); });
    QDialog::showEvent(e);
}

void ModalForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

void SetFixedDialogFrame(QDialog* dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
    // Fixes the size the dialog has now, so any scaling has to come before.
    dialog->setFixedSize(dialog->size());
}
