// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>

// Runs an action once things have been quiet for a while: every start() pushes it back, so a burst
// of changes costs one run at its end.
class PauseTimer : public QTimer {
public:
    template <typename Owner, typename Action>
    PauseTimer(int pauseMs, Owner *owner, Action action) : QTimer(owner)
    {
        setSingleShot(true);
        setInterval(pauseMs);
        connect(this, &QTimer::timeout, owner, action);
    }
};
