// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up, open and idle figures: a bare Qt window with a plain text area,
// showing the file named on its command line, if any, as Latin-1 text with one line a paragraph.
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
    // Shown first, as the editor opens a file into its shown window: text set before the first
    // show is laid out again at the window's real width.
    window.show();
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::ReadOnly))
            text->setPlainText(QString::fromLatin1(file.readAll().replace("\r\n", "\n")));
    }
    return app.exec();
}
