// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLineEdit;
class QToolButton;

// The strip at the top left: the program's folder and name, and the New, Open and Save buttons.
class FileStrip : public QFrame {
    Q_OBJECT

public:
    explicit FileStrip(QWidget *parent = nullptr);

    QLineEdit *TxTFolder;
    QLineEdit *TxtFile;
    QToolButton *cmdNew;
    QToolButton *CmdOpen;
    QToolButton *CmdSave;
};
