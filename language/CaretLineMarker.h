// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class ProgramTextArea;

// Shades the whole line the caret is on.
class CaretLineMarker : public QObject {
    Q_OBJECT

public:
    CaretLineMarker(ProgramTextArea &txt, QObject *parent);

    void setActive(bool active);

private:
    void mark();

    ProgramTextArea &m_txt;
    bool m_active = false;
};
