#include "FakePlatform.h"
#include "FileCommands.h"
#include "FileStrip.h"
#include "FilesFeature.h"
#include "FrmMain.h"
#include "MainMenu.h"
#include "ProgramEditor.h"
#include "ProgramTextArea.h"
#include "StatusStrip.h"

#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::string_literals;
using Answer = MessageBoxes::Answer;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A TI-92 Plus program file in text form: folder main, name prog1, the given text (13 line breaks).
QByteArray programFile(const QByteArray &text)
{
    QByteArray body;
    const int size = text.size() + 10;
    body.append(char(size >> 8)).append(char(size & 0xFF)).append(text);
    body.append('\0').append('\0').append('\0').append('\x19');
    body.append("\xE4\xE5\0\0\x08\xDC", 6);
    QByteArray file("**TI92P*\x01\x00", 10);
    file.append(QByteArray("main").leftJustified(8, '\0'));
    file.append(QByteArray(40, '\0'));
    file.append("\x01\x00\x52\x00\x00\x00", 6);
    file.append(QByteArray("prog1").leftJustified(8, '\0'));
    file.append('\x12').append('\0').append('\0').append('\0');
    const int total = 0x58 + body.size() - 2 + 2 + 2;
    file.append(char(total & 0xFF)).append(char((total >> 8) & 0xFF)).append('\0').append('\0');
    file.append("\xA5\x5A\0\0\0\0", 6);
    file.append(body);
    unsigned sum = 0;
    for (char c : body)
        sum += static_cast<unsigned char>(c);
    file.append(char(sum & 0xFF)).append(char((sum >> 8) & 0xFF));
    return file;
}

// A TI-89 function file holding the tokenized `body` (the variable's bytes after its size word).
QByteArray tokenizedFile(const QByteArray &body)
{
    QByteArray file = programFile("");
    file.replace(0, 8, "**TI89**");
    file[0x48] = '\x13';
    file.truncate(0x56);
    file.append(char(body.size() >> 8)).append(char(body.size() & 0xFF)).append(body);
    const int total = file.size() + 2;
    file[0x4C] = char(total & 0xFF);
    file[0x4D] = char(total >> 8);
    unsigned sum = 0;
    for (char c : file.mid(0x56))
        sum += static_cast<unsigned char>(c);
    file.append(char(sum & 0xFF)).append(char((sum >> 8) & 0xFF));
    return file;
}

} // namespace

// Save, Save As and Open through the window, with the dialogs and boxes answered by the test.
class TestFiles : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakePlatform> fake;
    std::unique_ptr<FrmMain> window;
    FileCommands *files = nullptr;
    std::unique_ptr<QTemporaryDir> dir;

    QString path(const QString &name) const { return dir->filePath(name); }
    ProgramTextArea &txt() { return window->Txt(); }

private slots:
    void init()
    {
        fake = std::make_unique<FakePlatform>();
        window = std::make_unique<FrmMain>(fake->platform());
        files = &installFiles(*window);
        dir = std::make_unique<QTemporaryDir>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
        fake.reset();
        dir.reset();
    }

    void saveWritesTheGraphLinkText()
    {
        window->editor().newProgram();
        fake->files.names.enqueue(path("a.txt"));
        QVERIFY(files->save());
        const QByteArray expected = "\\START92\\\r\n\\COMMENT=\r\n\\NAME=Prog1\r\n\\FILE="
            + QDir::toNativeSeparators(path("a.txt")).toUtf8()
            + "\r\n()\r\nprgm\r\n\r\nendprgm\r\n\\STOP92\\\r\n";
        QCOMPARE(readAll(path("a.txt")), expected);
        QCOMPARE(fake->files.asked.first().title, QString("Saving Files in Ascii Text Format"));
        QCOMPARE(fake->files.asked.first().filter, QString("Text (*.txt)"));
        QCOMPARE(window->statusStrip().Bar->value(), 100);
        QVERIFY(fake->messages.shown.isEmpty());
        QVERIFY(!window->editor().hasUnsavedChanges());
    }

    void savingOverALongerFileLeavesNoTrace()
    {
        writeAll(path("a.txt"), QByteArray(5000, 'z'));
        window->editor().newProgram();
        fake->files.names.enqueue(path("a.txt"));
        QVERIFY(files->save());
        QVERIFY(!readAll(path("a.txt")).contains("zzzzzzzzzz"));
    }

    void nothingToSave()
    {
        window->editor().newProgram();
        txt().setProgram("");
        QVERIFY(!files->save());
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].title, QString("Qarmel Ti92+ Editor"));
        QCOMPARE(fake->messages.shown[0].text,
                 QString("Nothing to save, please write your program first and then try again"));
        QVERIFY(fake->files.asked.isEmpty());
    }

    void cancelledSaveWritesAndSaysNothing()
    {
        window->editor().newProgram();
        QVERIFY(!files->save());
        QVERIFY(fake->messages.shown.isEmpty());
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 0);
    }

    void failedSaveKeepsTheOldFileAndSaysSoOnce()
    {
        // A file in a folder that takes no new files, whoever runs the test.
        const QString target = QStringLiteral("/proc/version");
        const QByteArray before = readAll(target);
        window->editor().newProgram();
        window->editor().insertCommand("x");
        fake->files.names.enqueue(target);
        QVERIFY(!files->save());
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].kind, QString("warning"));
        QCOMPARE(fake->messages.shown[0].title, QString("Qarmel TI92+ Editor"));
        QCOMPARE(readAll(target), before);
        QVERIFY(window->editor().hasUnsavedChanges());
    }

    void saveAsWritesTheChosenCalculatorFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("signature");
        QTest::newRow("TI-92 Plus") << "p.9xp" << QByteArray("**TI92P*");
        QTest::newRow("TI-89") << "p.89p" << QByteArray("**TI89**");
        QTest::newRow("text") << "p.txt" << QByteArray("\\START92\\");
    }

    void saveAsWritesTheChosenCalculatorFormat()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, signature);
        window->editor().newProgram();
        fake->files.names.enqueue(path(name));
        QVERIFY(files->saveAs());
        QVERIFY(readAll(path(name)).startsWith(signature));
        // What was saved opens back as the same program and name.
        const std::string program = txt().program();
        files->openFile(path(name));
        QCOMPARE(txt().program(), program);
        QCOMPARE(window->fileStrip().TxtFile->text().toLower(), QString("prog1"));
    }

    void saveAsRefusesANameTheCalculatorRefuses()
    {
        window->editor().newProgram();
        window->fileStrip().TxtFile->setText("9lives");
        fake->files.names.enqueue(path("p.9xp"));
        QVERIFY(!files->saveAs());
        QCOMPARE(fake->messages.shown.size(), 1);
        QVERIFY(fake->messages.shown[0].text.contains("program name"));
        QVERIFY(!QFile::exists(path("p.9xp")));
    }

    void openReadsAProgramFile()
    {
        writeAll(path("p.9xp"), programFile("()\rPrgm\r5\x16x\rEndPrgm"));
        fake->files.names.enqueue(path("p.9xp"));
        files->open();
        QCOMPARE(txt().program(), "()\r\nPrgm\r\n5\x16x\r\nEndPrgm"s);
        QCOMPARE(window->fileStrip().TxtFile->text(), QString("prog1"));
        QCOMPARE(window->fileStrip().TxTFolder->text(), QString("main"));
        QVERIFY(txt().isEnabled());
        QVERIFY(fake->messages.shown.isEmpty());
        QCOMPARE(files->recentFiles(), QStringList{path("p.9xp")});
    }

    void aTokenizedFileOpensAsTextAndSaysSoOnce()
    {
        // (x) / Func / Return x^2 / EndFunc, as the calculator stores it after a run.
        const QByteArray body("\xE9\x0F\xE4\x00\xE8\xE5\x02\x01\x1F\x08\x93\x52\xE4\x00\xE8\x17\xE4\xE5\x08"
                              "\x00\x00\x00\xDC", 23);
        writeAll(path("f.89f"), tokenizedFile(body));
        fake->files.names.enqueue(path("f.89f"));
        files->open();
        const std::string text = "(x)\r\nFunc\r\nReturn x^2\r\nEndFunc";
        QCOMPARE(txt().program(), text);
        QCOMPARE(window->fileStrip().TxtFile->text(), QString("prog1"));
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].kind, QString("information"));
        QVERIFY(fake->messages.shown[0].text.contains("tokenized"));
        QVERIFY(!window->editor().hasUnsavedChanges());

        // Saved, it is text: it opens again as the same program without the notice.
        fake->files.names.enqueue(path("f.89p"));
        QVERIFY(files->saveAs());
        QVERIFY(readAll(path("f.89p")).contains("Return x^2"));
        files->openFile(path("f.89p"));
        QCOMPARE(txt().program(), text);
        QCOMPARE(fake->messages.shown.size(), 1);
    }

    void aFileThatCannotBeReadLeavesTheProgram_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("unreadable tokens") << tokenizedFile(QByteArray("\xE9\xF5\xE5\x00\x00\x00\xDC", 7));
        QTest::newRow("truncated") << programFile("()\rPrgm\rEndPrgm").left(70);
        QTest::newRow("picture") << QByteArray(programFile("()").replace(0x48, 1, "\x10"));
        QTest::newRow("missing") << QByteArray();
    }

    void aFileThatCannotBeReadLeavesTheProgram()
    {
        QFETCH(QByteArray, contents);
        if (!contents.isEmpty())
            writeAll(path("bad.9xp"), contents);
        window->editor().newProgram();
        window->editor().insertCommand("keep");
        const std::string program = txt().program();
        fake->messages.answers.enqueue(Answer::No);
        fake->files.names.enqueue(path("bad.9xp"));
        files->open();
        QCOMPARE(txt().program(), program);
        QCOMPARE(fake->messages.shown.last().kind, QString("warning"));
    }

    void openAsksFirstWhenThereIsUnsavedWork()
    {
        window->editor().newProgram();
        window->editor().insertCommand("keep");
        fake->messages.answers.enqueue(Answer::Cancel);
        files->open();
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].title, QString("Qarmel TI Editor"));
        QVERIFY(fake->files.asked.isEmpty());
    }

    void aWrongChecksumOpensAndWarns()
    {
        QByteArray file = programFile("()\rPrgm\rEndPrgm");
        file[file.size() - 1] = char(file[file.size() - 1] ^ 0x55);
        writeAll(path("p.9xp"), file);
        files->openFile(path("p.9xp"));
        QCOMPARE(txt().program(), "()\r\nPrgm\r\nEndPrgm"s);
        QCOMPARE(fake->messages.shown.size(), 1);
        QVERIFY(fake->messages.shown[0].text.contains("damaged"));
    }

    void leavingWithYesSavesAndEnds()
    {
        window->editor().newProgram();
        window->editor().insertCommand("x");
        fake->messages.answers.enqueue(Answer::Yes);
        fake->files.names.enqueue(path("exit.txt"));
        QSignalSpy ended(window.get(), &FrmMain::programEnded);
        window->ExitProgram();
        QCOMPARE(ended.count(), 1);
        QVERIFY(QFile::exists(path("exit.txt")));
    }

    void leavingWithYesAndACancelledSaveStays()
    {
        window->editor().newProgram();
        window->editor().insertCommand("x");
        fake->messages.answers.enqueue(Answer::Yes);
        QSignalSpy ended(window.get(), &FrmMain::programEnded);
        window->ExitProgram();
        QCOMPARE(ended.count(), 0);
        QVERIFY(window->isVisible());
    }

    void aDroppedFileOpens()
    {
        writeAll(path("p.9xp"), programFile("()\rPrgm\rEndPrgm"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path("p.9xp"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &drop);
        QCOMPARE(txt().program(), "()\r\nPrgm\r\nEndPrgm"s);
    }
};

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
