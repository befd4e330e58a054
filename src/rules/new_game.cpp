#include "board/speeds.h"
#include "platform/desktop.h"
#include "rules/board_reset.h"
#include "rules/start_places.h"
#include "screen/level_screen.h"

namespace zubble {
namespace {

constexpr const char* kNewGameText = "Get Ready to Start Over...";
constexpr const char* kNewGameTitle = "New Game";

// The three ways onto a level screen (these two and the level switch in
// level_check.cpp) share the resets of board_reset.h, and the two New Game
// variants also share the helpers below. Beyond that each keeps its own order
// of steps, which the game's design makes differ (the switch starts the
// target's timers before it places the sprites, New Game on frmLevel1 shows
// its box before its timers restart, New Game from frmLevel2 shows frmLevel1
// before the box), and a message box or the speed window's choice sees the
// state between two steps. One routine with switches would hide those orders,
// so each is written out in full.

void startTimers(LevelScreen& screen)
{
    screen.tmrAnim.Enabled = true;
    screen.tmrZub.Enabled = true;
}

// "Normal" on the speed window (loaded anew if it was closed), then the
// normal speed on the screen that restarts.
void normalSpeed(LevelScreen& screen)
{
    screen.game.selectNormalSpeed();
    screen.Speed = kNormalSpeed;
}

// Level 1 restarts in place; from level 2 the game goes back to frmLevel1.
void restartInPlace(LevelScreen& screen)
{
    LevelHost& game = screen.game;
    screen.Motion = 0;
    resetPanel(screen);
    placeSprites(screen, kPlayerRestart);
    game.frmLevel2().imgBack2.Visible = true;
    screen.imgBack2.Visible = false;
    refillBoard(screen);
    normalSpeed(screen);
    game.desktop.MsgBox(kNewGameText, kNewGameTitle);
    startTimers(screen);
}

void restartOnLevel1(LevelScreen& screen)
{
    LevelHost& game = screen.game;
    screen.tmrAnim.Enabled = false;
    screen.tmrZub.Enabled = false;
    LevelScreen& frmLevel1 = game.frmLevel1();
    frmLevel1.Motion = 0;
    resetPanel(frmLevel1);
    frmLevel1.imgBack2.Visible = false;
    screen.imgBack2.Visible = true;
    placeSprites(frmLevel1, kPlayerRestart);
    refillBoard(frmLevel1);
    normalSpeed(frmLevel1);
    screen.form.Hide();
    frmLevel1.form.Show();
    game.desktop.MsgBox(kNewGameText, kNewGameTitle);
    startTimers(frmLevel1);
    frmLevel1.Nogotime = kForceReturn;
}

} // namespace

void LevelScreen::mnuNewGame_Click()
{
    if (rules.isFirst)
        restartInPlace(*this);
    else
        restartOnLevel1(*this);
}

} // namespace zubble
