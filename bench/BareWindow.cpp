/*
 * Shows a plain Qt window with a menu and an empty list, and with --splash a blank dialog over it,
 * as a bare counterpart to the program's own start.
 */
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstring>

namespace {
// With --splash, a blank modal 640x480 dialog over the window at its first activation, as the
// program's splash stands over its own.
class BareWindow : public QMainWindow {
public:
    explicit BareWindow(bool splash) : Splash(splash) {}

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate && Splash) {
            // Cleared first, as the window is activated again when the dialog closes.
            Splash = false;
            // Left to the event loop, so that the activation is fully handled before exec starts a
            // nested loop.
            QTimer::singleShot(0, this, [this] {
                QDialog dialog(this, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
                dialog.setFixedSize(640, 480);
                dialog.exec();
            });
        }
        return QMainWindow::event(e);
    }

private:
    bool Splash;
};
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window(argc > 1 && std::strcmp(argv[1], "--splash") == 0);
    window.setWindowTitle("Bare window");
    window.menuBar()->addMenu("&File")->addAction("E&xit", &window, &QWidget::close);
    window.setCentralWidget(new QListWidget);
    window.resize(632, 453);
    window.show();
    return QApplication::exec();
}
