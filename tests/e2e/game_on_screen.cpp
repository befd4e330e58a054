#include "game_on_screen.h"

#include "platform/qt/twips.h"
#include "speed/speed_layout.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace zubble::testing {
namespace {

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Every title the game's boxes carry, as one pattern.
const char* const kBoxTitles
    = "(Lives Left:.*|Only .* life left!|Game Over|New Game|About Zubble|Zubble for Dummies)";


} // namespace

bool GameOnScreen::comeUp(const std::string& program, const std::string& errorLog)
{
    if (!x.failure().empty()) {
        ADD_FAILURE() << x.failure();
        return false;
    }
    errorLog_ = errorLog;
    game = x.launch(program, errorLog);
    // A machine that meets the game for the first time may take a while to
    // bring it up: the wait lasts while the game runs without both windows.
    std::optional<int> status;
    waitUntil(
        [&] {
            level = findWindow("Zubble", 0);
            speed = findWindow("Select Speed", 0);
            status = x.ended(game);
            return (level != 0 && speed != 0) || status;
        },
        kStartSeconds);
    if (status || level == 0 || speed == 0) {
        ADD_FAILURE() << "the game did not come up: " << program << "\n" << whatIsOnScreen(status);
        if (status)
            game = -1;
        return false;
    }
    return true;
}

bool GameOnScreen::start(const std::string& program, const std::string& errorLog)
{
    return comeUp(program, errorLog) && settle();
}

bool GameOnScreen::settle()
{
    pointAtBoard();
    // A game started from a menu or a terminal has the keyboard, and is
    // under way; unless a life was lost in its first moments, and that box
    // rightly holds the keyboard until it is answered.
    const bool ready = waitUntil(
        [&] {
            answerBoxes();
            return hasKeyboard(0);
        },
        kBoxSeconds + 5);
    if (!ready) {
        ADD_FAILURE() << "the level window " << level << " never got the keyboard\n"
                      << whatIsOnScreen(x.ended(game));
        return false;
    }
    if (boardRuns() == false) {
        ADD_FAILURE() << "the board stands still";
        return false;
    }
    // A window manager may still be framing and placing the windows: the
    // game is up once they stay put with the speed window docked.
    waitUntil(
        [&] {
            const QRect before = x.inside(level);
            pause(0.1);
            return x.inside(level) == before && docked();
        },
        kBoxSeconds);
    return true;
}

std::string GameOnScreen::whatIsOnScreen(std::optional<int> status)
{
    std::ostringstream text;
    if (status)
        text << "the game ended with exit status " << *status;
    else
        text << "the game still runs, as process " << game;
    text << "; the keyboard is on " << x.focus() << ", the active window is " << x.active()
         << "\n--- what the game printed:\n" << x.programOutput();
    if (!errorLog_.empty())
        text << "\n--- its errors:\n" << contentsOf(errorLog_);
    text << "\n--- the named windows:\n" << x.namedWindows();
    return text.str();
}

unsigned long GameOnScreen::findWindow(const std::string& title, double seconds)
{
    return x.findWindow(game, title, seconds);
}

bool GameOnScreen::hasKeyboard(double seconds)
{
    // Under a window manager the window is also the active one, as it says.
    return waitUntil([&] { return x.focus() == level && (!x.hasWindowManager() || x.active() == level); },
        seconds);
}

GameOnScreen::~GameOnScreen()
{
    if (game > 0)
        x.waitForExit(game, 0); // ends a game that a failed test left running
}

int GameOnScreen::endWithCtrlX()
{
    // A box that came up meanwhile (the ghosts go on) takes the key: answer
    // it and press again.
    int status = -1;
    for (int attempt = 0; attempt < 3 && status == -1; ++attempt) {
        answerBoxes();
        pointAtBoard();
        if (x.hasWindowManager())
            x.activate(level);
        else
            x.run("xdotool windowfocus " + std::to_string(level));
        x.key("ctrl+x");
        status = x.waitForExit(game, 4, /*killAtTheEnd=*/false);
    }
    if (status == -1)
        x.waitForExit(game, 0);
    game = -1;
    return status;
}

void GameOnScreen::pointAtBoard()
{
    const QPoint centre = x.inside(level).center();
    x.run("xdotool mousemove " + std::to_string(centre.x()) + " " + std::to_string(centre.y()));
}

void GameOnScreen::clickInLevel(QPoint at)
{
    const QPoint corner = x.inside(level).topLeft();
    x.click(corner.x() + at.x(), corner.y() + at.y());
}

QPoint GameOnScreen::speedButtonPoint(int button)
{
    const TwipRect place = speedButtonPlace(button);
    const QPoint middle(platform::toWholePixels(place.Left + place.Width / 2.0),
        platform::toWholePixels(place.Top + place.Height / 2.0));
    return x.inside(speed).topLeft() + middle;
}

unsigned long GameOnScreen::openBox()
{
    return boxWithin(0);
}

QPointF GameOnScreen::playerCentre()
{
    const QImage window = x.picture(level);
    double sumX = 0, sumY = 0;
    int count = 0;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            if (window.pixel(x, y) == qRgb(234, 214, 57)) {
                sumX += x;
                sumY += y;
                ++count;
            }
    return count ? QPointF(sumX / count, sumY / count) : QPointF(-1, -1);
}

unsigned long GameOnScreen::madeBox()
{
    const auto boxes = x.windowsOf(game, kBoxTitles, /*visibleOnly=*/false);
    return boxes.empty() ? 0 : boxes.front();
}

unsigned long GameOnScreen::boxWithin(double seconds)
{
    return findWindow(kBoxTitles, seconds);
}

bool GameOnScreen::answerBoxes()
{
    const unsigned long box = openBox();
    if (box == 0)
        return false;
    x.run("xdotool windowfocus " + std::to_string(box) + " key Return");
    // The box goes and the keyboard goes back to the board, unless the next
    // box comes up: a game over's box is followed by New Game's.
    waitUntil(
        [&] {
            const unsigned long next = openBox();
            return (next != 0 && next != box) || (next == 0 && hasKeyboard(0));
        },
        kBoxSeconds);
    answerBoxes();
    pointAtBoard();
    return true;
}

std::optional<bool> GameOnScreen::boardRuns()
{
    const auto board = [&] {
        const QImage window = x.picture(level);
        return window.copy(window.rect().adjusted(0, kMenuBarHeight, 0, 0));
    };
    if (answerBoxes())
        return std::nullopt;
    // A running board changes within a few ticks; a busy machine may hold
    // the game up for a while, so it is called still only after a second.
    const QImage before = board();
    bool changed = false;
    for (double waited = 0; waited < kStillSeconds && !changed; waited += 0.1) {
        pause(0.1);
        changed = board() != before;
    }
    if (answerBoxes())
        return std::nullopt;
    return changed;
}

bool GameOnScreen::escTogglesThePause(std::optional<bool> runsBefore)
{
    // Only an Esc changes whether the board runs: a lost life's box comes up
    // on a running board and leaves it running. So every look is held
    // against what the board did before the first Esc.
    std::optional<bool> first = runsBefore;
    bool lookAgain = !first;
    bool pressed = false;
    x.watchMaps();
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Marked before the last look for boxes, so that no box comes up
        // unseen between the two.
        const std::size_t mark = x.mapEvents().size();
        // A box answered now may have come up after the board was last seen.
        if (answerBoxes() || lookAgain) {
            const auto now = boardRuns();
            if (!now)
                continue;
            lookAgain = false;
            if (pressed && *now != *first) {
                runsAfterEsc_ = now; // an earlier Esc did it, before a box came
                return true;
            }
            first = now;
        }
        x.key("Escape");
        pressed = true;
        pause(0.1);
        const auto after = boardRuns();
        if (!after) {
            lookAgain = true;
            continue;
        }
        runsAfterEsc_ = after;
        if (*after != *first)
            return true;
        // Unless a box came up just before the Esc, took the key and went
        // with it: then that Esc never reached the board.
        if (!otherWindowMappedSince(mark))
            return false;
    }
    runsAfterEsc_.reset();
    return false;
}

bool GameOnScreen::otherWindowMappedSince(std::size_t mark)
{
    const unsigned long ours[] = {level, speed, x.topLevelOf(level), x.topLevelOf(speed)};
    const auto events = x.mapEvents(mark);
    return std::any_of(events.begin(), events.end(), [&](const XSession::MapEvent& e) {
        return e.mapped && std::find(std::begin(ours), std::end(ours), e.window) == std::end(ours);
    });
}

bool GameOnScreen::escTogglesThePauseAgain()
{
    return escTogglesThePause(std::exchange(runsAfterEsc_, std::nullopt));
}

unsigned long GameOnScreen::levelInPlay(unsigned long before)
{
    unsigned long found = 0;
    waitUntil(
        [&] {
            const auto shown = x.windowsOf(game, "Zubble");
            if (shown.size() == 1 && shown.front() != before)
                found = shown.front();
            return found != 0;
        },
        3);
    return found;
}

bool GameOnScreen::upToTheNextLevel()
{
    for (int attempt = 0; attempt < 6; ++attempt) {
        answerBoxes();
        const unsigned long before = level;
        x.key("Up");
        if (const unsigned long next = levelInPlay(before)) {
            level = next;
            // Done once the window manager has framed the new window and
            // handed it the keyboard.
            pointAtBoard();
            hasKeyboard();
            return true;
        }
    }
    return false;
}

bool GameOnScreen::docked()
{
    const QRect l = x.frame(level);
    return x.frame(speed).topLeft() == QPoint(l.right() + 1, l.top());
}

void GameOnScreen::expectDocked()
{
    // The speed window follows once the game has heard where the level
    // window went, which a busy machine may take a moment to tell it.
    waitUntil([&] { return docked(); }, kBoxSeconds);
    const QRect l = x.frame(level);
    const QRect s = x.frame(speed);
    EXPECT_EQ(s.left(), l.right() + 1) << "level frame " << l.x() << "," << l.y() << " " << l.width()
                                       << "x" << l.height();
    EXPECT_EQ(s.top(), l.top());
}

} // namespace zubble::testing
