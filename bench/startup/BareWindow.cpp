// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up, open and idle figures: a bare Qt window with a plain text area,
// showing the file named on its command line, if any, as Latin-1 text with one line a paragraph.
//   bare_window [--scroll-bar-on] [FILE]
// As it comes, the text area shows its vertical scroll bar once the text needs it, and the text
// is laid out again at the narrower width: every line gets a layout object, which costs a long
// file a quarter of a gigabyte at 10 MB. With --scroll-bar-on the bar shows from the start, as
// the editor's does, and the text is laid out once.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool scrollBarOn = arguments.removeAll(QStringLiteral("--scroll-bar-on")) > 0;
    QMainWindow window;
    auto *text = new QPlainTextEdit;
    if (scrollBarOn)
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    window.setCentralWidget(text);
    window.resize(1180, 840);
    // Shown first, as the editor opens a file into its shown window: text set before the first
    // show is laid out again at the window's real width.
    window.show();
    if (!arguments.isEmpty()) {
        QFile file(arguments.first());
        if (file.open(QIODevice::ReadOnly))
            text->setPlainText(QString::fromLatin1(file.readAll().replace("\r\n", "\n")));
    }
    return app.exec();
}
