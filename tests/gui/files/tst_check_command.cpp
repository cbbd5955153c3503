// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CheckCommand.h"

#include "core/files/ProgramFormats.h"
#include "tests/core/files/FileBytes.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

// Any failure ends the whole test program through qFatal, because the test cannot go on without
// the file; returns the full path so it can be passed to check.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Rewinds because runCheck leaves the position at the end of what it wrote; the loop stops when
// fread returns 0 at end of file. The stream is closed here, so callers must not use it
// afterwards.
QByteArray readStream(std::FILE *stream)
{
    std::rewind(stream);
    QByteArray bytes;
    char buffer[256];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, stream))
        bytes.append(buffer, static_cast<qsizetype>(n));
    std::fclose(stream);
    return bytes;
}

// What one runCheck call produced.
struct Run {
    // In these tests 0 means no error, 1 an error (or, under --werror, a warning), 2 a file that
    // could not be read, a group with no program or no file given; over several files 2 outweighs
    // 1.
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Each stream is an anonymous temporary file, so output of any length is captured without a pipe;
// the arguments begin as a command line would, with the program name and then "check".
Run check(const QStringList &files)
{
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    const int exitCode = runCheck(QStringList{QStringLiteral("qarmel"), QStringLiteral("check")} + files, out, err);
    return {exitCode, readStream(out), readStream(err)};
}

} // namespace

class TestCheckCommand : public QObject {
    Q_OBJECT

private slots:
    void reportsDiagnosticsWithLineAndColumn_data();
    void reportsDiagnosticsWithLineAndColumn();
    void readsCalculatorProgramFiles();
    void worstOutcomeOfSeveralFiles();
    void checksEachProgramOfAGroup();
    void werrorMakesWarningsFail_data();
    void werrorMakesWarningsFail();
    void printsTheReferenceOutput_data();
    void printsTheReferenceOutput();
};

void TestCheckCommand::reportsDiagnosticsWithLineAndColumn_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");
    // "P:" at the start of each expected line stands for the file's path and is replaced in the
    // test; columns count from 1, so in "Disp sin(1,2)" the five characters "Disp " put sin at
    // column 6.
    QTest::newRow("valid") << QByteArray("()\nPrgm\nFor i,1,3\n  Disp i\nEndFor\nEndPrgm\n") << 0 << QByteArray();
    QTest::newRow("errors") << QByteArray("()\nPrgm\n  If x Then\n  Goto a\nEndPrgm\n") << 1
                            << QByteArray("P:3:3: error: If is never closed: EndIf is missing.\n"
                                          "P:4:8: error: Goto a has no Lbl a to go to.\n");
    QTest::newRow("warning only") << QByteArray("Disp sin(1,2)") << 0
                                  << QByteArray("P:1:6: warning: sin takes 1 argument, not 2.\n");
    // Warnings alone still give exit code 0.
    QTest::newRow("what the calculator accepts")
        << QByteArray("(m)\nFunc\nLocal m\nLbl a\nLbl a\nEndFunc\n") << 0
        << QByteArray("P:3:7: warning: m is a parameter, already local; Local need not name it.\n"
                      "P:5:5: warning: The label a is defined twice.\n");
    // The literal is split because a hex escape takes every following hex digit, so "\xB8abcdef"
    // would form one escape; the message repeats the name's bytes as they were given.
    QTest::newRow("Greek name in a message") << QByteArray("1->\xCE\xB8"
                                                           "abcdefgh")
                                             << 1
                                             << QByteArray("P:1:3: error: The name \xCE\xB8"
                                                           "abcdefgh is "
                                                           "longer than 8 characters.\n");
}

void TestCheckCommand::reportsDiagnosticsWithLineAndColumn()
{
    QFETCH(QByteArray, program);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("prog.txt"), program);
    const Run run = check({path});
    QCOMPARE(run.exitCode, exitCode);
    // Example: "P:3:3: error: ..." becomes path + ":3:3: error: ...".
    QCOMPARE(run.out, QByteArray(output).replace("P:", path.toLocal8Bit() + ':'));
    // Diagnostics go to out; err is only for files that cannot be read.
    QCOMPARE(run.err, QByteArray());
}

void TestCheckCommand::readsCalculatorProgramFiles()
{
    QTemporaryDir dir;
    const qarmel::CalculatorProgram program{"()\r\nPrgm\r\nEndFor\r\nEndPrgm", "prog", "main"};
    const QString path = dir.filePath(QStringLiteral("prog.9xp"));
    const std::string bytes =
        qarmel::programFileBytes(qarmel::OutputFormat::Ti92PlusProgram, program, path.toStdU16String());
    writeFile(dir, QStringLiteral("prog.9xp"), QByteArray::fromStdString(bytes));
    const Run run = check({path});
    QCOMPARE(run.exitCode, 1);
    // A calculator file is reported by its own path, with the line numbers of the program inside
    // it.
    QCOMPARE(run.out, path.toLocal8Bit() + ":3:1: error: EndFor has no For to close.\n");
}

void TestCheckCommand::worstOutcomeOfSeveralFiles()
{
    QTemporaryDir dir;
    const QString broken = writeFile(dir, QStringLiteral("broken.txt"), "EndIf");
    const QString valid = writeFile(dir, QStringLiteral("valid.txt"), "Disp 1");
    // Named like a calculator file, yet neither a variable file nor text.
    const QString wrongSignature = writeFile(dir, QStringLiteral("bad.9xp"), QByteArray("\x89PNG\r\n\x1A\n\0\0", 10));
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));

    // An error in one file and none in the other gives 1.
    QCOMPARE(check({valid, broken}).exitCode, 1);
    // An unreadable file makes the result 2, yet the broken file is still checked and its error
    // printed.
    const Run unreadable = check({missing, broken, wrongSignature});
    QCOMPARE(unreadable.exitCode, 2);
    QCOMPARE(unreadable.out, broken.toLocal8Bit() + ":1:1: error: EndIf has no If to close.\n");
    // Each unreadable file gets a line on err with the command's prefix and its path; the reason
    // after it is not compared.
    QVERIFY(unreadable.err.startsWith("qarmel check: " + missing.toLocal8Bit() + ": "));
    QVERIFY(unreadable.err.contains("qarmel check: " + wrongSignature.toLocal8Bit() + ": "));
    // No file at all is a usage error.
    QCOMPARE(check({}).exitCode, 2);
}

// Each program and function of a group is checked and named by its folder and name; other
// variables are passed over, and one whose data is damaged is reported without stopping the others.
void TestCheckCommand::checksEachProgramOfAGroup()
{
    using qarmel::test::textFormBody;
    QTemporaryDir dir;
    const std::string group = qarmel::test::tableFile({
        {"prog", 0x12, textFormBody("()\rPrgm\rEndFor\rEndPrgm")},
        {"math", 0x1F, ""},
        {"sq", 0x13, textFormBody("(x)\rFunc\rsin(x,2)\rEndFunc", true)},
        {"data", 0x04, std::string("\0\0\xD9", 3)},
        {"broken", 0x12, textFormBody("()\rPrgm\rEndPrgm"), true},
        {"last", 0x12, textFormBody("()\rPrgm\rDisp 2\rEndPrgm")},
    });
    const QString path = writeFile(dir, QStringLiteral("g.89g"), QByteArray::fromStdString(group));
    const QByteArray name = path.toLocal8Bit();
    const Run run = check({path});
    // Each diagnostic names its variable as path(folder\name); the list is passed over in silence,
    // and last has nothing to report.
    QCOMPARE(run.out, name + "(main\\prog):3:1: error: EndFor has no For to close.\n" + name
                          + "(math\\sq):3:1: warning: sin takes 1 argument, not 2.\n");
    QVERIFY2(run.err.startsWith("qarmel check: " + name + "(math\\broken): "), run.err.constData());
    // Only the damaged variable gets a line on err.
    QCOMPARE(run.err.count('\n'), 1);
    // One damaged variable makes the run 2 even though the others were checked.
    QCOMPARE(run.exitCode, 2);

    const QString lists = writeFile(dir, QStringLiteral("lists.89g"),
                                    QByteArray::fromStdString(qarmel::test::tableFile({
                                        {"a", 0x04, std::string("\0\0\xD9", 3)},
                                        {"b", 0x04, std::string("\0\0\xD9", 3)},
                                    })));
    const Run noProgram = check({lists});
    // A group holding only lists is an error of the file itself.
    QCOMPARE(noProgram.exitCode, 2);
    QCOMPARE(noProgram.err, "qarmel check: " + lists.toLocal8Bit() + ": This group holds no program or function.\n");
}

void TestCheckCommand::werrorMakesWarningsFail_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<int>("exitCode");
    // A warning fails only under --werror; an error fails either way.
    QTest::newRow("valid") << QByteArray("Disp 1") << 0;
    QTest::newRow("warning") << QByteArray("Disp sin(1,2)") << 1;
    QTest::newRow("error") << QByteArray("EndIf") << 1;
}

void TestCheckCommand::werrorMakesWarningsFail()
{
    QFETCH(QByteArray, program);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("prog.txt"), program);
    // --werror is accepted before or after the file name; on its own it leaves no file to check,
    // which is still 2.
    QCOMPARE(check({QStringLiteral("--werror"), path}).exitCode, exitCode);
    QCOMPARE(check({path, QStringLiteral("--werror")}).exitCode, exitCode);
    QCOMPARE(check({QStringLiteral("--werror")}).exitCode, 2);
}

// Each program of tests/data/check with what the command prints for it and its exit code, as
// scripts/regenerate-check-outputs.sh wrote them when a message was last meant to change.
void TestCheckCommand::printsTheReferenceOutput_data()
{
    QTest::addColumn<QString>("program");
    // QARMEL_CHECK_CORPUS must expand to a string literal, as QStringLiteral requires one.
    const QDir corpus(QStringLiteral(QARMEL_CHECK_CORPUS));
    // Sorted by name, so the rows come in the same order on every run.
    const QStringList programs = corpus.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // A wrong or empty folder would otherwise yield a data-driven test with no rows, which passes.
    QVERIFY(programs.size() >= 8);
    for (const QString &program : programs)
        QTest::newRow(qPrintable(program)) << program;
}

void TestCheckCommand::printsTheReferenceOutput()
{
    QFETCH(QString, program);
    const QDir corpus(QStringLiteral(QARMEL_CHECK_CORPUS));
    // completeBaseName drops only the last suffix: "a.b.txt" gives "a.b.expected".
    QFile expected(corpus.filePath(QFileInfo(program).completeBaseName() + QStringLiteral(".expected")));
    // A missing reference file fails with a hint on how to make it.
    QVERIFY2(expected.open(QIODevice::ReadOnly), "run scripts/regenerate-check-outputs.sh");
    // Running from inside the corpus with a bare file name makes the printed path that bare name,
    // as the .expected files hold it.
    const QString before = QDir::currentPath();
    QDir::setCurrent(corpus.path());
    const Run run = check({program});
    // The folder is restored before comparing, because a failing QCOMPARE returns at once and
    // would leave it changed for later tests.
    QDir::setCurrent(before);
    // The reference holds the printed output followed by a line "exit N".
    QCOMPARE(run.out + "exit " + QByteArray::number(run.exitCode) + "\n", expected.readAll());
}

// No widgets are needed, so a QCoreApplication runs the tests.
QTEST_GUILESS_MAIN(TestCheckCommand)
#include "tst_check_command.moc"
