#pragma once

#include <QFrame>

class LockIndicator;
class QLabel;
class QLineEdit;
class QProgressBar;

// Below the editor: the three lock-key lights, the progress bar, the caret's line and column and
// the character counter.
class StatusStrip : public QFrame {
    Q_OBJECT

public:
    explicit StatusStrip(QWidget *parent = nullptr);

    LockIndicator *Caps;
    LockIndicator *Insert;
    LockIndicator *Num;
    QProgressBar *Bar;
    QLabel *CaretPosition;
    QLineEdit *TxtChar;
};
