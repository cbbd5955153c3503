#include "files/FileCommands.h"

#include "app/ErrorReporting.h"
#include "app/FrmMain.h"
#include "app/MainMenu.h"
#include "app/ProgramEditor.h"
#include "app/ProgramTextArea.h"
#include "app/TextConversion.h"
#include "core/common/Failure.h"
#include "core/files/FileMessages.h"
#include "core/files/ProgramFormats.h"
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
#include <QSettings>

#include <optional>

namespace {

constexpr int kRecentFileCount = 8;
const QString kRecentFilesKey = QStringLiteral("files/recent");

QString saveAsFilter()
{
    QStringList entries;
    for (const auto &entry : qarmel::kOutputFormats)
        entries << fromUtf8(entry.filter);
    return entries.join(QStringLiteral(";;"));
}

// A name typed without a known extension takes the one of the chosen filter entry.
QString withExtension(const QString &path, const QString &selectedFilter)
{
    for (const auto &entry : qarmel::kOutputFormats)
        if (path.endsWith(fromUtf8(entry.extension), Qt::CaseInsensitive))
            return path;
    for (const auto &entry : qarmel::kOutputFormats)
        if (selectedFilter == fromUtf8(entry.filter))
            return path + fromUtf8(entry.extension);
    return path;
}

// Save writes Graph Link text whatever the name; a name without extension gets the text's one.
QString withTextExtension(const QString &path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".txt") : path;
}

} // namespace

FileCommands::FileCommands(FrmMain &window)
    : QObject(&window),
      m_window(window),
      m_recentMenu(new QMenu(tr("Recent Files"), &window)),
      m_recentFiles(window.settings().value(kRecentFilesKey).toStringList())
{
    refreshRecentMenu();
}

void FileCommands::showProgress(int percent)
{
    m_window.showProgress(percent);
    // Let the bar repaint; user input waits until the command is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool FileCommands::hasSomethingToSave()
{
    if (m_window.Txt().programLength() > 0)
        return true;
    m_window.platform().messages->warning(fromUtf8(qarmel::kNothingToSaveTitle),
                                          fromUtf8(qarmel::kNothingToSaveMessage));
    return false;
}

bool FileCommands::save()
{
    if (!hasSomethingToSave())
        return false;
    const QString path = m_window.platform().files->saveFileName(
        fromUtf8(qarmel::kSaveDialogTitle), fromUtf8(qarmel::kSaveDialogFilter), m_window.programName() + ".txt");
    return !path.isEmpty() && writeProgramFile(withTextExtension(path), qarmel::OutputFormat::GraphLinkText);
}

bool FileCommands::saveAs()
{
    if (!hasSomethingToSave())
        return false;
    QString selectedFilter;
    const QString path = m_window.platform().files->saveFileName(fromUtf8(qarmel::kSaveAsDialogTitle), saveAsFilter(),
                                                                 m_window.programName(), &selectedFilter);
    if (path.isEmpty())
        return false;
    const QString named = withExtension(path, selectedFilter);
    std::optional<qarmel::OutputFormat> format;
    guarded(*m_window.platform().messages, [&] { format = qarmel::outputFormatOf(named.toStdString()); });
    return format && writeProgramFile(named, *format);
}

bool FileCommands::writeProgramFile(const QString &path, qarmel::OutputFormat format)
{
    bool written = false;
    m_window.showProgress(0);
    guarded(*m_window.platform().messages, [&] {
        const qarmel::CalculatorProgram program{m_window.Txt().program(), m_window.editor().programName(),
                                                m_window.editor().programFolder()};
        const QString shownPath = QDir::toNativeSeparators(path);
        const std::string bytes =
            qarmel::programFileBytes(format, program, shownPath.toStdU16String(), m_window.Txt().caretPosition(),
                                     [this](int percent) { showProgress(percent); });
        try {
            qarmel::replaceFileBytes(qarmel::localPath(path), bytes);
        } catch (const qarmel::Failure &failure) {
            throw qarmel::Failure(tr("The program could not be saved as %1: %2.")
                                      .arg(shownPath, QString::fromUtf8(failure.what()))
                                      .toStdString());
        }
        m_window.editor().markSaved();
        remember(path);
        written = true;
    });
    // A bar left full would say the save went through.
    m_window.showProgress(written ? 100 : 0);
    return written;
}

void FileCommands::open()
{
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

std::optional<qarmel::OpenedProgram> FileCommands::readProgram(const QString &path)
{
    const std::string bytes = qarmel::readFileBytes(qarmel::localPath(path));
    const auto progress = [this](int percent) { showProgress(percent); };
    if (!bytes.empty() && qarmel::inputKindOf(bytes) == qarmel::InputKind::VariableFile) {
        const std::vector<qarmel::VariableListing> listing = qarmel::listVariables(bytes);
        if (listing.size() > 1) {
            const std::optional<qsizetype> chosen = chooseVariable(path, listing);
            if (!chosen)
                return std::nullopt;
            return qarmel::readVariable(bytes, listing[static_cast<std::size_t>(*chosen)].entry, progress);
        }
    }
    return qarmel::readOpenedFile(QFileInfo(path).fileName().toStdString(), bytes, progress);
}

std::optional<qsizetype> FileCommands::chooseVariable(const QString &path,
                                                      const std::vector<qarmel::VariableListing> &listing)
{
    VariableChooser *chooser = m_window.platform().variables;
    if (!chooser)
        throw qarmel::Failure(qarmel::groupMessage(listing.size()));
    QList<VariableChooser::Row> rows;
    for (const qarmel::VariableListing &variable : listing) {
        const std::string_view form = variable.damaged ? std::string_view("damaged") : qarmel::formName(variable.form);
        rows.append({qarmel::glyphText(variable.entry.folder), qarmel::glyphText(variable.entry.name),
                     QString::fromUtf8(variable.kind.data(), static_cast<qsizetype>(variable.kind.size())),
                     variable.damaged ? QString() : QString::number(variable.size),
                     QString::fromUtf8(form.data(), static_cast<qsizetype>(form.size())), variable.openable()});
    }
    const std::optional<qsizetype> chosen = chooser->choose(QFileInfo(path).fileName(), rows);
    if (chosen && (*chosen < 0 || *chosen >= rows.size() || !rows[*chosen].choosable))
        return std::nullopt;
    return chosen;
}

void FileCommands::readProgramFile(const QString &path)
{
    m_window.showProgress(0);
    guarded(*m_window.platform().messages, [&] {
        std::optional<qarmel::OpenedProgram> read;
        try {
            read = readProgram(path);
        } catch (const qarmel::Failure &failure) {
            // Every refusal names the file; the core's message says what it holds.
            QString reason = QString::fromUtf8(failure.what());
            if (!reason.endsWith(QLatin1Char('.')))
                reason += QLatin1Char('.');
            throw qarmel::Failure(
                tr("%1 could not be opened: %2").arg(QDir::toNativeSeparators(path), reason).toStdString());
        }
        if (!read) {
            m_window.showProgress(100);
            return;
        }
        const qarmel::OpenedProgram &opened = *read;
        m_window.editor().openProgram(opened.program.text, opened.program.name, opened.program.folder);
        m_window.showProgress(100);
        remember(path);
        for (const std::string &warning : opened.warnings)
            m_window.platform().messages->warning(kEditorTitle, QString::fromStdString(warning));
        if (opened.fromTokenizedForm)
            m_window.platform().messages->information(kEditorTitle, fromUtf8(qarmel::kConvertedFromTokensNotice));
    });
}

void FileCommands::remember(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_recentFiles.removeAll(absolute);
    m_recentFiles.prepend(absolute);
    while (m_recentFiles.size() > kRecentFileCount)
        m_recentFiles.removeLast();
    storeRecentFiles();
}

void FileCommands::storeRecentFiles()
{
    m_window.settings().setValue(kRecentFilesKey, m_recentFiles);
    refreshRecentMenu();
}

void FileCommands::refreshRecentMenu()
{
    m_recentMenu->clear();
    for (const QString &path : m_recentFiles) {
        QAction *action = m_recentMenu->addAction(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    m_recentMenu->menuAction()->setEnabled(!m_recentFiles.isEmpty());
}
