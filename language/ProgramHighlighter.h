#pragma once

#include <QSyntaxHighlighter>

// Colours each line by the core lexer's tokens and underlines the checker's problems on it. A
// string or comment ends with its line, so a line is coloured alone and an edit re-colours only
// the lines it touched.
class ProgramHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    explicit ProgramHighlighter(QTextDocument *document);

    // Colours the tokens and underlines the problems, each when asked; a change re-draws every line.
    void setParts(bool colouring, bool underlining);

protected:
    void highlightBlock(const QString &text) override;

private:
    void colourTokens(const QString &text);
    void underlineProblems(int textLength);

    bool m_colouring = false;
    bool m_underlining = false;
};
