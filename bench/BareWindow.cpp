/*
 * Opens an empty main window with one menu and a list, as a plain Qt baseline for start-up time
 * and memory.
 */
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare window");
    window.menuBar()->addMenu("&File")->addAction("E&xit", &window, &QWidget::close);
    window.setCentralWidget(new QListWidget);
    window.resize(632, 453);
    window.show();
    return QApplication::exec();
}
