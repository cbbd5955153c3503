// The yardstick for start-up and idle figures: a bare Qt window with a plain text area.
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QPlainTextEdit);
    window.resize(1180, 840);
    window.show();
    return app.exec();
}
