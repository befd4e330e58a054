#pragma once

#include "board/speeds.h"
#include "board/twip_rect.h"

namespace zubble {

// The speed window's client area: one button per speed, top to bottom, a
// button's height and a gap apart.
inline constexpr int kSpeedClientWidth = 1245;
inline constexpr int kSpeedButtonLeft = 120;
inline constexpr int kSpeedButtonHeight = 495;
inline constexpr int kSpeedButtonPitch = 600;
inline constexpr int kSpeedBottomMargin = 75; // below the lowest button

// Where the window puts the button of kSpeedChoices[button], in twips.
constexpr TwipRect speedButtonPlace(int button)
{
    return {kSpeedButtonLeft, button * kSpeedButtonPitch, kSpeedChoices[button].width,
        kSpeedButtonHeight};
}

inline constexpr int kSpeedClientHeight
    = speedButtonPlace(int(kSpeedChoices.size()) - 1).Bottom() + kSpeedBottomMargin;

} // namespace zubble
