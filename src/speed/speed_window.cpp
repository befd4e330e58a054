#include "speed/speed_window.h"

#include "board/pictures.h"

#include <array>
#include <string>
#include <string_view>

namespace zubble {
namespace {

constexpr int kSpeedClientWidth = 1245;
constexpr int kSpeedClientHeight = 2970;
constexpr int kButtonLeft = 120;
constexpr int kButtonHeight = 495;

struct ButtonPlace {
    const char* name;
    std::string_view caption;
    int top;
    int width;
    int tabIndex;
};

// Top to bottom as they stand in the window, in the order of kSpeeds.
constexpr std::array<ButtonPlace, 5> kButtons{{
    {"opt5", "Very Slow", 0, 735, 5},
    {"opt1", "Slow", 600, 735, 1},
    {"opt2", "Normal", 1200, 855, 2},
    {"opt3", "Fast", 1800, 735, 3},
    {"opt4", "Very Fast", 2400, 735, 4},
}};
static_assert(kButtons.size() == kSpeeds.size(), "one button per speed");
static_assert(kButtons[kNormalSpeedButton].caption == "Normal");

std::unique_ptr<platform::OptionGroup> makeOptions()
{
    auto group = std::make_unique<platform::OptionGroup>();
    for (const ButtonPlace& button : kButtons)
        group->buttons.push_back({button.name, std::string(button.caption), kButtonLeft,
            button.top, button.width, kButtonHeight, button.tabIndex});
    return group;
}

} // namespace

SpeedWindow::SpeedWindow(platform::Desktop& desktop, SpeedHost& g)
    : game(g), form(desktop), options(*(form.options = makeOptions())),
      Timer1(desktop, 1, [this] { Timer1_Timer(); })
{
    form.name = "frmSpeed";
    form.Caption = "Select Speed";
    form.Icon.assign(pictures::kIcon.begin(), pictures::kIcon.end());
    form.clientWidth = kSpeedClientWidth;
    form.clientHeight = kSpeedClientHeight;
    form.takesFocus = false; // the arrows must keep reaching the level screen
    options.Click = [this](int index) { optClick(index); };
    form.Unload = [this] { Form_Unload(); };
    // Docking only follows the level window: a paused game need not wake for it.
    Timer1.followsWindows = true;
    form.create();
}

void SpeedWindow::load()
{
    loaded_ = true;
    Timer1.Enabled = true;
    Form_Load();
}

void SpeedWindow::Form_Load() { selectNormal(); }

void SpeedWindow::Form_Unload()
{
    form.Hide();
    Timer1.Enabled = false;
    options.clear();
    loaded_ = false;
}

void SpeedWindow::optClick(int index)
{
    game.setLevelSpeed(kSpeeds[index]);
    game.levelForm().SetFocus();
}

void SpeedWindow::Timer1_Timer()
{
    platform::Form& level = game.levelForm();
    form.SetTop(level.Top());
    const float width = level.Width();
    const float left = level.Left();
    form.SetLeft(left + width);
}

} // namespace zubble
