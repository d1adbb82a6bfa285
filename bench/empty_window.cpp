// The start-up benchmark's peer: the least a Qt Widgets program shows, one main window of the
// calculator's outer size with its caption and nothing in it. With --one-line it also shows
// one line of text, the least a window that says anything draws.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Kordalu"));
    window.resize(387, 333);
    if (argc > 1 && std::strcmp(argv[1], "--one-line") == 0)
        window.setCentralWidget(new QLabel(QStringLiteral("Fuel consumption of one tankful")));
    window.show();
    return application.exec();
}
