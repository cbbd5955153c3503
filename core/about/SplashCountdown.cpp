// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/about/SplashCountdown.h"

namespace qarmel {

SplashStep SplashCountdown::tick()
{
    if (m_closed)
        return SplashStep::Wait;
    --m_ticks;
    // Counting down from 55, the fifth tick reaches 50 and brings the main window up; the
    // fifty-fifth reaches 0 and closes.
    if (m_ticks == kShowMainWindowAt)
        return SplashStep::ShowMainWindow;
    if (m_ticks > 0)
        return SplashStep::Wait;
    // Closing is latched, so any later tick or key press gives Wait.
    m_closed = true;
    return SplashStep::Close;
}

SplashStep SplashCountdown::keyPressed()
{
    if (m_closed)
        return SplashStep::Wait;
    m_closed = true;
    return SplashStep::Close;
}

} // namespace qarmel
