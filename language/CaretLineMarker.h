// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTextCursor>

class ProgramTextArea;

// Shades the whole line the caret is on.
class CaretLineMarker : public QObject {
    Q_OBJECT

public:
    CaretLineMarker(ProgramTextArea &txt, QObject *parent);

    void setActive(bool active);

private:
    void mark();

    ProgramTextArea &m_txt;
    // The cursor the shade is drawn at, shared with the text area's marks: an edit moves it as it
    // moves the caret, so after a typed key it is usually still where the caret is.
    QTextCursor m_marked;
    bool m_active = false;
};
