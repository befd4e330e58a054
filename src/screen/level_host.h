#pragma once

namespace zubble {

namespace platform {
class Desktop;
class Form;
} // namespace platform
class LevelScreen;

// The game around a level screen, as the screen and the rules played on it see
// it: the desktop, both level screens and the speed window as a window. The
// game that owns the windows provides it.
class LevelHost {
public:
    explicit LevelHost(platform::Desktop& d) : desktop(d) {}
    LevelHost(const LevelHost&) = delete;
    LevelHost& operator=(const LevelHost&) = delete;

    platform::Desktop& desktop;

    virtual LevelScreen& frmLevel1() = 0;
    virtual LevelScreen& frmLevel2() = 0;
    virtual LevelScreen& other(const LevelScreen& screen) = 0;

    // The speed window's form, loaded again first if the user closed it.
    virtual platform::Form& speedForm() = 0;
    // Loads the speed window if it is closed, then selects "Normal" on it.
    virtual void selectNormalSpeed() = 0;

protected:
    ~LevelHost() = default;
};

} // namespace zubble
