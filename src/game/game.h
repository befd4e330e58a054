#pragma once

#include "screen/level_host.h"
#include "speed/speed_host.h"

#include <memory>

namespace zubble {

class SpeedWindow;

// Owns the three windows and creates each the first time code touches it;
// no window is ever built twice. The one place that knows both the level
// screens and the speed window: each sees the other only through it.
class Game final : public LevelHost, public SpeedHost {
public:
    explicit Game(platform::Desktop& desktop);
    ~Game();

    // The program starts: frmLevel1 is created, loaded and shown.
    void start();

    LevelScreen& frmLevel1() override;
    LevelScreen& frmLevel2() override;
    // Loads the speed window again if the user closed it.
    SpeedWindow& frmSpeed();

    // Looking without touching: null while not created (or closed).
    LevelScreen* level1IfCreated() const { return level1_.get(); }
    LevelScreen* level2IfCreated() const { return level2_.get(); }
    SpeedWindow* speedIfLoaded() const;

    LevelScreen& other(const LevelScreen& screen) override;
    // The level screen in play: frmLevel1 if it is visible, else frmLevel2.
    LevelScreen& visibleLevel();

private:
    // The level screens' view of the speed window.
    platform::Form& speedForm() override;
    void selectNormalSpeed() override;
    // The speed window's view of the level screen in play.
    platform::Form& levelForm() override;
    void setLevelSpeed(int speed) override;

    std::unique_ptr<LevelScreen> level1_;
    std::unique_ptr<LevelScreen> level2_;
    std::unique_ptr<SpeedWindow> speed_;
};

} // namespace zubble
