#pragma once

#include <array>
#include <string_view>

namespace zubble {

// Every picture the game shows, by the resource name it is compiled in under
// (every build draws them with tools/assets and compiles them in).
namespace pictures {

inline constexpr std::string_view kWindowLevel1 = ":/assets/window_level1.png"; // blue pyramids
inline constexpr std::string_view kWindowLevel2 = ":/assets/window_level2.png"; // red cubes
inline constexpr std::string_view kBack2Level1 = ":/assets/back2_level1.png"; // orange swirl
inline constexpr std::string_view kBack2Level2 = ":/assets/back2_level2.png"; // green clouds
inline constexpr std::string_view kPanel = ":/assets/panel.png"; // SCORE, LIVES, LEVEL frames

// The player's mouth, widest open to shut.
inline constexpr std::array<std::string_view, 5> kZubFrames{
    ":/assets/zub0.png",
    ":/assets/zub1.png",
    ":/assets/zub2.png",
    ":/assets/zub3.png",
    ":/assets/zub4.png",
};

inline constexpr std::array<std::string_view, 4> kGhosts{
    ":/assets/ghost0.png",
    ":/assets/ghost1.png",
    ":/assets/ghost2.png",
    ":/assets/ghost3.png",
};

// One icon at the two sizes a title bar and a task bar ask for.
inline constexpr std::array<std::string_view, 2> kIcon{
    ":/assets/icon16.png",
    ":/assets/icon32.png",
};

} // namespace pictures

constexpr std::string_view zubFrame(int index) { return pictures::kZubFrames[index]; }
constexpr std::string_view ghostPicture(int index) { return pictures::kGhosts[index]; }

} // namespace zubble
