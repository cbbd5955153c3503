// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/ProgramFormats.h"
#include "core/files/VariableListing.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

class FrmMain;
class QMenu;

// Save, Save As and Open: the program between the editor and files on disk. A file is replaced
// only when every byte of the new one is written, and the editor's program only when a file
// was read whole.
class FileCommands : public QObject {
    Q_OBJECT

public:
    explicit FileCommands(FrmMain &window);

    // Save: back to the file the program came from or was last saved to, in that file's format,
    // without a dialog; a program without such a file goes to Save As. True when a file was written.
    bool saveToItsFile();
    // Save in the Graph Link text format whatever the name, asking for the file (a name without
    // extension gets .txt); true when a file was written.
    bool save();
    // Save in the format the chosen file name or filter asks for.
    bool saveAs();
    // Asks for a file to open, after the save question when there is unsaved work.
    void open();
    // Opens the given file, after the save question when there is unsaved work.
    void openFile(const QString &path);
    // As openFile; a file that no longer exists is taken off the list, with a message.
    void openRecentFile(const QString &path);

    // Kept between runs in the window's settings.
    QStringList recentFiles() const { return m_recentFiles; }
    QMenu *recentMenu() const { return m_recentMenu; }

    // The file Save writes to, if the program has one.
    std::optional<QString> fileOfProgram() const;

private:
    struct ProgramFile {
        QString path;
        qarmel::OutputFormat format;
    };

    // The name a dialog suggests: the program's name, or a plain word when it has none.
    QString suggestedName() const;
    // Says so when the program is empty.
    bool hasSomethingToSave();
    bool writeProgramFile(const QString &path, qarmel::OutputFormat format);
    void readProgramFile(const QString &path);
    // A program read from a file, with the format Save writes back to that file: none for plain
    // text or for a program chosen from a group, which Save must not overwrite with one program.
    struct ReadProgram {
        qarmel::OpenedProgram opened;
        std::optional<qarmel::OutputFormat> ownFormat;
    };
    // The program the file holds; a group's is the one the user chooses (nothing: cancelled).
    std::optional<ReadProgram> readProgram(const QString &path);
    std::optional<qsizetype> chooseVariable(const QString &path, const std::vector<qarmel::VariableListing> &listing);
    void remember(const QString &path);
    void storeRecentFiles();
    void refreshRecentMenu();
    // Says once, in the status strip, that the settings file could not be read or written.
    void reportSettingsTrouble();
    // Sets the bar; it is painted only once the command has run long enough to be waited for.
    void showProgress(int percent);
    void startProgress();

    FrmMain &m_window;
    QMenu *m_recentMenu;
    QStringList m_recentFiles;
    std::optional<ProgramFile> m_file;
    bool m_settingsTroubleReported = false;
    // Since the running open or save began.
    QElapsedTimer m_commandTime;
};
