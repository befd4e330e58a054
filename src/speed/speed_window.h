#pragma once

#include "board/speeds.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "speed/speed_host.h"

namespace zubble {

// The "Select Speed" window: a button for each speed of board/speeds.h for the
// level screen in play, and a timer that keeps it glued to that screen's right
// edge.
class SpeedWindow final {
public:
    SpeedWindow(platform::Desktop& desktop, SpeedHost& game);
    SpeedWindow(const SpeedWindow&) = delete;
    SpeedWindow& operator=(const SpeedWindow&) = delete;

    SpeedHost& game;
    platform::Form form;
    platform::OptionGroup& options;
    platform::Timer Timer1;

    void Form_Load();
    void Form_Unload();
    void Timer1_Timer();
    void optClick(int index);

    // Closing the window unloads it; the next touch loads it anew.
    bool loaded() const { return loaded_; }
    void load();
    void selectNormal() { options.select(kNormalSpeedButton); }

private:
    bool loaded_ = false;
};

} // namespace zubble
