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
        m_txt.setMarks(ProgramTextArea::MarkLayer::CurrentLine, {});
        return;
    }
    QTextEdit::ExtraSelection line;
    line.format.setBackground(languageTheme::kCurrentLine);
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = m_txt.textCursor();
    line.cursor.clearSelection();
    m_txt.setMarks(ProgramTextArea::MarkLayer::CurrentLine, {line});
}
