// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/CaretLineMarker.h"

#include "app/ProgramTextArea.h"
#include "language/LanguageTheme.h"

CaretLineMarker::CaretLineMarker(ProgramTextArea &txt, QObject *parent) : QObject(parent), m_txt(txt)
{
    connect(&m_txt, &QPlainTextEdit::cursorPositionChanged, this, &CaretLineMarker::mark);
}

void CaretLineMarker::setActive(bool active)
{
    m_active = active;
    mark();
}

void CaretLineMarker::mark()
{
    if (!m_active) {
        m_marked = {};
        m_txt.setMarks(ProgramTextArea::MarkLayer::CurrentLine, {});
        return;
    }
    const int caret = m_txt.textCursor().position();
    if (!m_marked.isNull() && m_marked.position() == caret)
        return;
    QTextEdit::ExtraSelection line;
    line.format.setBackground(languageTheme::kCurrentLine);
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = QTextCursor(m_txt.document());
    line.cursor.setPosition(caret);
    m_marked = line.cursor;
    m_txt.setMarks(ProgramTextArea::MarkLayer::CurrentLine, {line});
}
