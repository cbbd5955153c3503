// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/PadStack.h"
#include "platform/MessageBoxes.h"
#include "platform/Platform.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class EditCommands;
class FileStrip;
class GoToLineBar;
class LockKeys;
class PadStackWidget;
class ProgramEditor;
class ProgramTextArea;
class QDockWidget;
class QMenu;
class QSettings;
class StatusStrip;
struct MainMenu;

// The main window: the program text in the centre, the file strip and catalogs on the left, the
// pad stack on the right, the character pads along the bottom, the status strip and the menus.
// The public methods below are everything a feature may use of it; the strips' own widgets are
// the spine's, and only its tests reach them.
class FrmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit FrmMain(const Platform &platform, QWidget *parent = nullptr);
    ~FrmMain() override;

    // The program being edited: opening, inserting commands, the name and folder, messages.
    ProgramEditor &editor() { return *m_editor; }
    // The text area that shows the program, with its caret and selection.
    ProgramTextArea &Txt() { return *m_txt; }
    // The menus, where features add and connect their entries.
    MainMenu &menu() { return *m_menu; }
    // Cut, copy, paste and select all, as the Edit menu runs them.
    EditCommands &editCommands() { return *m_editCommands; }
    // The column on the left, below the file strip, that holds the catalogs.
    QWidget &catalogArea() { return *m_catalogArea; }
    // The strip along the bottom that holds the character pads.
    QWidget &characterPadArea() { return *m_characterPadArea; }
    // Builds one of the stacked pads' controls below its title strip with `fill`: at once for the
    // pad open at start, else when the pad first opens or `padBody` is asked for it.
    void fillPad(qarmel::Pad pad, std::function<void(QWidget &body)> fill);
    // Where one of the stacked pads has its controls, built first if they are still due.
    QWidget &padBody(qarmel::Pad pad);
    // Message boxes, file dialogs, clipboard and keyboard locks.
    const Platform &platform() const { return m_platform; }
    // What is kept between runs: the recent files, the window's size and place.
    QSettings &settings() { return *m_settings; }
    // The program's name as the file strip shows it, which may be empty.
    QString programName() const;
    // Shows how far a long file command has come, from 0 to 100, in the status strip.
    void showProgress(int percent);
    // Shows where the caret is in the status strip; an empty text clears it.
    void showCaretPlace(const QString &place);
    // Shows how many problems the checker found in the status strip; a negative count hides it.
    void showProblemCount(int count);
    // Docks a panel below the program text, `height` pixels high.
    void addBottomPanel(QDockWidget &panel, int height);
    // Adds a menu to the menu bar in front of the Menus menu.
    QMenu &addMenuBeforeMenus(const QString &title);
    // Caps, Num and the Insert toggle, which tell when they change.
    LockKeys &lockKeys() { return *m_lockKeys; }

    // Lock-key queries: -1 when the key is on, 0 when it is off.
    int GetCapsLockKey() const;
    int GetInsertKey() const;
    int GetNumKey() const;

    // Asks whether to save when there is unsaved work, and ends the program unless the user
    // cancels or the save does not succeed.
    void ExitProgram();
    // The answer to the last save question asked.
    MessageBoxes::Answer ExitAnswer() const { return m_exitAnswer; }
    // True when the program may be replaced: nothing unsaved, or the user saved it or chose not to.
    bool mayDiscardProgram();
    // New program, after the save question when there is unsaved work.
    void newProgram();
    // True once the program has ended and the window is closing for good.
    bool hasEnded() const { return m_ended; }
    // The save that the Yes answer runs; it tells whether a file was written.
    void setSaveCommand(std::function<bool()> save) { m_save = std::move(save); }

    // The first size when no screen is known; on a screen, the window first takes the screen's
    // free area less room for its title bar and the desktop's panel.
    static constexpr QSize kFirstSize{1280, 680};
    // The window's first size on a screen with that much free room.
    static QSize firstSizeOn(const QSize &available);

    // The spine's own widgets, for its tests; features use the methods above.
    FileStrip &fileStrip() { return *m_fileStrip; }
    StatusStrip &statusStrip() { return *m_statusStrip; }
    PadStackWidget &padStack() { return *m_padStack; }

signals:
    // The program is over: the application quits on this.
    void programEnded();
    // The file strip's Open or Save button was clicked.
    void openClicked();
    void saveClicked();
    // The status strip's count of problems was clicked.
    void problemCountClicked();
    // The settings were written to their file, after the repaints asked for before.
    void settingsWritten();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildCentre();
    void placeWindow();
    bool maySaveFirst(const QString &question);
    void connectMenu();
    void load();
    void showLocks();
    void updateCounter();
    void updateTitle();
    void endProgram();

    Platform m_platform;
    std::unique_ptr<QSettings> m_ownSettings;
    QSettings *m_settings;
    std::unique_ptr<MainMenu> m_menu;
    ProgramTextArea *m_txt;
    FileStrip *m_fileStrip;
    StatusStrip *m_statusStrip;
    PadStackWidget *m_padStack;
    QWidget *m_catalogArea;
    QWidget *m_characterPadArea;
    ProgramEditor *m_editor;
    EditCommands *m_editCommands;
    LockKeys *m_lockKeys;
    GoToLineBar *m_goToLine;
    std::function<bool()> m_save;
    MessageBoxes::Answer m_exitAnswer = MessageBoxes::Answer::Cancel;
    bool m_ended = false;
};
