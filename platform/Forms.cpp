#include "platform/Forms.h"

#include "platform/ErrorReport.h"
#include "platform/WindowFrame.h"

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
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // Qt's own parts of a control follow the control.
        if (w->isWindow() || w->objectName().startsWith("qt_")) continue;
        const QRect r = w->geometry();
        w->setGeometry(r.x() * m / d, r.y() * m / d, r.width() * m / d, r.height() * m / d);
    }
    form->resize(form->width() * m / d, form->height() * m / d);
    ApplyPixelFonts(form, m, d);
}

void CenterOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize outer = OuterSize(window);
    MoveFrameTo(window, {area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2});
}

QPoint CenteredFramePos(QWidget* window, int screenWidth, int screenHeight)
{
    const QSize outer = OuterSize(window);
    return {(screenWidth - outer.width()) / 2, (screenHeight - outer.height()) / 2};
}

void CenterIn(QWidget* window, int screenWidth, int screenHeight)
{
    MoveFrameTo(window, CenteredFramePos(window, screenWidth, screenHeight));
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
