#include "FileCommands.h"

#include "ErrorReporting.h"
#include "FileDialogs.h"
#include "FileStrip.h"
#include "FrmMain.h"
#include "MainMenu.h"
#include "ProgramEditor.h"
#include "ProgramTextArea.h"
#include "StatusStrip.h"
#include "TextConversion.h"
#include "files/FileMessages.h"
#include "files/ProgramFormats.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QSaveFile>

namespace {

constexpr int kRecentFileCount = 8;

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

} // namespace

FileCommands::FileCommands(FrmMain &window) : QObject(&window), m_window(window), m_recentMenu(new QMenu(tr("Recent Files"), &window))
{
}

void FileCommands::showProgress(int percent)
{
    m_window.statusStrip().Bar->setValue(percent);
    // Let the bar repaint; user input waits until the command is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool FileCommands::hasSomethingToSave()
{
    if (m_window.Txt().programLength() > 0)
        return true;
    m_window.platform().messages->warning(fromUtf8(qarmel::kNothingToSaveTitle), fromUtf8(qarmel::kNothingToSaveMessage));
    return false;
}

bool FileCommands::save()
{
    if (!hasSomethingToSave())
        return false;
    const QString path = m_window.platform().files->saveFileName(
        fromUtf8(qarmel::kSaveDialogTitle), fromUtf8(qarmel::kSaveDialogFilter), m_window.fileStrip().TxtFile->text() + ".txt");
    return !path.isEmpty() && writeProgramFile(path);
}

bool FileCommands::saveAs()
{
    if (!hasSomethingToSave())
        return false;
    QString selectedFilter;
    const QString path = m_window.platform().files->saveFileName(
        fromUtf8(qarmel::kSaveAsDialogTitle), saveAsFilter(), m_window.fileStrip().TxtFile->text(), &selectedFilter);
    return !path.isEmpty() && writeProgramFile(withExtension(path, selectedFilter));
}

bool FileCommands::writeProgramFile(const QString &path)
{
    bool written = false;
    guarded(*m_window.platform().messages, [&] {
        const qarmel::OutputFormat format = qarmel::outputFormatOf(path.toStdString());
        const qarmel::CalculatorProgram program{m_window.Txt().program(), m_window.editor().programName(),
                                                m_window.editor().programFolder()};
        QProgressBar &bar = *m_window.statusStrip().Bar;
        bar.setRange(0, 100);
        bar.setValue(0);
        const std::string bytes = qarmel::programFileBytes(format, program, QDir::toNativeSeparators(path).toStdU16String(),
                                                           m_window.Txt().caretPosition(),
                                                           [this](int percent) { showProgress(percent); });
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())
            || !file.commit()) {
            reportFailure(*m_window.platform().messages, tr("The program could not be saved as %1: %2")
                                                            .arg(QDir::toNativeSeparators(path), file.errorString()));
            return;
        }
        bar.setValue(100);
        m_window.editor().markSaved();
        remember(path);
        written = true;
    });
    return written;
}

void FileCommands::open()
{
    if (!m_window.mayDiscardProgram())
        return;
    const QString path =
        m_window.platform().files->openFileName(fromUtf8(qarmel::kOpenDialogTitle), fromUtf8(qarmel::kOpenDialogFilter));
    if (!path.isEmpty())
        readProgramFile(path);
}

void FileCommands::openFile(const QString &path)
{
    if (m_window.mayDiscardProgram())
        readProgramFile(path);
}

void FileCommands::readProgramFile(const QString &path)
{
    guarded(*m_window.platform().messages, [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            reportFailure(*m_window.platform().messages,
                          tr("%1 could not be opened: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
            return;
        }
        const QByteArray bytes = file.readAll();
        QProgressBar &bar = *m_window.statusStrip().Bar;
        bar.setRange(0, 100);
        bar.setValue(0);
        const qarmel::OpenedProgram opened =
            qarmel::readOpenedFile(QFileInfo(path).fileName().toStdString(), bytes.toStdString(),
                                   [this](int percent) { showProgress(percent); });
        m_window.editor().openProgram(opened.program.text, opened.program.name, opened.program.folder);
        bar.setValue(100);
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
    refreshRecentMenu();
}

void FileCommands::refreshRecentMenu()
{
    m_recentMenu->clear();
    for (const QString &path : m_recentFiles) {
        QAction *action = m_recentMenu->addAction(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
    }
    m_recentMenu->menuAction()->setEnabled(!m_recentFiles.isEmpty());
}
