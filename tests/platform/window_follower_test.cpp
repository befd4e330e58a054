#include "platform/form.h"
#include "platform/headless/headless_desktop.h"
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <functional>

namespace zubble::platform {
namespace {

// A window docked to the right of another by a timer that follows windows,
// beside an ordinary timer that is off unless a case turns it on.
struct Docking {
    HeadlessDesktop desktop;
    Form leader{desktop};
    Form docked{desktop};
    int dockTicks = 0;
    Timer dock{desktop, 1, [this] {
                   ++dockTicks;
                   docked.SetTop(leader.Top());
                   docked.SetLeft(leader.Left() + leader.Width());
               }};
    Timer other{desktop, 1, [] {}};

    Docking()
    {
        leader.clientWidth = 3000;
        leader.create();
        docked.create();
        dock.followsWindows = true;
        dock.Enabled = true;
    }
    bool fastWork() const { return desktop.timerList().canChangeAnything(true); }
    // Ticks until the follower has nothing left to do; its own move comes back
    // as a window change, settled by one more tick.
    void settle()
    {
        desktop.tick(2);
        ASSERT_FALSE(fastWork());
    }
};

TEST(WindowFollower, HasWorkOnlyOnceSomethingItFollowsMayHaveChanged)
{
    const struct {
        const char* what;
        std::function<void(Docking&)> happen;
        bool work;
    } cases[] = {
        {"nothing", [](Docking&) {}, false},
        {"a round runs", [](Docking& d) { d.desktop.tick(); }, false},
        {"a window moves", [](Docking& d) { d.leader.SetLeft(d.leader.Left() + 15); }, true},
        {"a window is set where it stands", [](Docking& d) { d.leader.SetTop(d.leader.Top()); },
            false},
        {"a window shows", [](Docking& d) { d.leader.Show(); }, true},
        {"a player's action runs", [](Docking& d) { d.desktop.deliver([] {}); }, true},
        {"another timer ticks",
            [](Docking& d) {
                d.other.Enabled = true;
                d.desktop.tick();
                d.other.Enabled = false;
            },
            true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Docking d;
        EXPECT_TRUE(d.fastWork()); // never ticked yet
        d.settle();
        c.happen(d);
        EXPECT_EQ(d.fastWork(), c.work);
    }
}

// Work or not, a round that runs ticks the follower in its place.
TEST(WindowFollower, TicksInEveryRoundThatRuns)
{
    Docking d;
    d.settle();
    d.desktop.tick(3);
    EXPECT_EQ(d.dockTicks, 5);
    d.leader.SetLeft(600);
    d.desktop.tick();
    EXPECT_EQ(d.docked.Left(), 600 + d.leader.Width());
}

// A timer waiting in a message box cannot tick, so it gives no work; the
// follower catches up once while the box is open and again when it closes.
TEST(WindowFollower, TimerWaitingInABoxGivesNoWork)
{
    Docking d;
    d.settle();
    Timer boxing(d.desktop, 1, [&] {
        d.desktop.MsgBox("text", "title");
        d.leader.SetLeft(900);
    });
    boxing.Enabled = true;
    bool workInBox = true;
    d.desktop.onBox = [&](const HeadlessDesktop::Box&) {
        d.desktop.tick(2);
        workInBox = d.fastWork();
    };
    d.desktop.tick();
    EXPECT_FALSE(workInBox);
    boxing.Enabled = false;
    EXPECT_TRUE(d.fastWork());
    d.desktop.tick();
    EXPECT_EQ(d.docked.Left(), 900 + d.leader.Width());
}

TEST(WindowFollower, OffOrAloneWithOffTimersGivesNoWork)
{
    Docking d;
    d.dock.Enabled = false;
    EXPECT_FALSE(d.fastWork());
    d.other.Enabled = true;
    EXPECT_TRUE(d.fastWork());
    EXPECT_FALSE(d.desktop.timerList().canChangeAnything(false));
}

} // namespace
} // namespace zubble::platform
