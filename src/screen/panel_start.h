#pragma once

namespace zubble {

// The panel's captions when a game begins: score, lives, level.
inline constexpr const char* kStartScore = "0";
inline constexpr const char* kStartLives = "5";
inline constexpr const char* kStartLevel = "1";

} // namespace zubble
