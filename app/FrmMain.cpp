// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrmMain.h"

#include "app/EditCommands.h"
#include "app/ErrorReporting.h"
#include "app/FileStrip.h"
#include "app/GoToLineBar.h"
#include "app/LaterSettingsWrite.h"
#include "app/LockIndicator.h"
#include "app/LockKeys.h"
#include "app/MainMenu.h"
#include "app/PadPanel.h"
#include "app/PadStackWidget.h"
#include "app/ProgramEditor.h"
#include "app/ProgramTextArea.h"
#include "app/StatusStrip.h"
#include "app/TabIndentation.h"
#include "app/Theme.h"
#include "core/pads/CatalogStack.h"
#include "core/pads/PadStack.h"
#include "platform/Settings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kCaption = QStringLiteral("Qarmel TI Program Editor");
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kLeavingQuestion = QStringLiteral("Do you want to save your work before you leave?");
const QString kReplacingQuestion = QStringLiteral("Do you want to save your program before it is replaced?");

// Room for the window's title bar and the desktop's panel, on a screen the window must fit.
constexpr QSize kDesktopMargins{40, 80};

// A window kept from a larger screen, or from a place on a screen no longer there, is brought
// wholly onto the free area of the screen it opens on, with room left for its title bar.
QRect fittedToScreen(const QRect &window, const QRect &available)
{
    QRect fitted(window.topLeft(), window.size().boundedTo(available.size() - kDesktopMargins));
    fitted.moveLeft(std::clamp(fitted.left(), available.left(), available.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), available.top(), available.bottom() + 1 - fitted.height()));
    return fitted;
}

// Contents of a fixed size scroll when the window is smaller than they are, instead of being cut.
QScrollArea *scrolling(QWidget *contents)
{
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("PadScroll"));
    area->setWidget(contents);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->viewport()->setAutoFillBackground(false);
    return area;
}

// A column of pads scrolls up and down only: it is always as wide as its contents. The contents
// lie from its top whatever its height, so a column made shorter or taller paints only what it
// uncovers, not all its pads again.
QScrollArea *scrollingColumn(QWidget *contents)
{
    QScrollArea *area = scrolling(contents);
    for (QWidget *part : {static_cast<QWidget *>(area), area->viewport(), contents})
        part->setAttribute(Qt::WA_StaticContents);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int contentsWidth = contents->minimumSize().expandedTo(contents->minimumSizeHint()).width();
    area->setMinimumWidth(contentsWidth + area->verticalScrollBar()->sizeHint().width());
    area->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return area;
}

// The window's slate is its own background only: its parts keep the desktop's window colour, in
// which the menu bar, the scrolled columns and the controls' outlines are drawn.
void keepDesktopWindowColour(QWidget &part)
{
    QPalette palette;
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    part.setPalette(palette);
}

} // namespace

FrmMain::FrmMain(const Platform &platform, QWidget *parent)
    : QMainWindow(parent),
      m_platform(platform),
      m_ownSettings(platform.settings ? nullptr : userSettings()),
      m_settings(platform.settings ? platform.settings : m_ownSettings.get()),
      m_menu(std::make_unique<MainMenu>(menuBar())),
      m_txt(new ProgramTextArea),
      m_fileStrip(new FileStrip),
      m_statusStrip(new StatusStrip),
      m_padStack(new PadStackWidget),
      m_catalogArea(new QWidget),
      m_characterPadArea(new QWidget),
      m_editor(new ProgramEditor(*m_txt, *m_fileStrip->TxtFile, *m_fileStrip->TxTFolder, *platform.messages, this)),
      m_editCommands(new EditCommands(*m_editor, *platform.clipboard, this)),
      m_lockKeys(new LockKeys(*platform.locks, this)),
      m_goToLine(new GoToLineBar(*m_txt, *this))
{
    setObjectName(QStringLiteral("FrmMain"));
    connect(new LaterSettingsWrite(*m_settings, this), &LaterSettingsWrite::written, this, &FrmMain::settingsWritten);
    m_fileStrip->setStyleSheet(theme::fileStripStyleSheet());
    m_statusStrip->setStyleSheet(theme::statusStripStyleSheet());
    m_txt->setPalette(theme::textAreaPalette(m_txt->palette()));
    // The scroll bar keeps the desktop's colours, as the columns' scroll bars do: each of them set,
    // since a palette passes on to children the colours it sets.
    QPalette desktop = QApplication::palette();
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    m_txt->verticalScrollBar()->setPalette(desktop);
    m_txt->setEdgeColour(theme::kStripEdge);
    setCentralWidget(buildCentre());
    placeWindow();
    connectMenu();
    qApp->installEventFilter(this);
    load();
}

FrmMain::~FrmMain()
{
    qApp->removeEventFilter(this);
}

QWidget *FrmMain::buildCentre()
{
    auto *centre = new QWidget;
    centre->setObjectName(QStringLiteral("Centre"));
    // The Problems panel takes its room from the centre's foot: the parts that stay where they
    // are need not be painted again.
    centre->setAttribute(Qt::WA_StaticContents);
    m_txt->setAccessibleName(tr("Program text"));
    m_txt->setContextMenuPolicy(Qt::CustomContextMenu);
    new TabIndentation(*m_txt, this);
    connect(m_txt, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->Edit->popup(m_txt->mapToGlobal(at)); });
    m_catalogArea->setObjectName(QStringLiteral("Picture5"));
    m_catalogArea->setFixedSize(qarmel::kCatalogAreaWidth, qarmel::kCatalogAreaHeight);
    m_characterPadArea->setObjectName(QStringLiteral("CharacterPads"));
    m_fileStrip->setFixedWidth(qarmel::kCatalogAreaWidth);

    auto *leftColumn = new QWidget;
    auto *left = new QVBoxLayout(leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(m_fileStrip);
    left->addWidget(m_catalogArea);
    left->addStretch();

    // The text takes every pixel the pads leave; the status strip is one row across the window,
    // so that its notices have the window's width.
    auto *grid = new QGridLayout(centre);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setSpacing(6);
    grid->addWidget(scrollingColumn(leftColumn), 0, 0);
    grid->addWidget(m_txt, 0, 1);
    grid->addWidget(scrollingColumn(m_padStack), 0, 2);
    grid->addWidget(scrolling(m_characterPadArea), 1, 0, 1, 3);
    grid->addWidget(m_statusStrip, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);
    return centre;
}

void FrmMain::placeWindow()
{
    const bool restored = restoreGeometry(m_settings->value(kGeometryKey).toByteArray());
    const QScreen *screen = restored ? QGuiApplication::screenAt(geometry().center()) : nullptr;
    if (!screen)
        screen = this->screen();
    if (!screen) {
        if (!restored)
            resize(kFirstSize);
        return;
    }
    // A size kept from a larger screen, or a place on a screen no longer there, is fitted to this one.
    const QRect available = screen->availableGeometry();
    if (restored) {
        setGeometry(
            fittedToScreen(geometry(), available.adjusted(0, 0, -kDesktopMargins.width(), -kDesktopMargins.height())));
        return;
    }
    resize(available.size() - kDesktopMargins);
}

QSize FrmMain::firstSizeOn(const QSize &available)
{
    return available - kDesktopMargins;
}

void FrmMain::connectMenu()
{
    MainMenu &menu = *m_menu;
    connect(menu.NewFile, &QAction::triggered, this, &FrmMain::newProgram);
    connect(m_fileStrip->cmdNew, &QToolButton::clicked, this, &FrmMain::newProgram);
    connect(m_fileStrip->CmdOpen, &QToolButton::clicked, this, &FrmMain::openClicked);
    connect(m_fileStrip->CmdSave, &QToolButton::clicked, this, &FrmMain::saveClicked);
    connect(m_editor, &ProgramEditor::notice, m_statusStrip, &StatusStrip::showNotice);
    connect(menu.CopyYourCode, &QAction::triggered, m_editCommands, &EditCommands::copyYourCode);
    connect(menu.ExitMenu, &QAction::triggered, this, &FrmMain::ExitProgram);

    connect(menu.UndoMenu, &QAction::triggered, m_txt, &QPlainTextEdit::undo);
    connect(menu.RedoMenu, &QAction::triggered, m_txt, &QPlainTextEdit::redo);
    connect(m_txt, &QPlainTextEdit::undoAvailable, menu.UndoMenu, &QAction::setEnabled);
    connect(m_txt, &QPlainTextEdit::redoAvailable, menu.RedoMenu, &QAction::setEnabled);
    menu.UndoMenu->setEnabled(false);
    menu.RedoMenu->setEnabled(false);
    connect(menu.CutMenu, &QAction::triggered, m_editCommands, &EditCommands::cut);
    connect(menu.CopyMenu, &QAction::triggered, m_editCommands, &EditCommands::copy);
    connect(menu.PasteMenu, &QAction::triggered, m_editCommands, &EditCommands::paste);
    connect(menu.SelectAllMenu, &QAction::triggered, m_editCommands, &EditCommands::selectAll);
    connect(menu.GoToLineMenu, &QAction::triggered, m_goToLine, &GoToLineBar::open);
    connect(m_statusStrip->Problems, &QToolButton::clicked, this, &FrmMain::problemCountClicked);

    connect(m_txt->document(), &QTextDocument::contentsChanged, this, &FrmMain::updateCounter);
    connect(m_txt->document(), &QTextDocument::modificationChanged, this, &FrmMain::updateTitle);
    connect(m_fileStrip->TxtFile, &QLineEdit::textChanged, this, &FrmMain::updateTitle);
    connect(m_editor, &ProgramEditor::startedChanged, this, &FrmMain::updateTitle);
    connect(m_lockKeys, &LockKeys::changed, this, &FrmMain::showLocks);
}

void FrmMain::load()
{
    // The clipboard is left alone: it may hold what the user copied in another program.
    guarded(*m_platform.messages, [&] {
        m_editor->showWelcome();
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, theme::kWindow);
        setPalette(palette);
        setAutoFillBackground(true);
        keepDesktopWindowColour(*menuBar());
        keepDesktopWindowColour(*centralWidget());
        showLocks();
        updateCounter();
        updateTitle();
    });
}

void FrmMain::fillPad(qarmel::Pad pad, std::function<void(QWidget &body)> fill)
{
    m_padStack->fill(pad, std::move(fill));
}

QWidget &FrmMain::padBody(qarmel::Pad pad)
{
    return m_padStack->panel(pad)->body();
}

QString FrmMain::programName() const
{
    return m_fileStrip->TxtFile->text();
}

void FrmMain::showProgress(int percent)
{
    m_statusStrip->Bar->setValue(percent);
}

void FrmMain::showCaretPlace(const QString &place)
{
    m_statusStrip->showCaretPlace(place);
}

void FrmMain::showProblemCount(int count)
{
    m_statusStrip->showProblemCount(count);
}

void FrmMain::addBottomPanel(QDockWidget &panel, int height)
{
    keepDesktopWindowColour(panel);
    addDockWidget(Qt::BottomDockWidgetArea, &panel);
    resizeDocks({&panel}, {height}, Qt::Vertical);
}

QMenu &FrmMain::addMenuBeforeMenus(const QString &title)
{
    auto *added = new QMenu(title, menuBar());
    menuBar()->insertMenu(m_menu->Menus->menuAction(), added);
    return *added;
}

int FrmMain::GetCapsLockKey() const
{
    return m_lockKeys->capsLock() ? -1 : 0;
}

int FrmMain::GetInsertKey() const
{
    return m_lockKeys->insertLight() ? -1 : 0;
}

int FrmMain::GetNumKey() const
{
    return m_lockKeys->numLock() ? -1 : 0;
}

void FrmMain::showLocks()
{
    guarded(*m_platform.messages, [&] {
        m_statusStrip->Caps->setOn(m_lockKeys->capsLock());
        m_statusStrip->Insert->setOn(m_lockKeys->insertLight());
        m_statusStrip->Num->setOn(m_lockKeys->numLock());
        m_txt->setOverwriteMode(m_lockKeys->overwriting());
    });
}

bool FrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Insert alone switches the editor's own insert mode; with Shift or Ctrl it pastes or copies.
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (keyEvent && isActiveWindow()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool insertAlone =
            key->key() == Qt::Key_Insert
            && !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (insertAlone) {
            if (key->isAutoRepeat())
                return true;
            if (event->type() == QEvent::KeyPress)
                m_lockKeys->pressInsert();
            else
                m_lockKeys->releaseInsert();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMain::updateCounter()
{
    m_statusStrip->TxtChar->setText(QString::number(m_txt->programLength()));
}

void FrmMain::updateTitle()
{
    if (!m_editor->isStarted()) {
        setWindowTitle(kCaption);
        setWindowModified(false);
        return;
    }
    const QString name = m_fileStrip->TxtFile->text();
    setWindowTitle((name.isEmpty() ? tr("Untitled") : name) + QStringLiteral("[*] \u2014 ") + kCaption);
    setWindowModified(m_txt->document()->isModified());
}

bool FrmMain::mayDiscardProgram()
{
    return maySaveFirst(kReplacingQuestion);
}

void FrmMain::newProgram()
{
    if (mayDiscardProgram())
        m_editor->newProgram();
}

bool FrmMain::maySaveFirst(const QString &question)
{
    if (!m_editor->hasUnsavedChanges())
        return true;
    m_exitAnswer = m_platform.messages->askYesNoCancel(kLeavingTitle, question);
    switch (m_exitAnswer) {
    case MessageBoxes::Answer::Yes:
        return m_save && m_save();
    case MessageBoxes::Answer::No:
        return true;
    case MessageBoxes::Answer::Cancel:
        return false;
    }
    return false;
}

void FrmMain::ExitProgram()
{
    if (maySaveFirst(kLeavingQuestion))
        endProgram();
}

void FrmMain::endProgram()
{
    m_ended = true;
    emit programEnded();
    close();
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    if (!m_ended)
        ExitProgram();
    if (m_ended) {
        m_settings->setValue(kGeometryKey, saveGeometry());
        event->accept();
    } else
        event->ignore();
}
