// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <functional>
#include <string>
#include <string_view>

// The edit line of the find and replace boxes. It holds calculator text: each character is the
// look-alike of one code, so the calculator's own characters can be typed, pasted or put in with
// the Special Characters keys, while characters without a code are left out.
class FindField : public QLineEdit {
    Q_OBJECT

public:
    explicit FindField(std::function<bool()> capsLockOn, QWidget *parent = nullptr);

    // The codes of the text, up to the first code 0 as in every one-line field.
    std::string calculatorText() const;

signals:
    // Typed or pasted characters that have no calculator code, each once; the rest was kept.
    void charactersLeftOut(const QString &characters);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void keepCalculatorCharacters(const QString &text);

    std::function<bool()> m_capsLockOn;
};
