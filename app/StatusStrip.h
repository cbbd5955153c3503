// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/NoticeLabel.h"

#include <QFrame>

class LockIndicator;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
class QToolButton;

// One row along the bottom of the window: the three lock-key lights, the count of the checker's
// problems, a passing notice, the caret's line and column, the character counter and the progress
// bar. A notice shows whole: in a window of at least kNarrowWindowWidth the caret's place and the
// counter make way for it while it shows; in a narrower one it is cut, with the whole as tooltip.
class StatusStrip : public QFrame {
    Q_OBJECT

public:
    explicit StatusStrip(QWidget *parent = nullptr);

    // Shows a remark that needs no answer for a few seconds, so typing goes on undisturbed.
    void showNotice(const QString &text);
    static constexpr int kNoticeMilliseconds = 6000;
    static constexpr int kNarrowWindowWidth = 900;

    // Shows the caret's place, in the text and in what a screen reader says; empty clears it.
    void showCaretPlace(const QString &place);
    // Shows how many problems the checker found; a negative count hides the item.
    void showProblemCount(int count);

    LockIndicator *Caps;
    LockIndicator *Insert;
    LockIndicator *Num;
    QProgressBar *Bar;
    QLabel *CaretPosition;
    QLineEdit *TxtChar;
    NoticeLabel *Notice;
    // Clicking it shows or hides the Problems panel.
    QToolButton *Problems;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void clearNotice();
    void fitNotice();

    QWidget *m_counters;
    QLabel *m_counterCaption;
    QTimer *m_noticeTimer;
};
