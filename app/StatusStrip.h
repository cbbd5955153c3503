#pragma once

#include <QFrame>

class LockIndicator;
class QLineEdit;
class QProgressBar;

// Below the editor: the three lock-key lights, the progress bar and the character counter.
class StatusStrip : public QFrame {
    Q_OBJECT

public:
    explicit StatusStrip(QWidget *parent = nullptr);

    LockIndicator *Caps;
    LockIndicator *Insert;
    LockIndicator *Num;
    QProgressBar *Bar;
    QLineEdit *TxtChar;
};
