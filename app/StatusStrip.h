#pragma once

#include <QFrame>

class LockIndicator;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;

// Below the editor: the three lock-key lights, the progress bar, the caret's line and column, the
// character counter and a passing notice.
class StatusStrip : public QFrame {
    Q_OBJECT

public:
    explicit StatusStrip(QWidget *parent = nullptr);

    // Shows a remark that needs no answer for a few seconds, so typing goes on undisturbed.
    void showNotice(const QString &text);
    static constexpr int kNoticeMilliseconds = 6000;

    LockIndicator *Caps;
    LockIndicator *Insert;
    LockIndicator *Num;
    QProgressBar *Bar;
    QLabel *CaretPosition;
    QLineEdit *TxtChar;
    QLabel *Notice;

private:
    QTimer *m_noticeTimer;
};
