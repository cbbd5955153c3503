// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/about/SplashCountdown.h"

#include <gtest/gtest.h>

using qarmel::SplashCountdown;
using qarmel::SplashStep;

// The count starts at 55 and drops by one per tick. The fifth tick asks for the main window and
// the fifty-fifth closes, after which ticks only wait.
TEST(SplashCountdown, ShowsTheMainWindowOnTheFifthTickAndClosesOnTheFiftyFifth)
{
    SplashCountdown countdown;
    EXPECT_EQ(countdown.SplashTicks(), 55);
    for (int tick = 1; tick <= 55; ++tick) {
        const SplashStep expected = tick == 5    ? SplashStep::ShowMainWindow
                                    : tick == 55 ? SplashStep::Close
                                                 : SplashStep::Wait;
        EXPECT_EQ(countdown.tick(), expected) << "tick " << tick;
        EXPECT_EQ(countdown.SplashTicks(), 55 - tick);
    }
    EXPECT_EQ(countdown.tick(), SplashStep::Wait);
}

TEST(SplashCountdown, KeyPressClosesAtOnceAndNothingFollows)
{
    // Covers a key before any tick, around the main-window tick, and on the last tick before the
    // scheduled close.
    for (int ticksBefore : {0, 3, 5, 20, 54}) {
        SplashCountdown countdown;
        for (int tick = 0; tick < ticksBefore; ++tick)
            countdown.tick();
        EXPECT_EQ(countdown.keyPressed(), SplashStep::Close) << "after " << ticksBefore << " ticks";
        // A second key and all later ticks return Wait, and the remaining count freezes where the
        // key stopped it.
        EXPECT_EQ(countdown.keyPressed(), SplashStep::Wait);
        for (int tick = 0; tick < 60; ++tick)
            EXPECT_EQ(countdown.tick(), SplashStep::Wait);
        EXPECT_EQ(countdown.SplashTicks(), 55 - ticksBefore);
    }
}

TEST(SplashCountdown, TicksAfterClosingChangeNothing)
{
    SplashCountdown countdown;
    for (int tick = 0; tick < 55; ++tick)
        countdown.tick();
    EXPECT_EQ(countdown.tick(), SplashStep::Wait);
    // Once the countdown has closed the splash, a key press no longer yields Close.
    EXPECT_EQ(countdown.keyPressed(), SplashStep::Wait);
    EXPECT_EQ(countdown.SplashTicks(), 0);
}
