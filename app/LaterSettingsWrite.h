// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QSettings;

// QSettings writes its file on the event loop's next pass after a change, and the write waits for
// the disk twice, for a lock file and for the synced copy. An open or a save, which remember their
// file, held back the window's repaint of what they did by that long: Qt posts the repaint at a
// lower priority than the write. This puts each write behind the repaints asked for so far.
// Nothing is lost: a write still due when this goes is done then, and QSettings writes what is
// left when it goes.
class LaterSettingsWrite : public QObject {
    Q_OBJECT

public:
    LaterSettingsWrite(QSettings &settings, QObject *parent);
    // The settings ask for a write only once until it is done.
    ~LaterSettingsWrite() override;

signals:
    // The settings were written: their status tells whether the file could be.
    void written();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void customEvent(QEvent *event) override;

private:
    QPointer<QSettings> m_settings;
    bool m_due = false;
};
