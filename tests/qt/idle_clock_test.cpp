#include "platform/qt/qt_desktop.h"
#include "platform/timer.h"
#include "qt_app.h"
#include "run_events.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <vector>

namespace zubble::platform {
namespace {

using testing::runEventsFor;
using testing::runEventsUntil;

// The Qt desktop's clock with a timer that follows windows and an ordinary
// one, both counted.
class IdleClock : public ::testing::Test {
protected:
    testing::QtAppReady ready;
    QtDesktop desktop;
    int followerTicks = 0;
    int ordinaryTicks = 0;
    Timer follower{desktop, 1, [this] { ++followerTicks; }};
    Timer ordinary{desktop, 1, [this] { ++ordinaryTicks; }};

    void SetUp() override
    {
        follower.followsWindows = true;
        follower.Enabled = true;
        desktop.startClock();
    }
};

// Alone, a follower ticks once (it never has) and the clock then sleeps,
// until a player's action may have changed what it follows.
TEST_F(IdleClock, FollowerAloneTicksOnlyAfterSomethingHappened)
{
    ASSERT_TRUE(runEventsUntil([&] { return followerTicks == 1; }));
    runEventsFor(1000);
    EXPECT_EQ(followerTicks, 1);
    desktop.dispatch([] {});
    ASSERT_TRUE(runEventsUntil([&] { return followerTicks == 2; }));
    runEventsFor(500);
    EXPECT_EQ(followerTicks, 2);
}

// Beside a running ordinary timer the follower ticks in every round, as
// before; when that timer stops, the follower catches up once and the clock
// sleeps again.
TEST_F(IdleClock, FollowerTicksInEveryRoundWhileAnotherTimerRuns)
{
    desktop.dispatch([&] { ordinary.Enabled = true; });
    ASSERT_TRUE(runEventsUntil([&] { return ordinaryTicks >= 10; }));
    desktop.dispatch([&] { ordinary.Enabled = false; });
    const int ordinaryAtStop = ordinaryTicks;
    EXPECT_EQ(followerTicks, ordinaryAtStop);
    ASSERT_TRUE(runEventsUntil([&] { return followerTicks == ordinaryAtStop + 1; }));
    runEventsFor(1000);
    EXPECT_EQ(followerTicks, ordinaryAtStop + 1);
    EXPECT_EQ(ordinaryTicks, ordinaryAtStop);
}

// After a long sleep the clock owes no rounds: the first comes at the next
// system tick and none in a burst. Round k after the restart stands on the
// k-th system tick after it, so at least (k - 1) x 15.625 ms after it,
// however late a loaded machine wakes us.
TEST_F(IdleClock, RestartAfterALongSleepRunsOnTheGridWithoutABurst)
{
    ASSERT_TRUE(runEventsUntil([&] { return followerTicks == 1; }));
    runEventsFor(700);
    QElapsedTimer sinceRestart;
    std::vector<double> rounds;
    Timer stamp(desktop, 1, [&] { rounds.push_back(double(sinceRestart.nsecsElapsed()) / 1e6); });
    sinceRestart.start();
    desktop.dispatch([&] { stamp.Enabled = true; });
    ASSERT_TRUE(runEventsUntil([&] { return rounds.size() >= 4; }));
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(rounds[k], double(k) * 15.625);
    }
}

} // namespace
} // namespace zubble::platform
