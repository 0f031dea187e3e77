#include "platform/Picture.h"

#include <QPainter>
#include <QStyle>

void Picture::setSource(const QString& file)
{
    File = file;
    Shown = QImage(file);
    if (Shown.format() == QImage::Format_RGB32) Shown.convertTo(QImage::Format_RGB888);
    updateGeometry();
    update();
}

QSize Picture::sizeHint() const
{
    if (Shown.isNull()) return QLabel::sizeHint();
    const QMargins m = contentsMargins();
    return Shown.size() + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void Picture::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (Shown.isNull()) return;
    QPainter painter(this);
    const QRect room = contentsRect();
    if (hasScaledContents()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(room, Shown);
    } else {
        painter.drawImage(QStyle::alignedRect(layoutDirection(), alignment(), Shown.size(), room), Shown);
    }
}
