#include "platform/Forms.h"

#include "platform/ErrorReport.h"
#include "platform/System.h"
#include "platform/WindowFrame.h"
#include "platform/WorkArea.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace {
const char* const kPixelSize = "pixelSize";

void ScaleFont(QWidget* w, int m, int d)
{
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

void ScaleForm(QWidget* form, int m, int d)
{
    FormDesign(form).ScaleTo(m, d);
}

FormDesign::FormDesign(QWidget* form) : form(form), size(form->size())
{
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Qt's own parts of a control follow the control.
        if (w->isWindow() || w->objectName().startsWith("qt_")) continue;
        controls.append({w, w->geometry()});
    }
}

void FormDesign::ScaleTo(int m, int d) const
{
    for (const auto& [w, r] : controls) w->setGeometry(r.x() * m / d, r.y() * m / d, r.width() * m / d, r.height() * m / d);
    form->resize(size.width() * m / d, size.height() * m / d);
    ApplyPixelFonts(form, m, d);
}

void CenterOnScreen(QWidget* window)
{
    const QRect area = PrimaryWorkArea();
    if (!area.isEmpty()) CenterIn(window, area);
}

QPoint CenteredFramePos(QWidget* window, const QRect& area)
{
    const QSize outer = OuterSize(window);
    return {area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2};
}

void CenterIn(QWidget* window, const QRect& area)
{
    MoveFrameTo(window, CenteredFramePos(window, area));
}

void ModalForm::showEvent(QShowEvent* e)
{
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
    dialog->setFixedSize(dialog->size());
}
