#include "platform/qt/window_frame.h"

#include <gtest/gtest.h>

namespace zubble::platform {
namespace {

// A frame is trusted only once it encloses the window: a level window placed
// by a frame read while the window manager was still building it would land
// a title bar away from where the game put it.
TEST(WindowFrame, IsKnownOnlyOnceItEnclosesTheWindow)
{
    const struct {
        const char* what;
        QMargins reported;
        bool known;
    } cases[] = {
        {"a title bar and borders", {1, 39, 1, 1}, true},
        {"a title bar only", {0, 39, 0, 0}, true},
        {"no frame (yet)", {0, 0, 0, 0}, false},
        {"a parent smaller than the window", {0, 0, -505, -375}, false},
        {"a parent left of the window", {-4, 39, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto frame = settledFrame(c.reported);
        EXPECT_EQ(frame.has_value(), c.known);
        EXPECT_EQ(frame.value_or(QMargins()), c.known ? c.reported : QMargins());
    }
}


// A window just shown is held where the game put it: the window manager's
// moves while it settles are undone, the player's drag stands, and after the
// hold every move stands.
TEST(PlaceHold, UndoesTheWindowManagersMovesWhileTheWindowSettles)
{
    const QPoint place{36, 89};
    const QPoint underTheTopBar{36, 69};
    constexpr long long kShown = 1000;
    const long long lastHeld = kShown + PlaceHold::kHoldMs - 1;
    const struct {
        const char* what;
        QPoint movedTo;
        long long at;
        bool drag;
        std::optional<QPoint> back;
    } cases[] = {
        {"the manager's move right after the show", underTheTopBar, kShown, false, place},
        {"the manager's move late in the hold", underTheTopBar, lastHeld, false, place},
        {"the manager's move after the hold", underTheTopBar, lastHeld + 1, false, std::nullopt},
        {"the player's drag", underTheTopBar, kShown + 10, true, std::nullopt},
        {"a move to the held place itself", place, kShown + 10, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceHold hold;
        hold.start(place, kShown);
        EXPECT_EQ(hold.answer(c.movedTo, c.at, c.drag), c.back);
    }
}

TEST(PlaceHold, ADragEndsTheHold)
{
    PlaceHold hold;
    hold.start({36, 89}, 0);
    EXPECT_EQ(hold.answer({200, 300}, 10, /*playersDrag=*/true), std::nullopt);
    EXPECT_FALSE(hold.holding(20));
    EXPECT_EQ(hold.answer({200, 260}, 20, /*playersDrag=*/false), std::nullopt);
}

// The game's own moves (the speed window docking) change the place held.
TEST(PlaceHold, FollowsTheGamesOwnMoves)
{
    PlaceHold hold;
    hold.start({570, 89}, 0);
    hold.follow({600, 89});
    EXPECT_EQ(hold.answer({600, 89}, 10, false), std::nullopt);
    EXPECT_EQ(hold.answer({600, 52}, 20, false), QPoint(600, 89));
}

// A window hidden, or never placed by the game, holds nothing.
TEST(PlaceHold, HoldsNothingOnceReleasedOrNeverStarted)
{
    PlaceHold never;
    never.follow({10, 10});
    EXPECT_FALSE(never.holding(0));
    EXPECT_EQ(never.answer({20, 20}, 0, false), std::nullopt);
    PlaceHold released;
    released.start({36, 89}, 0);
    released.release();
    EXPECT_EQ(released.answer({36, 52}, 10, false), std::nullopt);
}

// A manager that keeps moving the window back has the last word: the game
// does not fight it for the whole hold.
TEST(PlaceHold, GivesWayToAManagerThatInsists)
{
    PlaceHold hold;
    hold.start({36, 89}, 0);
    for (int answer = 0; answer < PlaceHold::kMostAnswers; ++answer)
        EXPECT_EQ(hold.answer({36, 69}, answer, false), QPoint(36, 89)) << answer;
    EXPECT_EQ(hold.answer({36, 69}, PlaceHold::kMostAnswers, false), std::nullopt);
}

} // namespace
} // namespace zubble::platform
