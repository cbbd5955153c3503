// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LaterSettingsWrite.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

namespace {

const QEvent::Type kWrite = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

LaterSettingsWrite::LaterSettingsWrite(QSettings &settings, QObject *parent) : QObject(parent), m_settings(&settings)
{
    settings.installEventFilter(this);
}

LaterSettingsWrite::~LaterSettingsWrite()
{
    if (m_due && m_settings)
        m_settings->sync();
}

bool LaterSettingsWrite::eventFilter(QObject *watched, QEvent *event)
{
    // QSettings asks for its write with an update request of normal priority; the window's
    // repaint waits at low priority.
    if (watched == m_settings && event->type() == QEvent::UpdateRequest) {
        m_due = true;
        QCoreApplication::postEvent(this, new QEvent(kWrite), Qt::LowEventPriority - 1);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void LaterSettingsWrite::customEvent(QEvent *event)
{
    if (event->type() != kWrite || !m_settings)
        return;
    m_due = false;
    m_settings->sync();
    emit written();
}
