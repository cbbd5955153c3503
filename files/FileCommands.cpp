// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileCommands.h"

#include "app/ErrorReporting.h"
#include "app/FrmMain.h"
#include "app/MainMenu.h"
#include "app/ProgramEditor.h"
#include "app/ProgramTextArea.h"
#include "app/StatusStrip.h"
#include "app/TextConversion.h"
#include "core/common/Failure.h"
#include "core/files/FileMessages.h"
#include "core/files/ProgramFormats.h"
#include "core/files/RecentFiles.h"
#include "core/files/VariableFile.h"
#include "files/FileAccess.h"
#include "files/ListCommand.h"
#include "platform/FileDialogs.h"
#include "platform/VariableChooser.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QSettings>

#include <optional>

namespace {

// The settings key under which the recent files are kept as a string list; readRecentFiles reads
// it once at start and storeRecentFiles writes it after every change.
const QString kRecentFilesKey = QStringLiteral("files/recent");
// What a dialog suggests for a program without a name; never an empty name before an extension.
const QString kUnnamedProgram = QStringLiteral("program");

// Qt file dialogs take filter entries separated by ";;", and the entry the user picks comes back
// as the same text, which withExtension then matches against these strings.
QString saveAsFilter()
{
    QStringList entries;
    for (const auto &entry : qarmel::kOutputFormats)
        entries << fromUtf8(entry.filter);
    return entries.join(QStringLiteral(";;"));
}

// A command over sooner than this needs no bar to be waited on.
constexpr qint64 kBarPaintedAfterMs = 100;

// A name typed without a known extension takes the one of the chosen filter entry.
QString withExtension(const QString &path, const QString &selectedFilter)
{
    // A name that already ends in any known extension, case ignored, is kept as typed, so the
    // format then follows the name rather than the filter.
    for (const auto &entry : qarmel::kOutputFormats)
        if (path.endsWith(fromUtf8(entry.extension), Qt::CaseInsensitive))
            return path;
    // Only an exact match with a filter entry's text adds that entry's extension.
    for (const auto &entry : qarmel::kOutputFormats)
        if (selectedFilter == fromUtf8(entry.filter))
            return path + fromUtf8(entry.extension);
    // With no match, for example an empty selected filter, the name stays as typed and
    // outputFormatOf in saveAs decides whether it names a format.
    return path;
}

// Save writes Graph Link text whatever the name; a name without extension gets the text's one.
QString withTextExtension(const QString &path)
{
    // "prog" becomes "prog.txt", while "prog.bak" keeps its name even though it receives Graph
    // Link text.
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".txt") : path;
}

// Puts the progress bar back to 0 when a file command fails, before the failure's message shows:
// a full bar behind the message would say the command went through.
class BarBackOnFailure {
public:
    explicit BarBackOnFailure(FrmMain &window) : m_window(window) {}
    // Runs when the guarded lambda's scope ends, also while a Failure unwinds through it, so the
    // bar is back at 0 before the exception leaves the lambda.
    ~BarBackOnFailure()
    {
        if (!m_succeeded)
            m_window.showProgress(0);
    }
    BarBackOnFailure(const BarBackOnFailure &) = delete;
    BarBackOnFailure &operator=(const BarBackOnFailure &) = delete;
    // Each successful path must call this, or the destructor resets the bar even after the command
    // went through.
    void succeeded() { m_succeeded = true; }

private:
    FrmMain &m_window;
    bool m_succeeded = false;
};

// The format Save writes back to a file that was opened: the one its name stands for, when its
// contents were of that kind. Plain text, or a name and contents that disagree, have none.
std::optional<qarmel::OutputFormat> ownFormatOf(const QString &path, std::string_view bytes)
{
    // The kind comes from the bytes; the name is only looked at when the contents are not plain
    // text.
    const qarmel::InputKind kind = qarmel::inputKindOf(bytes);
    if (kind == qarmel::InputKind::PlainText)
        return std::nullopt;
    try {
        // outputFormatOf throws for a name it does not know; that is caught as "no own format", so
        // Save on such a file goes to Save As.
        const qarmel::OutputFormat format = qarmel::outputFormatOf(QFileInfo(path).fileName().toStdString());
        const bool text = format == qarmel::OutputFormat::GraphLinkText;
        // The name and the contents must agree on being Graph Link text: a text name over other
        // contents, or another format's name over Graph Link text, gives no format.
        if (text != (kind == qarmel::InputKind::GraphLinkText))
            return std::nullopt;
        return format;
    } catch (const qarmel::Failure &) {
        return std::nullopt;
    }
}

// Stored names go to the system's byte form for trustedRecentFiles, and only the entries it
// returns are decoded and kept.
QStringList readRecentFiles(const QSettings &settings)
{
    std::vector<std::string> entries;
    for (const QString &entry : settings.value(kRecentFilesKey).toStringList())
        entries.push_back(QFile::encodeName(entry).toStdString());
    QStringList kept;
    for (const std::string &path : qarmel::trustedRecentFiles(entries))
        kept << QFile::decodeName(QByteArray::fromStdString(path));
    return kept;
}

} // namespace

// Both this object and the recent menu have the window as parent, so they last as long as it does.
FileCommands::FileCommands(FrmMain &window)
    : QObject(&window),
      m_window(window),
      m_recentMenu(new QMenu(tr("Recent Files"), &window)),
      m_recentFiles(readRecentFiles(window.settings()))
{
    // Settings that are already unreadable are reported at once; the connection below reports
    // later write trouble, still only once in all.
    reportSettingsTrouble();
    connect(&window, &FrmMain::settingsWritten, this, &FileCommands::reportSettingsTrouble);
    refreshRecentMenu();
    // A new program has no file, so the next Save goes to Save As rather than overwriting the last
    // file.
    connect(&window.editor(), &ProgramEditor::newProgramStarted, this, [this] { m_file.reset(); });
    // A save killed before it was done left its temporary file in one of these folders.
    QSet<QString> folders;
    // The set cleans each folder once: three recent files in one folder give one
    // removeLeftoverTemporaries call.
    for (const QString &path : std::as_const(m_recentFiles))
        folders.insert(QFileInfo(path).absolutePath());
    for (const QString &folder : std::as_const(folders))
        qarmel::removeLeftoverTemporaries(qarmel::localPath(folder));
}

std::optional<QString> FileCommands::fileOfProgram() const
{
    return m_file ? std::optional(m_file->path) : std::nullopt;
}

QString FileCommands::suggestedName() const
{
    const QString name = m_window.programName();
    // An unnamed program gets "program" as its name, so Save suggests "program.txt" and never
    // ".txt".
    return name.isEmpty() ? kUnnamedProgram : name;
}

void FileCommands::reportSettingsTrouble()
{
    // The flag keeps this to one notice per run, however often settings are written.
    if (m_settingsTroubleReported || m_window.settings().status() == QSettings::NoError)
        return;
    m_settingsTroubleReported = true;
    m_window.statusStrip().showNotice(
        tr("The settings file %1 cannot be read or written, so the recent files are not kept.")
            .arg(QDir::toNativeSeparators(m_window.settings().fileName())));
}

void FileCommands::startProgress()
{
    // Restarts the clock that showProgress compares with kBarPaintedAfterMs, so each open or save
    // counts from its own start.
    m_commandTime.start();
    m_window.showProgress(0);
}

void FileCommands::showProgress(int percent)
{
    // With the 100 ms threshold, a call at 40 ms only sets the value, while one at 150 ms also
    // lets the bar repaint.
    m_window.showProgress(percent);
    // Let the bar repaint; user input waits until the command is done. A command over sooner
    // paints nothing on its way, so a file opened with the window's first showing is in its
    // first picture.
    if (m_commandTime.elapsed() >= kBarPaintedAfterMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool FileCommands::hasSomethingToSave()
{
    // An empty program returns false after the warning, so none of the save commands writes an
    // empty file.
    if (m_window.Txt().programLength() > 0)
        return true;
    m_window.platform().messages->warning(fromUtf8(qarmel::kNothingToSaveTitle),
                                          fromUtf8(qarmel::kNothingToSaveMessage));
    return false;
}

bool FileCommands::saveToItsFile()
{
    // hasSomethingToSave runs in either branch, because saveAs checks it too.
    if (!m_file)
        return saveAs();
    return hasSomethingToSave() && writeProgramFile(m_file->path, m_file->format);
}

bool FileCommands::save()
{
    if (!hasSomethingToSave())
        return false;
    // An empty path means the dialog was cancelled; the bytes are Graph Link text whatever
    // extension was typed.
    const QString path = m_window.platform().files->saveFileName(
        fromUtf8(qarmel::kSaveDialogTitle), fromUtf8(qarmel::kSaveDialogFilter), suggestedName() + ".txt");
    return !path.isEmpty() && writeProgramFile(withTextExtension(path), qarmel::OutputFormat::GraphLinkText);
}

bool FileCommands::saveAs()
{
    if (!hasSomethingToSave())
        return false;
    QString selectedFilter;
    const QString path = m_window.platform().files->saveFileName(fromUtf8(qarmel::kSaveAsDialogTitle), saveAsFilter(),
                                                                 suggestedName(), &selectedFilter);
    if (path.isEmpty())
        return false;
    const QString named = withExtension(path, selectedFilter);
    std::optional<qarmel::OutputFormat> format;
    // format is set only when outputFormatOf returns; for a name it does not know, it stays empty
    // and nothing is written.
    guarded(*m_window.platform().messages, [&] { format = qarmel::outputFormatOf(named.toStdString()); });
    return format && writeProgramFile(named, *format);
}

// written turns true only as the lambda's last step, so a Failure anywhere on the way makes this
// return false.
bool FileCommands::writeProgramFile(const QString &path, qarmel::OutputFormat format)
{
    bool written = false;
    startProgress();
    guarded(*m_window.platform().messages, [&] {
        BarBackOnFailure bar(m_window);
        const qarmel::CalculatorProgram program{m_window.Txt().program(), m_window.editor().programName(),
                                                m_window.editor().programFolder()};
        const QString shownPath = QDir::toNativeSeparators(path);
        // All the bytes are built in memory before the file is touched, so a failed conversion
        // leaves the file on disk as it was.
        const std::string bytes =
            qarmel::programFileBytes(format, program, shownPath.toStdU16String(), m_window.Txt().caretPosition(),
                                     [this](int percent) { showProgress(percent); });
        try {
            qarmel::replaceFileBytes(qarmel::localPath(path), bytes);
        } catch (const qarmel::Failure &failure) {
            // The file layer's reason is wrapped with the shown path, giving for example "The
            // program could not be saved as C:\p.txt: <reason>.".
            throw qarmel::Failure(tr("The program could not be saved as %1: %2.")
                                      .arg(shownPath, QString::fromUtf8(failure.what()))
                                      .toStdString());
        }
        // The editor counts as saved, and the file becomes Save's target, only after
        // replaceFileBytes has returned; a Save As to a new name makes that file and format the
        // target.
        m_window.editor().markSaved();
        m_file = ProgramFile{path, format};
        remember(path);
        written = true;
        bar.succeeded();
        m_window.showProgress(100);
    });
    return written;
}

void FileCommands::open()
{
    // A false answer to the save question leaves the program and the dialog alone.
    if (!m_window.mayDiscardProgram())
        return;
    const QString path = m_window.platform().files->openFileName(fromUtf8(qarmel::kOpenDialogTitle),
                                                                 fromUtf8(qarmel::kOpenDialogFilter));
    if (!path.isEmpty())
        readProgramFile(path);
}

void FileCommands::openFile(const QString &path)
{
    if (m_window.mayDiscardProgram())
        readProgramFile(path);
}

void FileCommands::openRecentFile(const QString &path)
{
    // A missing file is never opened, so no save question is asked; it is dropped from the list,
    // the list is stored and the menu is rebuilt.
    if (QFileInfo::exists(path)) {
        openFile(path);
        return;
    }
    m_recentFiles.removeAll(path);
    storeRecentFiles();
    m_window.platform().messages->warning(
        kEditorTitle,
        tr("%1 no longer exists, so it was taken off the recent files.").arg(QDir::toNativeSeparators(path)));
}

std::optional<FileCommands::ReadProgram> FileCommands::readProgram(const QString &path)
{
    // readFileBytes throws a Failure for an unreadable or oversized file before any parsing.
    const std::string bytes = qarmel::readFileBytes(qarmel::localPath(path));
    const auto progress = [this](int percent) { showProgress(percent); };
    // Only a variable file holding more than one variable asks the user; an empty file or a single
    // variable goes through readOpenedFile below.
    if (!bytes.empty() && qarmel::inputKindOf(bytes) == qarmel::InputKind::VariableFile) {
        const std::vector<qarmel::VariableListing> listing = qarmel::listVariables(bytes);
        if (listing.size() > 1) {
            const std::optional<qsizetype> chosen = chooseVariable(path, listing);
            if (!chosen)
                return std::nullopt;
            // A program chosen from a group has no own format, so Save later cannot overwrite the
            // whole group with this one program.
            return ReadProgram{qarmel::readVariable(bytes, listing[static_cast<std::size_t>(*chosen)].entry, progress),
                               std::nullopt};
        }
    }
    return ReadProgram{qarmel::readOpenedFile(QFileInfo(path).fileName().toStdString(), bytes, progress),
                       ownFormatOf(path, bytes)};
}

std::optional<qsizetype> FileCommands::chooseVariable(const QString &path,
                                                      const std::vector<qarmel::VariableListing> &listing)
{
    VariableChooser *chooser = m_window.platform().variables;
    // Without a chooser, a group cannot be opened at all, and groupMessage's text becomes the
    // refusal.
    if (!chooser)
        throw qarmel::Failure(qarmel::groupMessage(listing.size()));
    QList<VariableChooser::Row> rows;
    for (const qarmel::VariableListing &variable : listing) {
        // A damaged variable shows "damaged" as its form and no size.
        const std::string_view form = variable.damaged ? std::string_view("damaged") : qarmel::formName(variable.form);
        rows.append({qarmel::glyphText(variable.entry.folder), qarmel::glyphText(variable.entry.name),
                     QString::fromUtf8(variable.kind.data(), static_cast<qsizetype>(variable.kind.size())),
                     variable.damaged ? QString() : QString::number(variable.size),
                     QString::fromUtf8(form.data(), static_cast<qsizetype>(form.size())), variable.openable()});
    }
    const std::optional<qsizetype> chosen = chooser->choose(QFileInfo(path).fileName(), rows);
    // An index out of range, or a row that may not be chosen, is treated like a cancel and returns
    // nothing.
    if (chosen && (*chosen < 0 || *chosen >= rows.size() || !rows[*chosen].choosable))
        return std::nullopt;
    return chosen;
}

void FileCommands::readProgramFile(const QString &path)
{
    startProgress();
    guarded(*m_window.platform().messages, [&] {
        BarBackOnFailure bar(m_window);
        std::optional<ReadProgram> read;
        try {
            read = readProgram(path);
        } catch (const qarmel::Failure &failure) {
            // Every refusal names the file; the core's message says what it holds.
            QString reason = QString::fromUtf8(failure.what());
            // Adding a period only when it is missing lets "too large" and "too large." both end
            // as "...: too large.".
            if (!reason.endsWith(QLatin1Char('.')))
                reason += QLatin1Char('.');
            throw qarmel::Failure(
                tr("%1 could not be opened: %2").arg(QDir::toNativeSeparators(path), reason).toStdString());
        }
        // A cancelled choice leaves the editor's program and m_file as they were.
        if (!read) {
            m_window.showProgress(100);
            return;
        }
        const qarmel::OpenedProgram &opened = read->opened;
        // The editor's program is replaced only after the whole file was read and converted
        // without a Failure.
        m_window.editor().openProgram(opened.program.text, opened.program.name, opened.program.folder);
        // m_file is set or cleared on every successful open, so Save never writes back to the file
        // that was open before.
        m_file = read->ownFormat ? std::optional(ProgramFile{path, *read->ownFormat}) : std::nullopt;
        m_window.showProgress(100);
        bar.succeeded();
        remember(path);
        // Warnings come after the open has succeeded and been remembered, so the new program is
        // already shown behind them.
        for (const std::string &warning : opened.warnings)
            m_window.platform().messages->warning(kEditorTitle, QString::fromStdString(warning));
        if (opened.fromTokenizedForm)
            m_window.platform().messages->information(kEditorTitle, fromUtf8(qarmel::kConvertedFromTokensNotice));
    });
}

void FileCommands::remember(const QString &path)
{
    // Absolute paths keep one entry per file, whatever folder it was opened from.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a reopened file to the front: [a, b, c] with c opened gives
    // [c, a, b], then anything past kRecentFileCount is cut.
    m_recentFiles.removeAll(absolute);
    m_recentFiles.prepend(absolute);
    while (m_recentFiles.size() > static_cast<qsizetype>(qarmel::kRecentFileCount))
        m_recentFiles.removeLast();
    storeRecentFiles();
}

void FileCommands::storeRecentFiles()
{
    // The menu is rebuilt from the same list that is stored, so the two never disagree.
    m_window.settings().setValue(kRecentFilesKey, m_recentFiles);
    refreshRecentMenu();
}

void FileCommands::refreshRecentMenu()
{
    // Actions made by addAction belong to the menu, so clear deletes them along with their
    // connections.
    m_recentMenu->clear();
    for (const QString &path : m_recentFiles) {
        QAction *action = m_recentMenu->addAction(QDir::toNativeSeparators(path));
        // The path is captured by value, so each action keeps its own entry even after the list
        // changes.
        connect(action, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    // An empty list greys out the Recent Files submenu rather than showing it empty.
    m_recentMenu->menuAction()->setEnabled(!m_recentFiles.isEmpty());
}
