// The start-up benchmark's peer: the least a Qt Widgets program shows, one main window of the
// calculator's outer size with its caption and nothing in it.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kordalu"));
    window.resize(387, 333);
    window.show();
    return application.exec();
}
