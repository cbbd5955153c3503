// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileStrip.h"
#include "app/MainMenu.h"
#include "app/StatusStrip.h"
#include "files/ConvertCommand.h"
#include "files/FileCommands.h"
#include "files/FilesFeature.h"
#include "files/ListCommand.h"
#include "tests/core/files/FileBytes.h"
#include "tests/gui/support/WindowFixture.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::string_literals;
using Answer = MessageBoxes::Answer;

// The data columns below hold Answer and std::string values, which QTest can store only for types
// known to the meta-type system.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(std::string)

namespace {

// A missing or unreadable file reads as empty, which tests use to show that nothing was written.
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
    // The size word counts every byte after it: for text "()" it is 12, the two text bytes plus
    // the 4 and 6 bytes appended below; it is stored high byte first.
    QByteArray body;
    const int size = text.size() + 10;
    body.append(char(size >> 8)).append(char(size & 0xFF)).append(text);
    body.append('\0').append('\0').append('\0').append('\x19');
    body.append("\xE4\xE5\0\0\x08\xDC", 6);
    // The header fields before the body take 10 + 8 + 40 + 6 + 8 + 4 + 4 + 6 = 86 = 0x56 bytes, so
    // the variable's data starts at 0x56, where tokenizedFile cuts.
    QByteArray file("**TI92P*\x01\x00", 10);
    file.append(QByteArray("main").leftJustified(8, '\0'));
    file.append(QByteArray(40, '\0'));
    file.append("\x01\x00\x52\x00\x00\x00", 6);
    file.append(QByteArray("prog1").leftJustified(8, '\0'));
    file.append('\x12').append('\0').append('\0').append('\0');
    const int total = 0x58 + body.size() - 2 + 2 + 2;
    // Stored low byte first, unlike the size word in the body.
    file.append(char(total & 0xFF)).append(char((total >> 8) & 0xFF)).append('\0').append('\0');
    file.append("\xA5\x5A\0\0\0\0", 6);
    file.append(body);
    // The checksum is the low 16 bits of the byte sum over the body, size word included, stored
    // low byte first: a sum of 0x1234 appends 0x34 then 0x12.
    unsigned sum = 0;
    for (char c : body)
        sum += static_cast<unsigned char>(c);
    file.append(char(sum & 0xFF)).append(char((sum >> 8) & 0xFF));
    return file;
}

struct ConvertRun {
    int exitCode;
    QString errors;
};

// Reads at most the first 4096 bytes of error text, shrinking the buffer to what fread returned.
ConvertRun convert(const QStringList &arguments)
{
    std::FILE *errors = std::tmpfile();
    const int exitCode = runConvert(QStringList{"qarmel", "convert"} + arguments, errors);
    std::rewind(errors);
    QByteArray text(4096, '\0');
    text.resize(static_cast<qsizetype>(std::fread(text.data(), 1, static_cast<std::size_t>(text.size()), errors)));
    std::fclose(errors);
    return {exitCode, QString::fromLocal8Bit(text)};
}

// A group built from the published layout: programs and a function in two folders, a list, and
// a program whose data lies outside the file.
QByteArray groupFile()
{
    using qarmel::test::textFormBody;
    const std::string file = qarmel::test::tableFile({
        {"prog", 0x12, textFormBody("()\rPrgm\rDisp 1\rEndPrgm")},
        {"math", 0x1F, ""},
        {"sq", 0x13, textFormBody("(x)\rFunc\rx^2\rEndFunc", true)},
        {"data", 0x04, std::string("\0\0\xD9", 3)},
        {"broken", 0x12, textFormBody("()\rPrgm\rEndPrgm"), true},
        {"last", 0x12, textFormBody("()\rPrgm\rDisp 2\rEndPrgm")},
    });
    return QByteArray(file.data(), static_cast<qsizetype>(file.size()));
}

// The signature and the start of the header of a 16x16 PNG picture.
const QByteArray kPicture("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 24);

// A TI-89 function file holding the tokenized `body` (the variable's bytes after its size word).
QByteArray tokenizedFile(const QByteArray &body)
{
    // Starts from an empty program file so that every header field is in place, then rewrites the
    // signature, turns the 0x12 that programFile puts at 0x48 (right after the name) into 0x13 and
    // drops everything from the body's start at 0x56.
    QByteArray file = programFile("");
    file.replace(0, 8, "**TI89**");
    file[0x48] = '\x13';
    file.truncate(0x56);
    // The size word counts the bytes after it, as in programFile, and is stored high byte first.
    file.append(char(body.size() >> 8)).append(char(body.size() & 0xFF)).append(body);
    // file.size() + 2 is the final length including the two checksum bytes still to come; it goes
    // low byte first into the field at 0x4C.
    const int total = file.size() + 2;
    file[0x4C] = char(total & 0xFF);
    file[0x4D] = char(total >> 8);
    unsigned sum = 0;
    // Summed from 0x56 on, over the size word and body, as programFile's checksum is.
    for (char c : file.mid(0x56))
        sum += static_cast<unsigned char>(c);
    file.append(char(sum & 0xFF)).append(char((sum >> 8) & 0xFF));
    return file;
}

} // namespace

// Save, Save As and Open through the window, with the dialogs and boxes answered by the test.
class TestFiles : public QObject, private WindowFixture {
    Q_OBJECT

private:
    // Points at the commands installed on the current window and must be set again whenever the
    // window is replaced.
    FileCommands *files = nullptr;
    // A new folder for each test, made in init and removed in cleanup.
    std::unique_ptr<QTemporaryDir> dir;

    QString path(const QString &name) const { return dir->filePath(name); }

    // A new window on `platform`, as at the next start.
    void restartWindow(const Platform &platform)
    {
        // The old window is destroyed before the new one is made, as at a real restart; files then
        // points at what installFiles returns for the new window.
        window.reset();
        window = std::make_unique<FrmMain>(platform);
        files = &installFiles(*window);
    }

private slots:
    void init()
    {
        // start runs the lambda on the main window it makes; init fails when start returns false.
        QVERIFY(start([this](FrmMain &main) { files = &installFiles(main); }));
        dir = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        stop();
        dir.reset();
    }

    void saveWritesTheGraphLinkText()
    {
        window->editor().newProgram();
        // Each queued name answers the next file dialog; with none queued the fake dialog is
        // cancelled, which several tests below rely on.
        fake->files.names.enqueue(path("a.txt"));
        QVERIFY(files->save());
        const QByteArray expected =
            "\\START92\\\r\n\\COMMENT=\r\n\\NAME=Prog1\r\n\\FILE=a.txt\r\n()\r\nprgm\r\n\r\nendprgm\r\n\\STOP92\\\r\n";
        QCOMPARE(readAll(path("a.txt")), expected);
        QCOMPARE(fake->files.asked.first().title, QString("Saving Files in Ascii Text Format"));
        QCOMPARE(fake->files.asked.first().filter, QString("Text (*.txt)"));
        // A successful save leaves the bar full.
        QCOMPARE(window->statusStrip().Bar->value(), 100);
        QVERIFY(fake->messages.shown.isEmpty());
        QVERIFY(!window->editor().hasUnsavedChanges());
    }

    void savingOverALongerFileLeavesNoTrace()
    {
        // The old file is longer, so a save that wrote in place without cutting would keep a tail
        // of z's.
        writeAll(path("a.txt"), QByteArray(5000, 'z'));
        window->editor().newProgram();
        fake->files.names.enqueue(path("a.txt"));
        QVERIFY(files->save());
        QVERIFY(!readAll(path("a.txt")).contains("zzzzzzzzzz"));
    }

    void nothingToSave()
    {
        window->editor().newProgram();
        // An empty text leaves nothing to save.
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
        // No name is queued, so the dialog is cancelled: no message, and no file appears.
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
        QCOMPARE(fake->messages.shown[0].title, kEditorTitle);
        QCOMPARE(readAll(target), before);
        // After the failure the work is still marked unsaved.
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
        // Compared in lower case so the check holds whatever case each format keeps.
        QCOMPARE(window->fileStrip().TxtFile->text().toLower(), QString("prog1"));
    }

    // An open over sooner than a bar is waited for lets nothing else run on its way: the window
    // is not painted with the old text and a bar first, then again with the program.
    void aQuickOpenLetsNothingRunOnItsWay()
    {
        writeAll(path("quick.txt"), "()\r\nPrgm\r\nDisp 1\r\nEndPrgm");
        bool ranMeanwhile = false;
        // A zero-delay timer fires only when the event loop runs: it staying unset just after
        // openFile shows that the open did not spin the loop, and QTRY_VERIFY then spins the loop
        // so it fires.
        QTimer::singleShot(0, this, [&] { ranMeanwhile = true; });
        files->openFile(path("quick.txt"));
        QVERIFY(!ranMeanwhile);
        QCOMPARE(window->statusStrip().Bar->value(), 100);
        QTRY_VERIFY(ranMeanwhile);
    }

    void saveAsRefusesANameTheCalculatorRefuses()
    {
        window->editor().newProgram();
        // A name starting with a digit.
        window->fileStrip().TxtFile->setText("9lives");
        fake->files.names.enqueue(path("p.9xp"));
        QVERIFY(!files->saveAs());
        QCOMPARE(fake->messages.shown.size(), 1);
        QVERIFY(fake->messages.shown[0].text.contains("program name"));
        QVERIFY(!QFile::exists(path("p.9xp")));
    }

    void openReadsAProgramFile()
    {
        // Lines in the file end in a lone \r; the editor shows them with \r\n.
        writeAll(path("p.9xp"), programFile("()\rPrgm\r5\x16x\rEndPrgm"));
        fake->files.names.enqueue(path("p.9xp"));
        files->open();
        QCOMPARE(txt().program(), "()\r\nPrgm\r\n5\x16x\r\nEndPrgm"s);
        QCOMPARE(window->fileStrip().TxtFile->text(), QString("prog1"));
        QCOMPARE(window->fileStrip().TxTFolder->text(), QString("main"));
        QVERIFY(txt().isEnabled());
        QVERIFY(fake->messages.shown.isEmpty());
        // A successful open records the path in the recent files.
        QCOMPARE(files->recentFiles(), QStringList{path("p.9xp")});
    }

    void aTokenizedFileOpensAsTextAndSaysSoOnce()
    {
        // (x) / Func / Return x^2 / EndFunc, as the calculator stores it after a run.
        const QByteArray body("\xE9\x0F\xE4\x00\xE8\xE5\x02\x01\x1F\x08\x93\x52\xE4\x00\xE8\x17\xE4\xE5\x08"
                              "\x00\x00\x00\xDC",
                              23);
        writeAll(path("f.89f"), tokenizedFile(body));
        fake->files.names.enqueue(path("f.89f"));
        files->open();
        const std::string text = "(x)\r\nFunc\r\nReturn x^2\r\nEndFunc";
        QCOMPARE(txt().program(), text);
        QCOMPARE(window->fileStrip().TxtFile->text(), QString("prog1"));
        // One information notice that the file was tokenized, while the program still counts as
        // saved.
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].kind, QString("information"));
        QVERIFY(fake->messages.shown[0].text.contains("tokenized"));
        QVERIFY(!window->editor().hasUnsavedChanges());

        // Saved, it is text: it opens again as the same program without the notice.
        fake->files.names.enqueue(path("g.89f"));
        QVERIFY(files->saveAs());
        QVERIFY(readAll(path("g.89f")).contains("Return x^2"));
        files->openFile(path("g.89f"));
        QCOMPARE(txt().program(), text);
        QCOMPARE(fake->messages.shown.size(), 1);
    }

    void aFileThatCannotBeReadLeavesTheProgram_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("unreadable tokens") << tokenizedFile(QByteArray("\xE9\xF5\xE5\x00\x00\x00\xDC", 7));
        // The first 70 bytes end inside the 0x56-byte header, so no variable data is left.
        QTest::newRow("truncated") << programFile("()\rPrgm\rEndPrgm").left(70);
        // Changes the byte at 0x48 that programFile sets to 0x12.
        QTest::newRow("picture") << QByteArray(programFile("()").replace(0x48, 1, "\x10"));
        // No file is written for this row, so the open meets a missing file.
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
        // No answers the question about saving the inserted work, so the open goes on to the file
        // dialog.
        fake->messages.answers.enqueue(Answer::No);
        fake->files.names.enqueue(path("bad.9xp"));
        files->open();
        // Whatever the failure, the program typed before stays.
        QCOMPARE(txt().program(), program);
        QCOMPARE(fake->messages.shown.last().kind, QString("warning"));
    }

    void openAsksFirstWhenThereIsUnsavedWork()
    {
        window->editor().newProgram();
        window->editor().insertCommand("keep");
        // Cancel ends the open before any file dialog.
        fake->messages.answers.enqueue(Answer::Cancel);
        files->open();
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].title, QString("Qarmel TI Editor"));
        QVERIFY(fake->files.asked.isEmpty());
    }

    void aWrongChecksumOpensAndWarns()
    {
        QByteArray file = programFile("()\rPrgm\rEndPrgm");
        // XOR with 0x55 changes the high checksum byte, so the stored sum no longer matches the
        // body.
        file[file.size() - 1] = char(file[file.size() - 1] ^ 0x55);
        writeAll(path("p.9xp"), file);
        files->openFile(path("p.9xp"));
        // The program still loads, with one warning that calls the file damaged.
        QCOMPARE(txt().program(), "()\r\nPrgm\r\nEndPrgm"s);
        QCOMPARE(fake->messages.shown.size(), 1);
        QVERIFY(fake->messages.shown[0].text.contains("damaged"));
    }

    void leavingWithYesSavesAndEnds()
    {
        window->editor().newProgram();
        window->editor().insertCommand("x");
        // Yes answers the question on leaving; the queued name answers the save dialog that
        // follows.
        fake->messages.answers.enqueue(Answer::Yes);
        fake->files.names.enqueue(path("exit.txt"));
        QSignalSpy ended(window.get(), &FrmMain::programEnded);
        window->ExitProgram();
        // programEnded fires once the save has succeeded.
        QCOMPARE(ended.count(), 1);
        QVERIFY(QFile::exists(path("exit.txt")));
    }

    void leavingWithYesAndACancelledSaveStays()
    {
        window->editor().newProgram();
        window->editor().insertCommand("x");
        // Yes with no name queued cancels the save dialog, so leaving stops and the window stays.
        fake->messages.answers.enqueue(Answer::Yes);
        QSignalSpy ended(window.get(), &FrmMain::programEnded);
        window->ExitProgram();
        QCOMPARE(ended.count(), 0);
        QVERIFY(window->isVisible());
    }

    void saveAlwaysWritesGraphLinkText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // Only a name without an extension gets ".txt"; any typed extension is kept, and the
        // contents are Graph Link text whatever it is.
        QTest::newRow("no extension") << "prog"
                                      << "prog.txt";
        QTest::newRow(".txt") << "prog.txt"
                              << "prog.txt";
        QTest::newRow(".9xp") << "prog.9xp"
                              << "prog.9xp";
        QTest::newRow("other extension") << "prog.bas"
                                         << "prog.bas";
    }

    void saveAlwaysWritesGraphLinkText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        window->editor().newProgram();
        fake->files.names.enqueue(path(typed));
        QVERIFY(files->save());
        QVERIFY(fake->messages.shown.isEmpty());
        QVERIFY(readAll(path(written)).startsWith("\\START92\\\r\n"));
        // The \FILE= line names the file actually written, including the extension added when
        // there was none.
        QVERIFY(readAll(path(written)).contains("\\FILE=" + QFileInfo(path(written)).fileName().toUtf8() + "\r\n"));
    }

    void failedSaveSaysWhyInTheUsersTerms_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        // Paths starting with '/' are used as given; the others are placed in the test folder by
        // the test.
        QTest::newRow("no such folder") << "missing/p.txt"
                                        << "there is no such folder";
        QTest::newRow("a file for a folder") << "file.txt/p.txt"
                                             << "there is no such folder (a part of the path is a file)";
        // /sys refuses new files and /proc takes none; both are reported as a read-only folder.
        QTest::newRow("read-only folder") << "/sys/p.txt"
                                          << "the folder is read-only";
        QTest::newRow("folder that takes no files") << "/proc/p.txt"
                                                    << "the folder is read-only";
        // full.txt is the test's link to /dev/full.
        QTest::newRow("full disk") << "full.txt"
                                   << "the disk is full";
    }

    void failedSaveSaysWhyInTheUsersTerms()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        writeAll(path("file.txt"), "old");
        // /dev/full takes no byte, like a disk that has filled up.
        QVERIFY(QFile::link("/dev/full", path("full.txt")));
        const QString chosen = target.startsWith('/') ? target : path(target);
        window->editor().newProgram();
        window->editor().insertCommand("x");
        fake->files.names.enqueue(chosen);
        QVERIFY(!files->save());
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].kind, QString("warning"));
        QCOMPARE(fake->messages.shown[0].text,
                 QString("The program could not be saved as %1: %2.").arg(chosen, reason));
        // The bar is back at 0 after the failure.
        QCOMPARE(window->statusStrip().Bar->value(), 0);
        // file.txt is untouched even when the chosen path runs through it.
        QCOMPARE(readAll(path("file.txt")), QByteArray("old"));
        QVERIFY(window->editor().hasUnsavedChanges());
        // QDir::System is needed for full.txt to be listed, since it links to a device rather than
        // a regular file; two entries, file.txt and full.txt, mean no temporary or new file was
        // left.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::System).size(), 2);
    }

    // Save writes an opened program back to its own file, in its own format, with no dialog.
    void saveWritesBackToTheOpenedFileInItsFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::string>("program");
        QTest::addColumn<QByteArray>("signature");
        const std::string program = "()\r\nPrgm\r\nDisp 1\r\nEndPrgm";
        const std::string function = "(x)\r\nFunc\r\nReturn x^2\r\nEndFunc";
        QTest::newRow("Graph Link text") << "p.txt" << program << QByteArray("\\START92\\");
        QTest::newRow("TI-92 Plus program") << "p.9xp" << program << QByteArray("**TI92P*");
        QTest::newRow("TI-89 program") << "p.89p" << program << QByteArray("**TI89**");
        QTest::newRow("TI-92 Plus function") << "f.9xf" << function << QByteArray("**TI92P*");
        QTest::newRow("TI-89 function") << "f.89f" << function << QByteArray("**TI89**");
    }

    void saveWritesBackToTheOpenedFileInItsFormat()
    {
        QFETCH(QString, name);
        QFETCH(std::string, program);
        QFETCH(QByteArray, signature);
        window->editor().newProgram();
        txt().setProgram(program);
        fake->files.names.enqueue(path(name));
        QVERIFY(files->saveAs());
        // New and then Open, so the program's tie to its file comes from opening it, not from Save
        // As.
        window->editor().newProgram();
        files->openFile(path(name));
        QCOMPARE(txt().program(), program);
        // Dialogs shown so far; the save below must add none.
        const qsizetype dialogs = fake->files.asked.size();

        // The caret goes to the end of the line before the final End line, right after "Disp 1" or
        // "Return x^2".
        txt().setCaretPosition(static_cast<int>(program.find("\r\nEnd")));
        QTest::keyClicks(&txt(), ":Disp 2");
        // Found by object name and triggered as the menu would.
        auto *save = window->findChild<QAction *>("SaveToItsFile");
        QVERIFY(save);
        save->trigger();
        QCOMPARE(fake->files.asked.size(), dialogs);
        QVERIFY(fake->messages.shown.isEmpty());
        QVERIFY(!window->editor().hasUnsavedChanges());
        QCOMPARE(window->statusStrip().Bar->value(), 100);
        QVERIFY(readAll(path(name)).startsWith(signature));
        // One file only: the save replaced the file and left no temporary or second file.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 1);

        window->editor().newProgram();
        files->openFile(path(name));
        QVERIFY(txt().program().find(":Disp 2\r\nEnd") != std::string::npos);
    }

    // A program without a file goes to Save As, which suggests its name, or a plain one when the
    // name field is empty: never a hidden file.
    void saveWithoutAFileAsksWhereWithAVisibleName_data()
    {
        QTest::addColumn<QString>("programName");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("named") << "demo"
                               << "demo";
        QTest::newRow("unnamed") << ""
                                 << "program";
    }

    void saveWithoutAFileAsksWhereWithAVisibleName()
    {
        QFETCH(QString, programName);
        QFETCH(QString, suggested);
        window->editor().newProgram();
        // An empty name field makes the suggestion "program".
        window->fileStrip().TxtFile->setText(programName);
        // Saving to its file falls back to Save As when the program has none, whose dialog
        // suggests the bare name; with no name queued it is cancelled. The plain Save after it
        // suggests the name with ".txt".
        QVERIFY(!files->saveToItsFile());
        QVERIFY(!files->save());
        QCOMPARE(fake->files.asked.size(), 2);
        QCOMPARE(fake->files.asked[0].title, QString("Save Program As"));
        QCOMPARE(fake->files.asked[0].suggestedName, suggested);
        QCOMPARE(fake->files.asked[1].suggestedName, suggested + ".txt");
        // Nothing was saved, so the program still has no file.
        QVERIFY(!files->fileOfProgram());
    }

    // A plain text file is not overwritten as Graph Link text behind the user's back.
    void aPlainTextFileIsSavedThroughSaveAs()
    {
        writeAll(path("notes.txt"), "Disp 1\r\n");
        files->openFile(path("notes.txt"));
        // Opening plain text does not tie the program to the file, so saving to its file cannot
        // overwrite it.
        QVERIFY(!files->fileOfProgram());
        window->editor().newProgram();
        fake->files.names.enqueue(path("p.9xp"));
        QVERIFY(files->saveAs());
        // Save As ties the program to the new file; New then unties it.
        QCOMPARE(files->fileOfProgram(), std::optional(path("p.9xp")));
        window->editor().newProgram();
        QVERIFY(!files->fileOfProgram());
    }

    void saveHasAShortcutNoCalculatorKeyUses()
    {
        auto *save = window->findChild<QAction *>("SaveToItsFile");
        QVERIFY(save);
        QVERIFY(!save->shortcut().isEmpty());
        QVERIFY(window->menu().File->actions().contains(save));
        // Every action of the window, calculator keys included, is compared, so no key press can
        // also save.
        for (QAction *action : window->findChildren<QAction *>())
            QVERIFY2(action == save || action->shortcut() != save->shortcut(), qPrintable(action->text()));
    }

    // The bar is back at 0 by the time the failure's message shows.
    void theBarIsEmptyWhileAFailureShows()
    {
        window->editor().newProgram();
        window->editor().insertCommand("x");
        QList<int> barWhileShown;
        // whileShown runs while each message box is on screen and records the bar at that moment.
        fake->messages.whileShown = [&] { barWhileShown.append(window->statusStrip().Bar->value()); };
        // The bar is filled before each failure, so a 0 seen later shows it was reset rather than
        // never set.
        window->showProgress(100);
        fake->files.names.enqueue(path("missing/p.txt"));
        QVERIFY(!files->saveAs());
        window->editor().newProgram();
        window->showProgress(100);
        // An empty .9xp makes the open fail.
        writeAll(path("empty.9xp"), "");
        files->openFile(path("empty.9xp"));
        // One record per failure, both 0.
        QCOMPARE(barWhileShown, (QList<int>{0, 0}));
        // Reset so the hook does not outlive the locals it captured.
        fake->messages.whileShown = {};
    }

    // A file nobody may write is kept as it is, whoever runs the test (the superuser too).
    void aWriteProtectedFileIsRefusedAndKept()
    {
        writeAll(path("kept.txt"), "old");
        // Readable only, for owner, group and others.
        QVERIFY(QFile::setPermissions(path("kept.txt"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        window->editor().newProgram();
        window->editor().insertCommand("x");
        fake->files.names.enqueue(path("kept.txt"));
        QVERIFY(!files->save());
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].text,
                 QString("The program could not be saved as %1: it is write-protected.").arg(path("kept.txt")));
        QCOMPARE(readAll(path("kept.txt")), QByteArray("old"));
        QVERIFY(window->editor().hasUnsavedChanges());
    }

    void saveAsOffersAndWritesFunctionFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("signature");
        QTest::newRow("TI-92 Plus") << "f.9xf" << QByteArray("**TI92P*");
        QTest::newRow("TI-89") << "f.89f" << QByteArray("**TI89**");
    }

    void saveAsOffersAndWritesFunctionFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, signature);
        window->editor().newProgram();
        txt().setProgram("(x)\r\nFunc\r\nReturn x^2\r\nEndFunc");
        fake->files.names.enqueue(path(name));
        QVERIFY(files->saveAs());
        // name.mid(1) turns "f.9xf" into ".9xf", so the dialog's filter must offer "(*.9xf)".
        QVERIFY(fake->files.asked.first().filter.contains("(*" + name.mid(1) + ")"));
        const QByteArray bytes = readAll(path(name));
        QVERIFY(bytes.startsWith(signature));
        // The same byte at 0x48 that tokenizedFile sets to 0x13 for a function file, here written
        // by the save.
        QCOMPARE(bytes[0x48], '\x13');
        QCOMPARE(bytes[bytes.size() - 9], '\x17');
    }

    void saveAsRefusesAFunctionInAProgramFile()
    {
        window->editor().newProgram();
        txt().setProgram("(x)\r\nFunc\r\nReturn x^2\r\nEndFunc");
        // Function text with a program-file extension.
        fake->files.names.enqueue(path("f.9xp"));
        QVERIFY(!files->saveAs());
        QCOMPARE(fake->messages.shown.size(), 1);
        // Refused with a pointer to the function extensions; nothing is written.
        QVERIFY(fake->messages.shown[0].text.contains(".9xf or .89f"));
        QVERIFY(!QFile::exists(path("f.9xp")));
    }

    void filesThatAreNotProgramsAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");
        // A renamed picture is judged by its contents, not its extension.
        QTest::newRow("picture renamed .9xp") << "pic.9xp" << kPicture << "not a TI-89 or TI-92 Plus variable file";
        QTest::newRow("picture renamed .89f") << "pic.89f" << kPicture << "not a TI-89 or TI-92 Plus variable file";
        // Counting from 0, the 0xE0 sits at offset 18 of these 20 bytes, which the message must
        // report.
        QTest::newRow("executable as .txt") << "a.txt"
                                            << QByteArray("\x7F"
                                                          "ELF\x02\x01\x01\0\0\0\x03\0>\0\x01\0\0\0\xE0\x5A",
                                                          20)
                                            << "the byte 0xE0 at offset 18 is not UTF-8";
        QTest::newRow("empty file") << "e.txt" << QByteArray() << "This file is empty";
    }

    void filesThatAreNotProgramsAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);
        writeAll(path(name), contents);
        window->editor().newProgram();
        window->editor().insertCommand("keep");
        const std::string program = txt().program();
        fake->messages.answers.enqueue(Answer::No);
        fake->files.names.enqueue(path(name));
        files->open();
        QCOMPARE(txt().program(), program);
        // Two messages: the question about the unsaved "keep", answered No, and then the warning.
        QCOMPARE(fake->messages.shown.size(), 2);
        QCOMPARE(fake->messages.shown.last().kind, QString("warning"));
        QVERIFY2(fake->messages.shown.last().text.contains(message), qPrintable(fake->messages.shown.last().text));
    }

    void endlessAndHugeFilesEndWithAMessage_data()
    {
        QTest::addColumn<QString>("source");
        // /dev/zero never ends; the other source is a sparse file of 1 << 30 bytes.
        QTest::newRow("endless device") << "/dev/zero";
        QTest::newRow("1 GB file") << "huge.txt";
    }

    void endlessAndHugeFilesEndWithAMessage()
    {
        QFETCH(QString, source);
        const QString chosen = source.startsWith('/') ? source : path(source);
        if (!source.startsWith('/')) {
            QFile huge(chosen);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.resize(qint64(1) << 30)); // sparse: takes no disk space
        }
        // Both exceed 64 MB, so the read must stop at that limit rather than run to the end.
        files->openFile(chosen);
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].text,
                 chosen + " could not be opened: it is larger than 64 MB, far more than any calculator program holds.");
        // No program was open in this test, and the failed open leaves the editor disabled.
        QVERIFY(!txt().isEnabled());
    }

    void newAsksBeforeReplacingUnsavedWork_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<bool>("replaced");
        // Yes with a name saves and then replaces; Yes with a cancelled save and Cancel keep the
        // work; No discards it.
        QTest::newRow("yes, saved") << Answer::Yes << "kept.txt" << true;
        QTest::newRow("yes, save cancelled") << Answer::Yes << QString() << false;
        QTest::newRow("no") << Answer::No << QString() << true;
        QTest::newRow("cancel") << Answer::Cancel << QString() << false;
    }

    void newAsksBeforeReplacingUnsavedWork()
    {
        QFETCH(Answer, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, replaced);
        window->editor().newProgram();
        window->editor().insertCommand("work");
        const std::string work = txt().program();
        fake->messages.answers.enqueue(answer);
        if (!saveAs.isEmpty())
            fake->files.names.enqueue(path(saveAs));
        // Triggered through the menu action, as the user would.
        window->menu().NewFile->trigger();
        QCOMPARE(fake->messages.shown.size(), 1);
        QCOMPARE(fake->messages.shown[0].kind, QString("question"));
        QCOMPARE(fake->messages.shown[0].text, QString("Do you want to save your program before it is replaced?"));
        // A replaced program is the new empty one.
        QCOMPARE(txt().program(), replaced ? "()\r\nprgm\r\n\r\nendprgm"s : work);
        if (!saveAs.isEmpty())
            QVERIFY(readAll(path(saveAs)).contains("work"));
        // Right after New nothing is lost, so New again asks nothing.
        if (replaced) {
            // Right after New nothing is unsaved, so no second question is shown and the count
            // stays 1.
            window->menu().NewFile->trigger();
            QCOMPARE(fake->messages.shown.size(), 1);
        }
    }

    void openAsksAboutTheProgramBeingReplaced()
    {
        window->editor().newProgram();
        window->editor().insertCommand("keep");
        // No answer queued; only the question's wording is checked.
        files->open();
        QCOMPARE(fake->messages.shown.first().text, QString("Do you want to save your program before it is replaced?"));
    }

    void aProgramJustOpenedIsNotMarkedUnsaved()
    {
        writeAll(path("p.9xp"), programFile("()\rPrgm\rEndPrgm"));
        window->editor().newProgram();
        window->editor().insertCommand("unsaved");
        // One No answers the question about the unsaved text on the first open; the second open
        // finds nothing unsaved and asks nothing.
        fake->messages.answers.enqueue(Answer::No);
        for (int i = 0; i < 2; ++i) {
            files->openFile(path("p.9xp"));
            // Lets queued change signals arrive before the modified flag is checked.
            QCoreApplication::processEvents();
            QVERIFY(!window->isWindowModified());
            // The title starts with the opened program's name.
            QVERIFY(window->windowTitle().startsWith("prog1"));
        }
        QTest::keyClicks(&txt(), "x");
        // One typed character marks the window modified again.
        QVERIFY(window->isWindowModified());
    }

    void recentFilesAreKeptBetweenRuns()
    {
        writeAll(path("p.9xp"), programFile("()\rPrgm\rEndPrgm"));
        files->openFile(path("p.9xp"));
        window.reset();
        // The new window reads the same fake settings that the old one wrote to.
        window = std::make_unique<FrmMain>(fake->platform());
        files = &installFiles(*window);
        QCOMPARE(files->recentFiles(), QStringList{path("p.9xp")});
        QVERIFY(files->recentMenu()->menuAction()->isEnabled());
        QCOMPARE(files->recentMenu()->actions().size(), 1);
    }

    void aRecentFileThatIsGoneLeavesTheListWithAMessage()
    {
        writeAll(path("p.9xp"), programFile("()\rPrgm\rEndPrgm"));
        writeAll(path("q.9xp"), programFile("()\rPrgm\rEndPrgm"));
        files->openFile(path("p.9xp"));
        files->openFile(path("q.9xp"));
        QVERIFY(QFile::remove(path("p.9xp")));
        // Recent files run newest first, so after opening p and then q the last action is p, which
        // was just removed.
        files->recentMenu()->actions().last()->trigger();
        QCOMPARE(fake->messages.shown.size(), 1);
        QVERIFY(fake->messages.shown[0].text.contains("no longer exists"));
        QCOMPARE(files->recentFiles(), QStringList{path("q.9xp")});
        // The shortened list is also written back to the settings.
        QCOMPARE(fake->settings.value("files/recent").toStringList(), QStringList{path("q.9xp")});
        QCOMPARE(files->recentMenu()->actions().size(), 1);
    }

    // The settings are outside input: ten thousand entries, some of them no paths or far too
    // long, make a menu of the first eight paths.
    void recentFilesFromTheSettingsAreCutAndChecked()
    {
        // Three entries to reject (5001 characters long, relative, with a line break), then 10 000
        // valid paths whose files do not exist.
        QStringList entries{"/" + QString(5000, 'x'), "relative.9xp", "/a/line\nbreak.9xp"};
        for (int i = 0; i < 10'000; ++i)
            entries << path(QString("p%1.9xp").arg(i));
        fake->settings.setValue("files/recent", entries);
        restartWindow(fake->platform());
        // The first eight valid entries remain, p0 to p7 in stored order, even though none of
        // their files exist.
        QCOMPARE(files->recentFiles().size(), 8);
        QCOMPARE(files->recentFiles().first(), path("p0.9xp"));
        QCOMPARE(files->recentFiles().last(), path("p7.9xp"));
        QCOMPARE(files->recentMenu()->actions().size(), 8);
    }

    // A settings file that cannot be read or written is said once, in the status strip.
    void settingsTroubleIsReportedOnce_data()
    {
        QTest::addColumn<QString>("settingsFile");
        // One row has a directory where the settings file should be; the other puts the file under
        // a path whose parent is a regular file.
        QTest::newRow("a folder where the file should be") << "folder.conf";
        QTest::newRow("in a folder that is a file") << "file.txt/qarmel.conf";
    }

    void settingsTroubleIsReportedOnce()
    {
        QFETCH(QString, settingsFile);
        writeAll(path("file.txt"), "x");
        QVERIFY(QDir(dir->path()).mkdir("folder.conf"));
        writeAll(path("p.9xp"), programFile("()\rPrgm\rEndPrgm"));
        // A QSettings on a path it can neither read nor write.
        QSettings troubled(path(settingsFile), QSettings::IniFormat);
        Platform platform = fake->platform();
        // A copy of the fake platform with only the settings replaced.
        platform.settings = &troubled;
        restartWindow(platform);
        QLabel *notice = window->statusStrip().Notice;
        files->openFile(path("p.9xp"));
        // QTRY_VERIFY waits, because the notice may appear only once the event loop has run.
        QTRY_VERIFY(
            notice->text().contains(QString("The settings file %1 cannot be read or written").arg(path(settingsFile))));
        // Cleared, so a repeated notice would show.
        notice->clear();
        files->openFile(path("p.9xp"));
        QCoreApplication::processEvents();
        QCOMPARE(notice->text(), QString());
        // The window holds a pointer to troubled, a local of this function, so the window is
        // destroyed before troubled goes out of scope.
        window.reset();
    }

    void convertJudgesFilesAsOpenDoes_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("message");
        QTest::newRow("picture renamed .9xp") << "pic.9xp" << kPicture << "out.txt"
                                              << "not a TI-89 or TI-92 Plus";
        QTest::newRow("empty input") << "e.txt" << QByteArray() << "out.txt"
                                     << "This file is empty";
        // /dev/zero is used as given, and none.txt is never written, so it is missing.
        QTest::newRow("endless input") << "/dev/zero" << QByteArray() << "out.txt"
                                       << "larger than 64 MB";
        QTest::newRow("missing input") << "none.txt" << QByteArray() << "out.txt"
                                       << "none.txt: there is no such file";
        QTest::newRow("full disk") << "p.txt" << QByteArray("()\nPrgm\nEndPrgm\n") << "full.txt"
                                   << "the disk is full";
        QTest::newRow("no such folder") << "p.txt" << QByteArray("()\nPrgm\nEndPrgm\n") << "no/out.txt"
                                        << "out.txt: there is no such folder";
        QTest::newRow("function as .9xp") << "f.txt" << QByteArray("(x)\nFunc\nEndFunc\n") << "out.9xp"
                                          << ".9xf or .89f";
    }

    void convertJudgesFilesAsOpenDoes()
    {
        QFETCH(QString, input);
        QFETCH(QByteArray, contents);
        QFETCH(QString, output);
        QFETCH(QString, message);
        const QString in = input.startsWith('/') ? input : path(input);
        // Empty contents are written only for e.txt, the empty-input row.
        if (!contents.isEmpty() || input == "e.txt")
            writeAll(in, contents);
        QVERIFY(QFile::link("/dev/full", path("full.txt")));
        // Both possible outputs start as "old", so any write to them would show.
        writeAll(path("out.txt"), "old");
        writeAll(path("out.9xp"), "old");
        const ConvertRun run = convert({in, path(output)});
        // Every one of these failures exits with 1.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.startsWith("qarmel convert: ") && run.errors.contains(message), qPrintable(run.errors));
        QCOMPARE(readAll(path("out.txt")), QByteArray("old"));
        QCOMPARE(readAll(path("out.9xp")), QByteArray("old"));
    }

    void convertWritesAFunctionAsAFunctionVariable()
    {
        writeAll(path("sq.txt"), "(x)\nFunc\nReturn x^2\nEndFunc\n");
        const ConvertRun run = convert({path("sq.txt"), path("sq.89f")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.errors.isEmpty());
        const QByteArray bytes = readAll(path("sq.89f"));
        QVERIFY(bytes.startsWith("**TI89**"));
        // The byte at 0x48 marks the function, as after Save As.
        QCOMPARE(bytes[0x48], '\x13');
    }

    void aGroupOpensTheProgramChosenFromItsVariables()
    {
        writeAll(path("g.89g"), groupFile());
        // Index 1 chooses the second row, sq, which then opens.
        fake->variables.answers.enqueue(1);
        files->openFile(path("g.89g"));
        QCOMPARE(fake->variables.asked.size(), 1);
        QCOMPARE(fake->variables.asked[0].fileName, QString("g.89g"));
        const QList<VariableChooser::Row> &rows = fake->variables.asked[0].rows;
        // Six entries give five rows: the entry named math is no row itself and becomes the folder
        // of the rows after it.
        QCOMPARE(rows.size(), 5);
        const QStringList kinds{"program", "function", "list", "program", "program"};
        // The list and the damaged program are shown but cannot be chosen.
        const QList<bool> choosable{true, true, false, false, true};
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].kind, kinds[i]);
            QCOMPARE(rows[i].choosable, choosable[i]);
        }
        QCOMPARE(rows[1].folder, QString("math"));
        QCOMPARE(rows[1].form, QString("text"));
        QCOMPARE(rows[3].form, QString("damaged"));
        QCOMPARE(txt().program(), "(x)\r\nFunc\r\nx^2\r\nEndFunc"s);
        // The opened variable's name and folder go to the editor.
        QCOMPARE(window->editor().programName(), "sq"s);
        QCOMPARE(window->editor().programFolder(), "math"s);
        QVERIFY(fake->messages.shown.isEmpty());
    }

    void cancellingTheGroupChooserKeepsTheProgram()
    {
        writeAll(path("g.89g"), groupFile());
        window->editor().newProgram();
        const std::string before = txt().program();
        // No answer queued, so the chooser is cancelled.
        files->openFile(path("g.89g"));
        QCOMPARE(fake->variables.asked.size(), 1);
        QCOMPARE(txt().program(), before);
        QVERIFY(fake->messages.shown.isEmpty());
    }

    void aRefusalNamesTheFileAndWhatItHolds()
    {
        // A table file holding one variable, game.
        const std::string asm_ = qarmel::test::tableFile({{"game", 0x21, "\x01\x02"}});
        writeAll(path("game.89z"), QByteArray(asm_.data(), static_cast<qsizetype>(asm_.size())));
        files->openFile(path("game.89z"));
        QCOMPARE(fake->messages.shown.size(), 1);
        // The path in the message uses native separators.
        QCOMPARE(fake->messages.shown[0].text,
                 QDir::toNativeSeparators(path("game.89z"))
                     + " could not be opened: This file holds an assembly program (ASM), which has no text to "
                       "edit, so it cannot be opened.");
    }

    void convertWritesEachProgramOfAGroupAndNamesABadOne()
    {
        writeAll(path("g.89g"), groupFile());
        // A trailing slash makes the output a folder; each program or function becomes
        // folder.name.txt in it.
        const ConvertRun run = convert({path("g.89g"), path("out/")});
        // The damaged program fails the run with exit 1 and one named error line, yet the others
        // are still written; the list makes neither a file nor an error.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors, "qarmel convert: " + path("g.89g")
                                 + ": math\\broken: " + QString::fromUtf8(qarmel::kDamagedMessage) + "\n");
        QCOMPARE(QDir(path("out")).entryList(QDir::Files),
                 (QStringList{"main.prog.txt", "math.last.txt", "math.sq.txt"}));
        // The converted text carries the variable's own name and file name.
        QCOMPARE(readAll(path("out/math.sq.txt")),
                 QByteArray("\\START92\\\r\n\\COMMENT=\r\n\\NAME=sq\r\n\\FILE=math.sq.txt\r\n(x)\r\nFunc\r\nx^2\r\n"
                            "EndFunc\r\n\\STOP92\\\r\n"));
    }

    void convertPicksOneVariableOfAGroup_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder and name") << "math\\sq" << 0 << "math.sq.txt"
                                         << "";
        // A bare name finds last in folder math; an empty expected message matches any error text,
        // since every string contains the empty one.
        QTest::newRow("name alone") << "last" << 0 << "math.last.txt"
                                    << "";
        QTest::newRow("no such variable") << "math\\cube" << 1 << ""
                                          << "holds no variable named math\\cube";
        QTest::newRow("a list") << "math\\data" << 1 << ""
                                << "This file holds a list";
    }

    void convertPicksOneVariableOfAGroup()
    {
        QFETCH(QString, variable);
        QFETCH(int, exitCode);
        QFETCH(QString, written);
        QFETCH(QString, message);
        writeAll(path("g.89g"), groupFile());
        const ConvertRun run = convert({path("g.89g"), path("out"), "--var", variable});
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        const QStringList expected = written.isEmpty() ? QStringList() : QStringList{written};
        // A failed pick writes nothing.
        QCOMPARE(QDir(path("out")).entryList(QDir::Files), expected);
    }

    void listPrintsTheVariablesOfAFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("table");
        // Each column is as wide as its longest value plus two spaces: NAME is 8 wide for "broken"
        // here and 7 for "prog1" below; SIZE is "-" for the damaged variable and FORM is empty for
        // the list.
        QTest::newRow("group") << groupFile()
                               << QString("FOLDER  NAME    TYPE      SIZE  FORM\n"
                                          "main    prog    program     32  text\n"
                                          "math    sq      function    30  text\n"
                                          "math    data    list         3\n"
                                          "math    broken  program      -  damaged\n"
                                          "math    last    program     32  text\n");
        qarmel::test::VariableFileFixture currentFolder;
        // An empty folder name leaves the FOLDER column blank.
        currentFolder.folder = "";
        const std::string single = currentFolder.bytes();
        QTest::newRow("the calculator's current folder")
            << QByteArray(single.data(), static_cast<qsizetype>(single.size()))
            << QString("FOLDER  NAME   TYPE     SIZE  FORM\n"
                       "        prog1  program    26  text\n");
    }

    void listPrintsTheVariablesOfAFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, table);
        writeAll(path("v.89g"), file);
        std::FILE *out = std::tmpfile();
        std::FILE *err = std::tmpfile();
        QCOMPARE(runList({"qarmel", "list", path("v.89g")}, out, err), 0);
        std::rewind(out);
        // Reads at most the first 4096 bytes of the printed table.
        QByteArray text(4096, '\0');
        text.resize(static_cast<qsizetype>(std::fread(text.data(), 1, static_cast<std::size_t>(text.size()), out)));
        std::fclose(out);
        std::fclose(err);
        QCOMPARE(QString::fromUtf8(text), table);
    }

    void aDroppedFileOpens()
    {
        writeAll(path("p.9xp"), programFile("()\rPrgm\rEndPrgm"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path("p.9xp"))});
        // The drag enter must be accepted for a drop to follow; both events are sent straight to
        // the window.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &drop);
        QCOMPARE(txt().program(), "()\r\nPrgm\r\nEndPrgm"s);
    }
};

// The tests drive widgets, so a full QApplication runs them.
QTEST_MAIN(TestFiles)
#include "tst_files.moc"
