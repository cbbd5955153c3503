// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLineEdit;

// A length limit on what the user types into a field that, unlike a plain maximum length, never
// cuts a longer text already there: such a text stays, and typing cannot lengthen it.
class TypingLimit : public QObject {
    Q_OBJECT

public:
    TypingLimit(QLineEdit &field, int limit);

    int limit() const { return m_limit; }
    void setLimit(int limit);

private:
    void follow();

    QLineEdit &m_field;
    int m_limit;
};
