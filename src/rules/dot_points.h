#pragma once

namespace zubble {

// What eating a dot adds to the score, as the score caption's number.
inline constexpr double kSmallDotPoints = 100;
inline constexpr double kLargeDotPoints = 500;

} // namespace zubble
