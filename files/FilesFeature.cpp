// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FilesFeature.h"

#include "app/FrmMain.h"
#include "app/MainMenu.h"
#include "files/FileCommands.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

namespace {

// Only the first local file among the dropped URLs counts; non-local URLs are skipped, and none at
// all gives an empty string.
QString droppedFile(const QMimeData *data)
{
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

// Opens a file dropped anywhere on the window; the text area leaves file drops to it.
class FileDropHandler : public QObject {
public:
    FileDropHandler(FileCommands &commands, QObject *parent) : QObject(parent), m_commands(commands) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A drag is accepted only when it carries a local file; anything else goes on to QObject's
        // default handling.
        if (event->type() == QEvent::DragEnter) {
            auto *drag = static_cast<QDragEnterEvent *>(event);
            if (!droppedFile(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            const QString path = droppedFile(drop->mimeData());
            if (!path.isEmpty()) {
                drop->acceptProposedAction();
                // openFile asks the save question first, so a drop can be refused without losing
                // unsaved work.
                m_commands.openFile(path);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FileCommands &m_commands;
};

} // namespace

FileCommands &installFiles(FrmMain &window)
{
    // The commands have the window as parent, so the returned reference stays valid for the
    // window's lifetime.
    auto *commands = new FileCommands(window);
    MainMenu &menu = window.menu();

    QAction *saveAs = new QAction(QObject::tr("Save As..."), &window);
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // Ctrl+S types the Greek sigma.
    QAction *save = new QAction(QObject::tr("Save"), &window);
    save->setObjectName(QStringLiteral("SaveToItsFile"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    // The recent menu and Save are inserted in front of the existing SaveFile entry, in that
    // order.
    menu.File->insertAction(menu.SaveFile, commands->recentMenu()->menuAction());
    menu.File->insertAction(menu.SaveFile, save);
    // Save As goes right after SaveFile; when SaveFile is last, value() gives a null action and
    // insertAction appends at the end.
    menu.File->insertAction(menu.File->actions().value(menu.File->actions().indexOf(menu.SaveFile) + 1), saveAs);

    QObject::connect(menu.OpenFile, &QAction::triggered, commands, &FileCommands::open);
    QObject::connect(&window, &FrmMain::openClicked, commands, &FileCommands::open);
    QObject::connect(save, &QAction::triggered, commands, &FileCommands::saveToItsFile);
    // The menu's SaveFile entry always writes Graph Link text, while the strip's Save button and
    // Ctrl+Alt+S write back to the program's own file.
    QObject::connect(menu.SaveFile, &QAction::triggered, commands, &FileCommands::save);
    QObject::connect(&window, &FrmMain::saveClicked, commands, &FileCommands::saveToItsFile);
    QObject::connect(saveAs, &QAction::triggered, commands, &FileCommands::saveAs);
    // The window calls this for the save before leaving, and its true or false says whether a file
    // was written.
    window.setSaveCommand([commands] { return commands->saveToItsFile(); });

    window.setAcceptDrops(true);
    // The filter has the commands as parent, so it is deleted along with them.
    window.installEventFilter(new FileDropHandler(*commands, commands));
    return *commands;
}
