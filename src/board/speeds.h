#pragma once

#include <array>
#include <cstdint>

namespace zubble {

// Twips per fast tick that the speed window offers, by button from top to
// bottom: Very Slow, Slow, Normal, Fast, Very Fast.
inline constexpr std::array<std::int16_t, 5> kSpeeds{10, 40, 80, 130, 180};
inline constexpr int kNormalSpeedButton = 2; // "Normal"
// Where every game starts and New Game comes back to.
inline constexpr int kNormalSpeed = kSpeeds[kNormalSpeedButton];

} // namespace zubble
