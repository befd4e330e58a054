// The real game on a desktop as players meet it: under the window managers
// of the desktops players run, which frame, place and focus windows each its
// own way, and without one.
#include "board/speeds.h"
#include "game_on_screen.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>

namespace zubble {
namespace {

using testing::Desktop;
using testing::GameOnScreen;

class OnADesktop : public ::testing::TestWithParam<Desktop> {
protected:
    GameOnScreen g{GetParam()};
};

// The same, where a window manager frames the windows and can minimise them.
class UnderAWindowManager : public OnADesktop {};

std::string nameOf(const ::testing::TestParamInfo<Desktop>& info) { return testing::desktopName(info.param); }

// The level window keeps its outer place through every change of screens,
// the first one to a window never shown before included; its client area
// does not move by a pixel, and the speed window stays docked.
TEST_P(OnADesktop, LevelWindowKeepsItsPlaceAcrossLevelSwitchesAndNewGame)
{
    ASSERT_TRUE(g.start(ZUBBLE_ONE_DOT_BIN));
    const QRect client = g.x.inside(g.level);
    g.expectDocked();
    // A window manager may place a window the game shows again a title bar
    // higher, and the game puts it back; on a busy machine the player may
    // see it there for a moment, no longer than a box takes to go.
    const auto standsWhereItWas = [&] {
        return testing::waitUntil([&] { return g.x.inside(g.level) == client; }, GameOnScreen::kBoxSeconds);
    };
    const auto up = [&](int next) {
        ASSERT_TRUE(g.upToTheNextLevel()) << "no switch to level " << next;
        EXPECT_TRUE(standsWhereItWas()) << "level " << next << ": at " << g.x.inside(g.level).y() << " instead of "
                                        << client.y();
        g.expectDocked();
    };
    // New Game on the second screen goes back to the first one.
    const auto newGame = [&](int from) {
        const unsigned long second = g.level;
        g.x.key("ctrl+n");
        g.level = g.levelInPlay(second);
        ASSERT_NE(g.level, 0u) << "New Game on level " << from;
        g.answerBoxes();
        EXPECT_TRUE(standsWhereItWas()) << "after New Game on level " << from << ": at " << g.x.inside(g.level).y()
                                        << " instead of " << client.y();
        g.expectDocked();
    };
    up(2);
    newGame(2);
    for (int next = 2; next <= 4; ++next)
        up(next);
    newGame(4);
    EXPECT_EQ(g.endWithCtrlX(), 0);
}

// Where the X server's order of maps is the order the player sees.
class MapsInOrder : public OnADesktop {};

// At a switch the window that takes over is on screen before the one it
// replaces goes: no moment shows no level window at all.
TEST_P(MapsInOrder, LevelSwitchShowsTheNextWindowBeforeHidingTheLast)
{
    ASSERT_TRUE(g.start(ZUBBLE_ONE_DOT_BIN));
    g.x.watchMaps();
    for (int next = 2; next <= 3; ++next) {
        const unsigned long source = g.level;
        const unsigned long sourceFrame = g.x.topLevelOf(source);
        const std::size_t mark = g.x.mapEvents().size();
        ASSERT_TRUE(g.upToTheNextLevel()) << "no switch to level " << next;
        const unsigned long targetFrame = g.x.topLevelOf(g.level);
        int shown = -1;
        int hidden = -1;
        const auto events = g.x.mapEvents(mark);
        for (int i = 0; i < int(events.size()); ++i) {
            const auto& e = events[i];
            if (e.mapped && shown < 0 && (e.window == targetFrame || e.window == g.level))
                shown = i;
            if (!e.mapped && hidden < 0 && (e.window == sourceFrame || e.window == source))
                hidden = i;
        }
        ASSERT_GE(shown, 0) << "level " << next << " never mapped";
        ASSERT_GE(hidden, 0) << "level " << next - 1 << " never unmapped";
        std::ostringstream seen;
        for (const auto& e : events)
            seen << (e.mapped ? " +" : " -") << e.window;
        EXPECT_LT(shown, hidden) << "level " << next << ": source " << source << " in " << sourceFrame
                                 << ", target " << g.level << " in " << targetFrame << "; events" << seen.str();
    }
    EXPECT_EQ(g.endWithCtrlX(), 0);
}

// Esc keeps pausing whatever the menus did before, and the menu bar never
// keeps the keyboard: plain letters open no menu and F then X ends nothing.
// Leaving keyboard navigation of the menu bar may take one Esc, no more.
TEST_P(OnADesktop, EscPausesAfterTheMenusWereUsed)
{
    ASSERT_TRUE(g.start(ZUBBLE_GAME_BIN));
    struct MenuUse {
        const char* what;
        std::function<void()> act;
        bool mayTakeOneEsc;
    };
    const auto keys = [&](const char* k) { return [&g = g, k] { g.x.key(k); }; };
    const MenuUse uses[] = {
        {"File opened with Alt+F, left with Esc", [&] { keys("alt+f")(); keys("Escape")(); }, true},
        {"File opened by a click, left with Esc",
            [&] { g.clickInLevel(GameOnScreen::kFileMenu); keys("Escape")(); }, true},
        {"File opened by a click, closed by a click on the board",
            [&] { g.clickInLevel(GameOnScreen::kFileMenu); g.clickInLevel({200, 200}); }, false},
        {"Rules chosen from the keyboard, box answered",
            [&] { keys("alt+h")(); keys("r")(); g.answerBoxes(); }, false},
        {"Rules chosen with the mouse, box answered",
            [&] { g.clickInLevel(GameOnScreen::kHelpMenu); g.clickInLevel(GameOnScreen::kRulesItem);
                g.answerBoxes(); }, false},
    };
    for (const MenuUse& use : uses) {
        SCOPED_TRACE(use.what);
        use.act();
        g.pointAtBoard();
        const bool toggled = g.escTogglesThePause() || (use.mayTakeOneEsc && g.escTogglesThePauseAgain());
        EXPECT_TRUE(toggled);
        EXPECT_TRUE(g.escTogglesThePauseAgain()) << "and again";
    }
    // Letters, digits and Enter do nothing on the board.
    g.x.key("f");
    g.x.key("x");
    g.x.key("h");
    g.x.key("1 Return");
    EXPECT_EQ(g.x.waitForExit(g.game, 1.0), -1) << "F then X ended the game";
    g.game = -1;
}

// A player answers a box with Return and steers on in the same breath: the
// arrow reaches the board, however long the window manager takes to hand the
// keyboard back to the level window.
TEST_P(OnADesktop, AnArrowPressedAsABoxIsAnsweredMovesThePlayer)
{
    ASSERT_TRUE(g.start(ZUBBLE_GAME_BIN));
    bool moved = false;
    // A ghost that takes a life meanwhile puts the player back, with a box
    // of its own: then the round is played again.
    for (int attempt = 0; attempt < 3 && !moved; ++attempt) {
        g.answerBoxes();
        g.pointAtBoard();
        const QPointF start = g.playerCentre();
        g.x.key("ctrl+a");
        const unsigned long box = g.findWindow("About Zubble", 5);
        if (box == 0)
            continue;
        g.x.run("xdotool windowfocus " + std::to_string(box) + " key Return Up");
        moved = testing::waitUntil(
            [&] {
                const QPointF now = g.playerCentre();
                return now.y() >= 0 && now.y() < start.y() - 10;
            },
            GameOnScreen::kBoxSeconds);
        if (!moved && g.openBox() == 0)
            break;
    }
    EXPECT_TRUE(moved) << "the player stayed put; the keyboard is on " << g.x.focus() << ", the level window is "
                       << g.level;
    EXPECT_EQ(g.endWithCtrlX(), 0);
}

// Where the shell has an overview: GNOME Shell.
class InTheOverview : public OnADesktop {};

// Started while the shell shows its overview (from a launcher there, or as
// the session starts), the game has the keyboard once the player closes the
// overview, and its board runs.
TEST_P(InTheOverview, AGameStartedThereHasTheKeyboardOnceTheOverviewCloses)
{
    ASSERT_TRUE(g.x.failure().empty()) << g.x.failure();
    ASSERT_TRUE(g.x.setOverview(true)) << "the overview did not open";
    ASSERT_TRUE(g.comeUp(ZUBBLE_GAME_BIN));
    ASSERT_TRUE(g.x.setOverview(false)) << "the overview did not close";
    EXPECT_TRUE(g.settle());
    EXPECT_EQ(g.endWithCtrlX(), 0);
}

// A window manager draws the title in bold, about as large as the text of a
// box; the box leaves room for it beside the title bar's icon and buttons.
constexpr int kTitleBarExtras = 80;

int titleWidth(const std::string& title)
{
    QFont font(QStringLiteral("DejaVu Sans"), 8);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(QString::fromStdString(title));
}

// The OK button's row at the bottom of a box, with the margin below it.
constexpr int kButtonRowHeight = 40;

// Every box shows its whole title and keeps even margins around its text.
TEST_P(OnADesktop, BoxesShowTheirWholeTitleWithEvenMargins)
{
    ASSERT_TRUE(g.start(ZUBBLE_ONE_DOT_BIN));
    const auto check = [&](const char* keys, const std::string& title) {
        SCOPED_TRACE(title);
        // A life lost just before the keys takes them with its box: then
        // that box is answered and the keys pressed again.
        unsigned long box = 0;
        for (int attempt = 0; attempt < 3 && box == 0; ++attempt) {
            g.answerBoxes();
            g.x.key(keys);
            box = g.findWindow(title, 5);
            if (box == 0 && g.openBox() == 0)
                break;
        }
        const unsigned long focus = g.x.focus();
        ASSERT_NE(box, 0u) << "the keyboard is on " << focus << " ("
                           << g.x.run("xdotool getwindowname " + std::to_string(focus))
                           << "), the level window is " << g.level << ", the speed window " << g.speed;
        EXPECT_GE(g.x.frame(box).width(), titleWidth(title) + kTitleBarExtras);
        // The text's dark pixels, above the OK button, stand in the middle.
        const QImage whole = g.x.picture(box);
        const QImage picture = whole.copy(whole.rect().adjusted(0, 0, 0, -kButtonRowHeight));
        int left = picture.width(), right = -1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 100) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, 0) << "no text seen";
        EXPECT_NEAR(left, picture.width() - 1 - right, 3);
        // Answered as a player does, who presses on once the board has the
        // keyboard back.
        g.answerBoxes();
    };
    check("ctrl+r", "About Zubble");
    check("ctrl+a", "About Zubble");
    check("ctrl+n", "New Game");
    ASSERT_TRUE(g.upToTheNextLevel());
    check("ctrl+r", "Zubble for Dummies");
    EXPECT_EQ(g.endWithCtrlX(), 0);
}

// A box never stands alone on the screen: a box that opens while the level
// window is minimised (a lost life's, or the last one's Game Over) brings the
// window back with it.
TEST_P(UnderAWindowManager, ABoxBringsBackItsMinimisedLevelWindow)
{
    ASSERT_TRUE(g.start(ZUBBLE_GAME_BIN));
    // Very Fast, on the run, minimised: the ghosts soon take a life.
    const QPoint veryFast = g.speedButtonPoint(speedButton("Very Fast"));
    g.x.click(veryFast.x(), veryFast.y());
    unsigned long box = 0;
    for (int attempt = 0; attempt < 5 && box == 0; ++attempt) {
        // A life lost just as the window went down took its box down with
        // it: the player brings the box back from the task bar.
        if (const unsigned long hidden = g.madeBox(); hidden != 0 && g.openBox() == 0)
            g.x.activate(hidden);
        g.answerBoxes();
        g.x.activate(g.level);
        g.x.key("Down");
        g.x.run("xdotool windowminimize " + std::to_string(g.level));
        const bool down = g.x.waitForState(g.level, "Iconic", 5);
        // A box looked for after the window was seen down: if none is there
        // now, none brought the window back before. A life lost before the
        // window was down does not count; then again.
        if (g.madeBox() != 0)
            continue;
        ASSERT_TRUE(down) << "the level window was not minimised: " << g.x.state(g.level);
        box = g.boxWithin(60);
    }
    ASSERT_NE(box, 0u) << "no life was lost while the window was minimised";
    EXPECT_TRUE(g.x.waitForState(g.level, "Normal", 5)) << g.x.state(g.level);
    EXPECT_EQ(g.x.state(box), "Normal");
    std::string title = g.x.run("xdotool getwindowname " + std::to_string(box));
    title.erase(title.find_last_not_of('\n') + 1);
    EXPECT_GE(g.x.frame(box).width(), titleWidth(title) + kTitleBarExtras) << title;
    EXPECT_EQ(g.endWithCtrlX(), 0);
}

// Whoever minimises the game with a box up, the box never stands alone on
// the screen, and where the window manager takes the box down too (openbox),
// the game stays down until the player brings the box back from the task
// bar, which brings the window back too. What each manager does with the
// box is in the desktops' table.
TEST_P(UnderAWindowManager, MinimisingTheGameWithABoxUpLeavesNeitherAlone)
{
    ASSERT_TRUE(g.start(ZUBBLE_GAME_BIN));
    // The Rules box stops the game, so no lost life's box comes meanwhile;
    // a life lost just before makes its own box the one open.
    g.x.key("ctrl+r");
    const unsigned long box = g.boxWithin(GameOnScreen::kBoxSeconds);
    ASSERT_NE(box, 0u) << "no box came up";
    g.x.run("xdotool windowminimize " + std::to_string(g.level));
    g.x.waitForState(g.level, "Iconic", 2);
    const std::string state = GetParam() == Desktop::Openbox ? "Iconic" : "Normal";
    const auto both = [&] { return g.x.state(g.level) == state && g.x.state(box) == state; };
    EXPECT_TRUE(testing::waitUntil(both, 5));
    // And still so well past the moment the game gives the window manager
    // to take the box down too.
    g.x.run("sleep 1");
    EXPECT_TRUE(both()) << "level window " << g.x.state(g.level) << ", box " << g.x.state(box);
    if (state == "Iconic") {
        g.x.activate(box);
        EXPECT_TRUE(g.x.waitForState(g.level, "Normal", 5)) << g.x.state(g.level);
        EXPECT_EQ(g.x.state(box), "Normal");
    }
    EXPECT_EQ(g.endWithCtrlX(), 0);
}

INSTANTIATE_TEST_SUITE_P(Desktops, OnADesktop, ::testing::ValuesIn(testing::allDesktops()), nameOf);
// Under mutter on Wayland, bare or inside GNOME Shell, the order of maps
// says nothing (desktops.cpp).
std::vector<Desktop> mapOrderDesktops()
{
    std::vector<Desktop> desktops = testing::allDesktops();
    std::erase(desktops, Desktop::GnomeWayland);
    std::erase(desktops, Desktop::GnomeShell);
    return desktops;
}
INSTANTIATE_TEST_SUITE_P(Desktops, MapsInOrder, ::testing::ValuesIn(mapOrderDesktops()), nameOf);
INSTANTIATE_TEST_SUITE_P(Desktops, InTheOverview, ::testing::Values(Desktop::GnomeShell), nameOf);
INSTANTIATE_TEST_SUITE_P(Desktops, UnderAWindowManager,
    ::testing::ValuesIn(testing::windowManagerDesktops()), nameOf);

} // namespace
} // namespace zubble
