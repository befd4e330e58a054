#include "platform/key_codes.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_desktop.h"
#include "platform/timer.h"
#include "qt_app.h"
#include "run_events.h"
#include "game/game.h"
#include "screen/level_screen.h"
#include "speed/speed_window.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace zubble {
namespace {

using testing::runEventsFor;
using testing::runEventsUntil;

QWidget* window(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name))
            return widget;
    return nullptr;
}

// The real game on the Qt desktop, paused once the speed window stands
// beside the board. A probe that follows windows counts the clock's rounds
// without giving it work of its own.
class PausedGame : public ::testing::Test {
protected:
    testing::QtAppReady ready;
    platform::QtDesktop desktop;
    Game game{desktop};
    QElapsedTimer clock;
    std::vector<double> rounds; // ms on `clock`
    platform::Timer probe{desktop, 1, [this] { rounds.push_back(double(clock.nsecsElapsed()) / 1e6); }};

    void SetUp() override
    {
        game.start();
        probe.followsWindows = true;
        probe.Enabled = true;
        clock.start();
        desktop.startClock();
        ASSERT_TRUE(runEventsUntil([&] { return docked() && rounds.size() >= 4; }));
        pressEsc();
        ASSERT_TRUE(game.frmLevel1().mnuPauseGame().Checked);
        settle();
    }

    void pressEsc()
    {
        desktop.dispatch([&] { game.frmLevel1().form.KeyDown(platform::kKeyEscape, 0); });
    }
    // The rounds that the last happening asked for have run: none for a while.
    void settle()
    {
        std::size_t seen = rounds.size();
        do {
            seen = rounds.size();
            runEventsFor(200);
        } while (rounds.size() != seen);
    }
    bool docked()
    {
        SpeedWindow* speed = game.speedIfLoaded();
        const platform::Form& level = game.frmLevel1().form;
        return speed && speed->form.Visible()
            && speed->form.Left() == level.Left() + level.Width()
            && speed->form.Top() == level.Top();
    }
};

TEST_F(PausedGame, ClockRunsAtMostOneRoundASecond)
{
    const std::size_t before = rounds.size();
    runEventsFor(2000);
    EXPECT_LE(rounds.size() - before, 2u);
    EXPECT_FALSE(game.frmLevel1().tmrZub.Enabled);
}

// A window moved while the game is paused (by the player, as the window
// system reports it) has the speed window docked again; then the clock
// sleeps again.
TEST_F(PausedGame, MovedWindowsDockAgain)
{
    const struct {
        const char* window;
        QPoint by;
    } moves[] = {{"frmLevel1", {40, 30}}, {"frmSpeed", {-200, 100}}};
    // The player moves windows that have settled: right after a show, the
    // game holds its windows' places against the window manager.
    runEventsFor(platform::PlaceHold::kHoldMs + 100);
    for (const auto& move : moves) {
        SCOPED_TRACE(move.window);
        QWidget* moved = window(move.window);
        ASSERT_NE(moved, nullptr);
        const float levelLeft = game.frmLevel1().form.Left();
        const std::size_t asleep = rounds.size();
        moved->move(moved->pos() + move.by);
        // Only the move can wake the clock.
        EXPECT_TRUE(runEventsUntil([&] { return rounds.size() > asleep && docked(); }));
        if (move.window == std::string_view("frmLevel1")) {
            EXPECT_EQ(game.frmLevel1().form.Left(), levelLeft + float(move.by.x() * 15));
        }
        settle();
        const std::size_t before = rounds.size();
        runEventsFor(1000);
        EXPECT_LE(rounds.size() - before, 1u);
    }
    EXPECT_TRUE(game.frmLevel1().mnuPauseGame().Checked);
}

// Esc after a long pause: the fast tick runs again from the next system tick
// on, without a burst of rounds owed for the pause. Round k after the key
// stands on the k-th system tick after it.
TEST_F(PausedGame, EscAfterALongPauseResumesOnTheGrid)
{
    runEventsFor(1000);
    rounds.clear();
    const double pressed = double(clock.nsecsElapsed()) / 1e6;
    pressEsc();
    ASSERT_TRUE(game.frmLevel1().tmrZub.Enabled);
    ASSERT_TRUE(runEventsUntil([&] { return rounds.size() >= 4; }));
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(rounds[k] - pressed, double(k) * 15.625);
    }
}

} // namespace
} // namespace zubble
