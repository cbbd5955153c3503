// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// The small prompt through which the menu tree builders ask for a title or an item text. It does
// not block: the main window stays usable, and the command that asked goes on when the answer
// comes. Between questions it is hidden and keeps its field's text.
class Dialog : public QWidget {
    Q_OBJECT

public:
    // Gets the answer as calculator text; an empty answer means there is nothing to add.
    using Answered = std::function<void(const std::string &answer)>;

    static constexpr int kWidth = 366;
    static constexpr int kHeight = 108;

    explicit Dialog(QWidget *mainWindow);

    // Shows the prompt empty, naming the kind of text asked ("Title" or "Item"), and hands the
    // answer to `answered`. A command still waiting is answered first as on Cancel, so that no
    // command waits for an answer that cannot come.
    void Ask(const QString &kind, Answered answered);
    bool isWaiting() const { return static_cast<bool>(m_waiting); }

    QLabel *LblType;
    QLineEdit *TxtInput;
    // O.K. and Cancel.
    std::array<QPushButton *, 2> LblAnswer;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void ok();
    void cancel();
    void answer(const std::string &text);
    void placeOverMainWindow();

    Answered m_waiting;
    bool m_placed = false;
};
