// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QTextCursor>

class ProgramTextArea;

// Shades the whole line the caret is on: the row of it the caret is in, from its text to the
// right margin, as the text area shades a selection of its full width. The shade is painted under
// the text rather than given to the text area as a mark, which would draw the row's text twice.
class CaretLineMarker : public QObject {
    Q_OBJECT

public:
    CaretLineMarker(ProgramTextArea &txt, QObject *parent);

    void setActive(bool active);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mark();
    // Where the shade of a caret at `caret` lies in the text area's view; empty while inactive.
    QRect shadeAt(const QTextCursor &caret) const;
    // The whole width of the view along that row.
    QRect rowAt(const QTextCursor &caret) const;

    ProgramTextArea &m_txt;
    // Where the caret was when the shade was last placed; edits move it with the text.
    QTextCursor m_shaded;
    bool m_active = false;
};
