#pragma once

namespace zubble {

namespace platform {
class Form;
}

// The game around the speed window: the level screen in play, which the
// window docks to and whose speed it sets. The game that owns the windows
// provides it.
class SpeedHost {
public:
    SpeedHost() = default;
    SpeedHost(const SpeedHost&) = delete;
    SpeedHost& operator=(const SpeedHost&) = delete;

    // The window of the level screen in play.
    virtual platform::Form& levelForm() = 0;
    // Twips per fast tick for the level screen in play.
    virtual void setLevelSpeed(int speed) = 0;

protected:
    ~SpeedHost() = default;
};

} // namespace zubble
