// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TabIndentation.h"

#include "app/ProgramTextArea.h"
#include "core/text/LineIndentation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>

namespace {

// The key combinations the filter tells apart. None means the event goes on to the text area
// untouched.
enum class TabKey { None, Tab, ShiftTab, CtrlTab, CtrlShiftTab };

TabKey tabKeyOf(const QKeyEvent &key)
{
    // The keypad flag is dropped, so the same key counts alike whether or not Qt marks it as
    // keypad.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool control = modifiers & Qt::ControlModifier;
    // Alt or Meta with Tab is left alone for the system or other shortcuts.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return TabKey::None;
    // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift, and both count as backwards.
    // For example, Ctrl+Shift+Tab becomes CtrlShiftTab.
    const bool backwards =
        key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
    if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab)
        return TabKey::None;
    if (control)
        return backwards ? TabKey::CtrlShiftTab : TabKey::CtrlTab;
    return backwards ? TabKey::ShiftTab : TabKey::Tab;
}

QString spaces(int count)
{
    return QString(count, QLatin1Char(' '));
}

} // namespace

// Filtering on the text area itself lets this object see its key events before the area's own
// handler does.
TabIndentation::TabIndentation(ProgramTextArea &txt, QObject *parent) : QObject(parent), m_txt(txt)
{
    m_txt.installEventFilter(this);
}

bool TabIndentation::eventFilter(QObject *watched, QEvent *event)
{
    // Both event types are handled. Accepting the ShortcutOverride keeps any shortcut from
    // claiming the key, and the KeyPress that follows does the work.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    // m_forwarding lets the synthetic Tab from moveFocus reach the area. Without it that Tab would
    // be caught here again and would indent.
    if (m_forwarding || !key)
        return QObject::eventFilter(watched, event);
    const TabKey tab = tabKeyOf(static_cast<const QKeyEvent &>(*event));
    // In read-only text, plain Tab and Shift+Tab pass through so the area can move the focus. The
    // Ctrl forms are still handled below.
    if (tab == TabKey::None || (m_txt.isReadOnly() && (tab == TabKey::Tab || tab == TabKey::ShiftTab)))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // The text area takes these keys before any shortcut could.
        event->accept();
        return true;
    }
    switch (tab) {
    case TabKey::Tab:
        m_txt.textCursor().hasSelection() ? shiftLines(true) : indentAtCaret();
        break;
    case TabKey::ShiftTab:
        shiftLines(false);
        break;
    case TabKey::CtrlTab:
    case TabKey::CtrlShiftTab:
        moveFocus(tab == TabKey::CtrlTab);
        break;
    case TabKey::None:
        break;
    }
    // Consuming the KeyPress keeps the area from inserting a tab character.
    return true;
}

void TabIndentation::indentAtCaret()
{
    QTextCursor caret = m_txt.textCursor();
    // Inserts the number of spaces that spacesToNextStop gives for the caret's column, counted
    // from the selection start.
    caret.insertText(spaces(qarmel::spacesToNextStop(m_txt.linePlace(caret.selectionStart()).column)));
    m_txt.setTextCursor(caret);
    m_txt.ensureCursorVisible();
}

void TabIndentation::shiftLines(bool inwards)
{
    const QTextCursor caret = m_txt.textCursor();
    const QTextDocument &document = *m_txt.document();
    const QTextBlock first = document.findBlock(caret.selectionStart());
    QTextBlock last = document.findBlock(caret.selectionEnd());
    // A selection that ends at the start of a line leaves that line alone.
    if (last != first && caret.selectionEnd() == last.position())
        last = last.previous();

    QTextCursor edit(m_txt.document());
    // A single edit block makes shifting any number of lines one undo step.
    edit.beginEditBlock();
    // Walks from first to last inclusive. isValid stops the walk at the document's end.
    for (QTextBlock line = first; line.isValid(); line = line.next()) {
        // Only where a line starts: the later pieces of a long line are not lines.
        if (!ProgramTextArea::continuesLine(line))
            shiftLine(edit, line, inwards);
        if (line == last)
            break;
    }
    edit.endEditBlock();

    if (caret.hasSelection()) {
        // The shifted lines stay selected whole, so that the next Tab shifts them again.
        QTextCursor lines(m_txt.document());
        lines.setPosition(first.position());
        // length() - 1 leaves out the block separator. The selection then ends at the line's end,
        // not at the next line's start, which the rule above would otherwise leave unshifted on
        // the next Tab.
        lines.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        m_txt.setTextCursor(lines);
    }
}

void TabIndentation::shiftLine(QTextCursor &edit, const QTextBlock &line, bool inwards)
{
    edit.setPosition(line.position());
    if (inwards) {
        // Empty lines stay empty, so no trailing spaces are added.
        if (!line.text().isEmpty())
            edit.insertText(spaces(qarmel::kIndentWidth));
    } else {
        // Removes from the line's start as many characters as outdentWidth reports. Zero leaves
        // the line as it is.
        edit.setPosition(line.position() + qarmel::outdentWidth(line.text().toStdString()), QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    }
}

void TabIndentation::moveFocus(bool forwards)
{
    // The text area passes plain Tab on to the focus chain when it is not indenting.
    QKeyEvent tab(QEvent::KeyPress, forwards ? Qt::Key_Tab : Qt::Key_Backtab,
                  forwards ? Qt::NoModifier : Qt::ShiftModifier);
    // sendEvent delivers synchronously, so the flag is set for exactly this one event.
    m_forwarding = true;
    QApplication::sendEvent(&m_txt, &tab);
    m_forwarding = false;
}
