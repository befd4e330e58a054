/*
 * Builds the "Select Speed" form with one option button for each entry of kSpeedChoices. A click
 * passes the matching kSpeeds value to the host and gives focus back to the level form. Timer1
 * keeps the form's left edge on the level form's right edge. load and Form_Unload switch the
 * timer, the buttons and loaded_ together.
 */
#include "speed/speed_window.h"

#include "board/pictures.h"
#include "speed/speed_layout.h"

#include <string>

namespace zubble {
namespace {

std::unique_ptr<platform::OptionGroup> makeOptions()
{
    auto group = std::make_unique<platform::OptionGroup>();
    for (int i = 0; i < int(kSpeedChoices.size()); ++i) {
        const SpeedChoice& choice = kSpeedChoices[i];
        // Button i takes its rectangle from speedButtonPlace(i) and its name, caption and tab
        // index from choice i, so both must follow the order of kSpeedChoices.
        const TwipRect place = speedButtonPlace(i);
        group->buttons.push_back({std::string(choice.name), std::string(choice.caption),
            place.Left, place.Top, place.Width, place.Height, tabIndex(choice)});
    }
    return group;
}

} // namespace

// options binds to the group just stored in form.options, which works only because form is
// declared, and so built, before options.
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
    // The clicked index is used directly as an index into kSpeeds, so kSpeeds must list its speeds
    // in the same order as the buttons.
    game.setLevelSpeed(kSpeeds[index]);
    game.levelForm().SetFocus();
}

void SpeedWindow::Timer1_Timer()
{
    platform::Form& level = game.levelForm();
    form.SetTop(level.Top());
    const float width = level.Width();
    const float left = level.Left();
    // Moves the form so its left edge sits on the level form's right edge; a level form at Left
    // 1000 and Width 7000 puts it at Left 8000.
    form.SetLeft(left + width);
}

} // namespace zubble
