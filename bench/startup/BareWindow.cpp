// The yardstick for start-up, open and idle figures: a bare Qt window with a plain text area,
// showing the file named on its command line, if any, as Latin-1 text.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *text = new QPlainTextEdit;
    window.setCentralWidget(text);
    window.resize(1180, 840);
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::ReadOnly))
            text->setPlainText(QString::fromLatin1(file.readAll()));
    }
    window.show();
    return app.exec();
}
