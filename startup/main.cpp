// SPDX-License-Identifier: GPL-3.0-or-later
// The `qarmel` executable links Qt Core only: the command-line commands, --help and --version
// answer without any GUI library, and the editor's windows come from a library opened on demand.
#include "Version.h"
#include "files/CheckCommand.h"
#include "files/ConvertCommand.h"
#include "files/ListCommand.h"
#include "lsp/LspCommand.h"
#include "startup/EditorEntry.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

// Commands that run without a window: `qarmel NAME ARGS...`.
struct CoreCommand {
    // Matched exactly, case included, against the first argument after the program name.
    std::string_view name;
    // Receives the whole argument list, with the program name at index 0 and the command name at
    // index 1; its return value becomes the process exit code.
    int (*run)(const QStringList &arguments);
};

// Searched in order by main, so the first entry whose name equals the second argument wins. The
// lambdas capture nothing, which lets them convert to the plain function pointer in CoreCommand
// and keeps the table constexpr.
constexpr CoreCommand kCoreCommands[] = {
    {"convert", [](const QStringList &arguments) { return runConvert(arguments); }},
    {"check", [](const QStringList &arguments) { return runCheck(arguments); }},
    {"lsp", [](const QStringList &arguments) { return runLsp(arguments); }},
    {"list", [](const QStringList &arguments) { return runList(arguments); }},
};

// The editor library: beside the executable in a build tree, else where it is installed.
constexpr std::string_view kEditorLibrary = "libqarmel_editor_windows.so";
// Joined onto the executable's folder with path operator/, so a relative value names a folder
// under it, while an absolute value replaces that folder entirely.
constexpr std::string_view kInstalledEditorFolder = QARMEL_INSTALLED_EDITOR_FOLDER;

// Keeps argv[0] so that index 1 is the first user argument. Both the command lookup and
// QCommandLineParser::parse, which skips the first entry as the program name, rely on that.
QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// Writes the text in the local 8-bit encoding with no newline added, so callers append their own.
void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

EditorEntry loadEditor()
{
    std::error_code error;
    // On Linux /proc/self/exe links to the running executable. If reading it fails, error is set,
    // the path is empty and the places below are taken without the executable's folder.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (const std::filesystem::path &place :
         {folder / kEditorLibrary, folder / kInstalledEditorFolder / kEditorLibrary}) {
        // The first place that opens ends the search. RTLD_NOW resolves every symbol at load time,
        // so a library with unresolved symbols fails here rather than mid-run. RTLD_LOCAL keeps
        // its symbols from satisfying later loads.
        if (void *library = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL))
            return reinterpret_cast<EditorEntry>(dlsym(library, QARMEL_EDITOR_ENTRY));
    }
    // Reached only when neither place opened; dlerror describes the most recent failure, that of
    // the installed place.
    std::fprintf(stderr, "qarmel: cannot load the editor: %s\n", dlerror());
    return nullptr;
}

int runEditor(int argc, char **argv, const QString &fileToOpen)
{
    const EditorEntry editor = loadEditor();
    // Returns 1 when no editor could be loaded, otherwise whatever the editor's entry returns;
    // with no FILE, fileToOpen is empty and passes as an empty string.
    return editor ? editor(argc, argv, fileToOpen.toLocal8Bit().constData()) : 1;
}

} // namespace

// Window-less commands are tried before any option parsing, so their own options never reach this
// parser. Help and version come next, and anything left opens the editor.
int main(int argc, char **argv)
{
    // Static setters that need no application object; the version set here is what --version
    // prints below.
    QCoreApplication::setApplicationName(QStringLiteral("qarmel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(qarmel::kVersionText));
    const QStringList arguments = argumentsOf(argc, argv);
    for (const CoreCommand &command : kCoreCommands) {
        // value(1) gives an empty string when there is no argument, so a bare `qarmel` matches no
        // command and opens the editor.
        if (arguments.value(1) == QLatin1StringView(command.name.data(), command.name.size()))
            return command.run(arguments);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Qarmel TI Program Editor: writes TI-89 and TI-92 Plus BASIC programs.\n\n")
        + QLatin1StringView(kConvertUsage)
        + QStringLiteral("\n"
                         "  converts a program without opening a window: IN is read by its content (calculator\n"
                         "  program file, tokenized or not, Graph Link text or plain text), OUT is written by its\n"
                         "  extension (.txt Graph Link text, .9xp/.9xf TI-92 Plus program/function, .89p/.89f\n"
                         "  TI-89 program/function).\n\n")
        + QLatin1StringView(kConvertGroupUsage)
        + QStringLiteral("\n"
                         "  writes each program and function of a group file (.89g, .9xg, .92g, .v2g), or the\n"
                         "  one --var names, as OUTDIR/folder.name.txt in Graph Link text.\n\n"
                         "qarmel list FILE\n"
                         "  lists the variables of a calculator file: folder, name, type, size and form.\n\n"
                         "qarmel check [--werror] FILE...\n"
                         "  checks programs without opening a window and prints each mistake found as\n"
                         "  FILE:LINE:COLUMN: error: message, or warning: for what the calculator accepts\n"
                         "  but is likely a slip; each program and function of a group file is checked as\n"
                         "  FILE(FOLDER\\NAME); exits with 1 when a file has an error (with --werror, an\n"
                         "  error or a warning), 2 when a file cannot be read, 0 otherwise.\n\n"
                         "qarmel lsp\n"
                         "  serves the language to code editors over the Language Server Protocol on standard\n"
                         "  input and output."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Only describes FILE for --help: parse does not reject extra positional arguments, and only
    // the first one reaches the editor.
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A program file to open."),
                                 QStringLiteral("[FILE]"));
    // parse, unlike process, neither prints nor exits on its own; an unknown option lands here and
    // ends the run with exit code 2.
    if (!parser.parse(arguments)) {
        print(stderr, parser.errorText() + QLatin1Char('\n'));
        return 2;
    }
    if (parser.isSet(help)) {
        // The usage line names the program by the application object's first argument.
        int nameOnly = 1;
        char name[] = "qarmel";
        char *nameArgument[] = {name, nullptr};
        // QCoreApplication keeps a reference to its argc, so nameOnly and nameArgument must
        // outlive application; all three end together at the return.
        QCoreApplication application(nameOnly, nameArgument);
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("qarmel %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    // The unchanged argc and argv pass on so the editor can build its own application object from
    // them.
    return runEditor(argc, argv, parser.positionalArguments().value(0));
}
