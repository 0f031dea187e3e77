#pragma once
#include <QImage>
#include <QLabel>

// A label that shows a picture at the fewest bytes per pixel that hold it exactly: an 8-bit
// palette stays 8 bits and an opaque picture 24, where a pixmap holds every picture at 32.
// It draws into the label as a pixmap label would, scaled with scaledContents.
class Picture : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source WRITE setSource)
public:
    using QLabel::QLabel;

    QString Source() const { return File; }
    void setSource(const QString& file);
    const QImage& Image() const { return Shown; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString File;
    QImage Shown;
};
