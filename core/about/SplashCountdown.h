// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The splash window's countdown, one tick a second: the main window comes up on the fifth tick
// and the splash closes on the fifty-fifth, or at once on a key press.
namespace qarmel {

enum class SplashStep { Wait, ShowMainWindow, Close };

class SplashCountdown {
public:
    static constexpr int kStartTicks = 55;
    static constexpr int kShowMainWindowAt = 50;

    int SplashTicks() const { return m_ticks; }

    // What the splash does now. Once it has closed, nothing more happens.
    SplashStep tick();
    SplashStep keyPressed();

private:
    int m_ticks = kStartTicks;
    bool m_closed = false;
};

} // namespace qarmel
