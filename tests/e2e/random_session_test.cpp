// A minute of seeded random play on a real desktop, run on the sanitized
// build: whatever a player does with keys, menus, boxes and windows, the game
// stays up, the sanitizers stay silent, Esc still pauses and Ctrl+X ends it.
#include "board/speeds.h"
#include "game_on_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zubble {
namespace {

using testing::GameOnScreen;

constexpr double kSessionSeconds = 60;
constexpr unsigned kSeed = 20261212;

class RandomSession : public ::testing::TestWithParam<testing::Desktop> {};

TEST_P(RandomSession, AMinuteOfEverything)
{
    GameOnScreen g(GetParam());
    const std::string errors = g.x.folder() + "/sanitizers.log";
    ASSERT_TRUE(g.start(ZUBBLE_GAME_BIN, errors));
    std::mt19937 random(kSeed);
    const auto pick = [&](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random)); };
    const auto keys = [&](const char* k) { return [&g, k] { g.x.key(k); }; };
    const auto box = [&] { return g.openBox(); };
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"Up", keys("Up")}, {"Down", keys("Down")}, {"Left", keys("Left")}, {"Right", keys("Right")},
        {"Esc", keys("Escape")}, {"Ctrl+P", keys("ctrl+p")}, {"Ctrl+N", keys("ctrl+n")},
        {"Ctrl+R", keys("ctrl+r")}, {"Ctrl+A", keys("ctrl+a")}, {"a letter", keys("f")},
        {"Alt+F, Esc", [&] { g.x.key("alt+f"); g.x.key("Escape"); }},
        {"Alt+H, Esc, Esc", [&] { g.x.key("alt+h"); g.x.key("Escape Escape"); }},
        {"File by click, board click", [&] {
             g.clickInLevel(GameOnScreen::kFileMenu);
             g.clickInLevel({150, 200});
         }},
        {"Help, Rules by click", [&] {
             g.clickInLevel(GameOnScreen::kHelpMenu);
             g.clickInLevel(GameOnScreen::kRulesItem);
         }},
        {"box: Return", [&] {
             if (const unsigned long b = box()) {
                 g.x.activate(b);
                 g.x.key("Return");
             }
         }},
        {"box: Esc", [&] {
             if (const unsigned long b = box()) {
                 g.x.activate(b);
                 g.x.key("Escape");
             }
         }},
        {"box: click OK", [&] {
             if (const unsigned long b = box()) {
                 const QRect r = g.x.inside(b);
                 g.x.click(r.right() - 45, r.bottom() - 20);
             }
         }},
        {"box: close from its title bar", [&] {
             if (const unsigned long b = box()) {
                 const QRect f = g.x.frame(b);
                 g.x.click(f.right() - 9, f.top() + 10);
             }
         }},
        {"a speed", [&] {
             const QPoint button = g.speedButtonPoint(pick(int(kSpeedChoices.size())));
             g.x.click(button.x(), button.y());
         }},
        {"close the speed window", [&] {
             const QRect f = g.x.frame(g.speed);
             g.x.click(f.right() - 9, f.top() + 10);
         }},
        {"move the speed window", [&] {
             g.x.run("xdotool windowmove " + std::to_string(g.speed) + " " + std::to_string(pick(800))
                 + " " + std::to_string(pick(500)));
         }},
        {"move the level window", [&] {
             g.x.run("xdotool windowmove " + std::to_string(g.level) + " " + std::to_string(pick(300))
                 + " " + std::to_string(pick(250)));
         }},
    };

    const auto started = std::chrono::steady_clock::now();
    std::string done;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
        < kSessionSeconds) {
        const auto& [what, act] = actions[std::size_t(pick(int(actions.size())))];
        done += std::string(what) + "; ";
        act();
        g.x.run("sleep 0." + std::to_string(5 + pick(25)));
        ASSERT_EQ(waitpid(g.game, nullptr, WNOHANG), 0) << "the game ended after: " << done;
        // The windows in play, after level switches and a closed speed window.
        if (const unsigned long level = g.findWindow("Zubble", 0.2))
            g.level = level;
        if (const unsigned long speed = g.findWindow("Select Speed", 0.2))
            g.speed = speed;
    }
    g.answerBoxes();
    g.x.activate(g.level);
    g.pointAtBoard();
    // The last actions may have left the menu bar in keyboard navigation
    // (Alt+F, Esc), which by desktop convention takes one Esc to leave, or
    // even a menu opened from there (a letter or Down), which takes one more.
    EXPECT_TRUE(g.escTogglesThePause() || g.escTogglesThePauseAgain() || g.escTogglesThePauseAgain())
        << "after: " << done;
    EXPECT_EQ(g.endWithCtrlX(), 0);
    const std::string report = testing::contentsOf(errors);
    EXPECT_EQ(report.find("runtime error"), std::string::npos) << report;
    EXPECT_EQ(report.find("Sanitizer"), std::string::npos) << report;
}

// Under openbox, and under GNOME on Wayland, where every window goes through
// Xwayland.
INSTANTIATE_TEST_SUITE_P(Desktops, RandomSession,
    ::testing::Values(testing::Desktop::Openbox, testing::Desktop::GnomeWayland),
    [](const auto& info) { return testing::desktopName(info.param); });

} // namespace
} // namespace zubble
