// SPDX-License-Identifier: GPL-3.0-or-later
#include "builders/TypingLimit.h"

#include <QLineEdit>

#include <algorithm>

TypingLimit::TypingLimit(QLineEdit &field, int limit) : QObject(&field), m_field(field), m_limit(limit)
{
    connect(&m_field, &QLineEdit::textChanged, this, &TypingLimit::follow);
    follow();
}

void TypingLimit::setLimit(int limit)
{
    m_limit = limit;
    follow();
}

void TypingLimit::follow()
{
    // A text over the limit caps typing at its own length, and shrinks that cap as it is shortened.
    m_field.setMaxLength(std::max(m_limit, static_cast<int>(m_field.text().size())));
}
