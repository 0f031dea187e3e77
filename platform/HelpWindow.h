#pragma once
#include <QTextBrowser>

// The help window: a document a screen reader can read and move through; Escape closes it.
class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
