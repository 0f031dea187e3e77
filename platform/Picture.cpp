#include "platform/Picture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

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
        return;
    }
    // A few rows at a time in the screen's own format: drawn whole, a palette or 24-bit picture
    // goes through Qt's generic blend, which starts a pool of threads (and their memory) for it.
    const QRect at = QStyle::alignedRect(layoutDirection(), alignment(), Shown.size(), room);
    const QRect dirty = e->rect() & at;
    const auto format = Shown.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    constexpr int Band = 16;
    for (int y = dirty.top(); y <= dirty.bottom(); y += Band) {
        const int row = y - at.top(), rows = std::min(Band, dirty.bottom() + 1 - y);
        // The rows themselves, not a copy of them; the painter clips to what needs drawing.
        QImage band(Shown.constScanLine(row), Shown.width(), rows, Shown.bytesPerLine(), Shown.format());
        band.setColorTable(Shown.colorTable());
        painter.drawImage(QPoint(at.left(), y), band.convertToFormat(format));
    }
}
