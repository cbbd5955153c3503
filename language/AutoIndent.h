#pragma once

#include <QObject>

#include <string_view>

class ProgramTextArea;

// Indentation while typing, in spaces: Enter starts the new line at the current line's
// indentation, one level deeper after a line that opens a block; a closing or middle word typed at
// the start of a line (EndIf, Else) moves the line back to its opener's indentation.
class AutoIndent : public QObject {
    Q_OBJECT

public:
    AutoIndent(ProgramTextArea &txt, QObject *parent);

    void setActive(bool active) { m_active = active; }

    // The indentation of a new line started after `before`, the text left on the line above.
    static int newLineIndentation(std::string_view before);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startIndentedLine();
    void typeThenAlignClosingWord(QEvent *event);
    void alignClosingWord();

    ProgramTextArea &m_txt;
    bool m_active = false;
    bool m_forwarding = false;
};
