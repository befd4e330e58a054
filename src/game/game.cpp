/*
 * Builds each level screen and the speed window on first use and passes calls between them, so
 * each side reaches the other only through these overrides. Every accessor here except
 * speedIfLoaded builds what it returns.
 */
#include "game/game.h"

#include "board/level1_layout.h"
#include "board/level2_layout.h"
#include "screen/level_screen.h"
#include "speed/speed_window.h"

namespace zubble {

Game::Game(platform::Desktop& d) : LevelHost(d) {}

// The speed window and the screens refer to each other through the game; take
// them down in the reverse order of their creation.
Game::~Game()
{
    speed_.reset();
    level2_.reset();
    level1_.reset();
}

void Game::start() { frmLevel1().form.Show(); }

LevelScreen& Game::frmLevel1()
{
    if (!level1_)
        level1_ = std::make_unique<LevelScreen>(*this, kLevel1Layout, kLevel1Rules);
    return *level1_;
}

LevelScreen& Game::frmLevel2()
{
    if (!level2_)
        level2_ = std::make_unique<LevelScreen>(*this, kLevel2Layout, kLevel2Rules);
    return *level2_;
}

SpeedWindow& Game::frmSpeed()
{
    if (!speed_)
        speed_ = std::make_unique<SpeedWindow>(desktop, *this);
    // A speed window that exists but is not loaded is loaded again before it is returned.
    if (!speed_->loaded())
        speed_->load();
    return *speed_;
}

SpeedWindow* Game::speedIfLoaded() const
{
    return speed_ && speed_->loaded() ? speed_.get() : nullptr;
}

LevelScreen& Game::other(const LevelScreen& screen)
{
    // Any screen that is not level1_ maps to frmLevel1, and the screen returned is created if
    // needed.
    return &screen == level1_.get() ? frmLevel2() : frmLevel1();
}

LevelScreen& Game::visibleLevel()
{
    // Asking frmLevel1 here creates it even while only level 2 is in play.
    return frmLevel1().form.Visible() ? frmLevel1() : frmLevel2();
}

platform::Form& Game::speedForm() { return frmSpeed().form; }

void Game::selectNormalSpeed() { frmSpeed().selectNormal(); }

platform::Form& Game::levelForm() { return visibleLevel().form; }

void Game::setLevelSpeed(int speed) { visibleLevel().Speed = speed; }

} // namespace zubble
