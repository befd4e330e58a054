#pragma once

#include "x_session.h"

#include <QImage>
#include <QPointF>
#include <QRect>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

// Rectangles in test failures, readable: x,y widthxheight.
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace zubble::testing {

// The real game on a private X server, with or without a window manager, and
// what a player does with it. The game's windows are found by their process
// and titles.
class GameOnScreen {
public:
    // Places of things in the level window's client area (its menu bar
    // included), in pixels.
    static constexpr QPoint kFileMenu{20, 8};
    static constexpr QPoint kHelpMenu{59, 8};
    static constexpr QPoint kRulesItem{84, 30};
    static constexpr int kMenuBarHeight = 19;
    // How long a box may take to go once answered, a board to move, and a
    // window to come where it belongs.
    static constexpr double kBoxSeconds = 3;
    static constexpr double kStillSeconds = 1;
    // The last net for a game that runs but never shows its windows.
    static constexpr double kStartSeconds = 60;

    explicit GameOnScreen(Desktop desktop = Desktop::None) : x(desktop) {}

    XSession x;
    pid_t game = -1;
    unsigned long level = 0; // the level window in play
    unsigned long speed = 0;

    // Starts the game; false (with the reason in a test failure) if it could
    // not. A test that cannot start its desktop fails: it never skips.
    bool start(const std::string& program, const std::string& errorLog = {});
    // The two halves of a start: the game shows both its windows; then it
    // has the keyboard, its board runs and its windows stand still.
    bool comeUp(const std::string& program, const std::string& errorLog = {});
    bool settle();
    // The game's visible window of that title (an extended regular
    // expression), once one shows within `seconds`, or 0.
    unsigned long findWindow(const std::string& title, double seconds);
    // Ends the game with Ctrl+X; its exit status.
    int endWithCtrlX();
    ~GameOnScreen();

    // Whether the level window has the keyboard, or gets it within `seconds`.
    bool hasKeyboard(double seconds = 5);

    // The keys go where the pointer is when there is no window manager: the
    // hand goes back over the board, as a player's does.
    void pointAtBoard();
    void clickInLevel(QPoint at);
    // The middle of the speed window's button `button` (kSpeedChoices' order,
    // top to bottom) on the screen, where the window lays it out.
    QPoint speedButtonPoint(int button);

    // The box the game has open (a lost life's, a game over's, New Game's,
    // Rules', About's), or 0.
    unsigned long openBox();
    // The box the game has made, on screen or not (yet), or 0.
    unsigned long madeBox();
    // The box on screen, once one comes up within `seconds`; 0 if none does.
    unsigned long boxWithin(double seconds);
    // Answers any box the game has open with Return (a lost life's, a game
    // over's, New Game's, Rules', About's); whether there was one.
    bool answerBoxes();
    // Whether the board moves (the mouth, the ghosts): nothing when a box came
    // up meanwhile, since a box holds the board too.
    std::optional<bool> boardRuns();
    // Presses Esc and tells whether it turned the pause on or off; retries
    // when a box got in the way. Judging a board still takes a while, so a
    // state already seen may be handed in.
    bool escTogglesThePause(std::optional<bool> runsBefore = std::nullopt);
    // The same, right after the last Esc, from the state that one left.
    bool escTogglesThePauseAgain();
    // Presses Up until the level window in play changes (a ghost may take a
    // life on the way); false if it never does.
    bool upToTheNextLevel();
    // The level window in play after a change of screens, once the other one
    // is gone.
    unsigned long levelInPlay(unsigned long before);

    // The middle of the player's yellow body, the one thing of that colour
    // on the board, in the level window's own pixels; (-1, -1) if none shows.
    QPointF playerCentre();

    // Whether the speed window's frame stands against the level window's.
    bool docked();
    // It does, or comes to within a few seconds.
    void expectDocked();

private:
    // Whether a window other than the level and speed windows came up since
    // map event `mark`.
    bool otherWindowMappedSince(std::size_t mark);

    // Whether the game runs, what it printed and which windows are there:
    // for a failure. `status` is its exit status if it ended.
    std::string whatIsOnScreen(std::optional<int> status);

    std::optional<bool> runsAfterEsc_;
    std::string errorLog_; // what the last Esc left the board doing
};

} // namespace zubble::testing
