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
#include "files/FileAccess.h"
#include "platform/FileDialogs.h"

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

FileCommands::FileCommands(FrmMain &window)
    : QObject(&window),
      m_window(window),
      m_recentMenu(new QMenu(tr("Recent Files"), &window)),
      m_recentFiles(readRecentFiles(window.settings()))
{
    reportSettingsTrouble();
    refreshRecentMenu();
    // A save killed before it was done left its temporary file in one of these folders.
    QSet<QString> folders;
    for (const QString &path : std::as_const(m_recentFiles))
        folders.insert(QFileInfo(path).absolutePath());
    for (const QString &folder : std::as_const(folders))
        qarmel::removeLeftoverTemporaries(qarmel::localPath(folder));
}

void FileCommands::reportSettingsTrouble()
{
    if (m_settingsTroubleReported || m_window.settings().status() == QSettings::NoError)
        return;
    m_settingsTroubleReported = true;
    m_window.statusStrip().showNotice(
        tr("The settings file %1 cannot be read or written, so the recent files are not kept.")
            .arg(QDir::toNativeSeparators(m_window.settings().fileName())));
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

void FileCommands::readProgramFile(const QString &path)
{
    m_window.showProgress(0);
    guarded(*m_window.platform().messages, [&] {
        std::string bytes;
        try {
            bytes = qarmel::readFileBytes(qarmel::localPath(path));
        } catch (const qarmel::Failure &failure) {
            throw qarmel::Failure(tr("%1 could not be opened: %2.")
                                      .arg(QDir::toNativeSeparators(path), QString::fromUtf8(failure.what()))
                                      .toStdString());
        }
        const qarmel::OpenedProgram opened = qarmel::readOpenedFile(QFileInfo(path).fileName().toStdString(), bytes,
                                                                    [this](int percent) { showProgress(percent); });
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
    while (m_recentFiles.size() > static_cast<qsizetype>(qarmel::kRecentFileCount))
        m_recentFiles.removeLast();
    storeRecentFiles();
}

void FileCommands::storeRecentFiles()
{
    m_window.settings().setValue(kRecentFilesKey, m_recentFiles);
    m_window.settings().sync();
    reportSettingsTrouble();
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
