#pragma once
#include <QTimer>
#include <QWidget>

class QLabel;

// The program's own small notice where the desktop has neither a notification service nor a
// tray, and beside them for a screen reader: in a right corner of the primary work area, above
// other windows, without taking the focus; told to screen readers as a notification. It goes
// after a while, or when clicked.
class WarningBanner : public QWidget {
    Q_OBJECT
public:
    enum Corner { Top, Bottom }; // of the work area's right side
    explicit WarningBanner(QWidget* parent = nullptr);
    void Show(const QString& summary, const QString& body, Corner corner = Top);

    QLabel* Summary = nullptr;
    QLabel* Body = nullptr;
    QTimer Shown; // how long it stays

protected:
    void mousePressEvent(QMouseEvent* e) override;
};
