#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zubble {

// One button of the "Select Speed" window.
struct SpeedChoice {
    std::string_view name; // "opt" and the button's place in the keyboard order
    std::string_view caption;
    std::int16_t twipsPerTick; // how far the player and the ghosts move a fast tick
    int width; // twips, room for the caption
};

// The speeds the game offers, one button each, top to bottom in the speed
// window. Everything else about the speeds (the window's layout and height,
// the replay tool's option names) follows from this table; a new speed is a
// new row. The checks that every speed keeps the ghosts away after a large
// dot and lets the player eat every dot of both boards are in
// rules/large_score.cpp and tests/board/dots_within_reach_test.cpp; each says
// which speeds would pass.
inline constexpr auto kSpeedChoices = std::to_array<SpeedChoice>({
    {"opt5", "Very Slow", 10, 735},
    {"opt1", "Slow", 40, 735},
    {"opt2", "Normal", 80, 855},
    {"opt3", "Fast", 130, 735},
    {"opt4", "Very Fast", 180, 735},
});

// The button of that caption; naming one the table lacks does not compile
// where the caption is a constant.
constexpr int speedButton(std::string_view caption)
{
    for (std::size_t i = 0; i < kSpeedChoices.size(); ++i)
        if (kSpeedChoices[i].caption == caption)
            return int(i);
    throw "no speed button has that caption";
}

// The button's place in the keyboard order, the number its name ends in.
constexpr int tabIndex(const SpeedChoice& choice)
{
    int number = 0;
    for (char c : choice.name.substr(3))
        number = number * 10 + (c - '0');
    return number;
}

// The button that comes at that place of the keyboard order.
constexpr const SpeedChoice& speedInTabOrder(int place)
{
    for (const SpeedChoice& choice : kSpeedChoices)
        if (tabIndex(choice) == place)
            return choice;
    throw "no speed button has that place";
}

// Names are opt1 .. optN, each once, so the keyboard visits every button.
constexpr bool namesFollowTheKeyboardOrder()
{
    for (int place = 1; place <= int(kSpeedChoices.size()); ++place) {
        int named = 0;
        for (const SpeedChoice& choice : kSpeedChoices)
            named += choice.name.starts_with("opt") && tabIndex(choice) == place ? 1 : 0;
        if (named != 1)
            return false;
    }
    return true;
}
static_assert(namesFollowTheKeyboardOrder(), "speed buttons are named opt1 .. optN, each once");

// Twips per fast tick by button, top to bottom.
inline constexpr std::array<std::int16_t, kSpeedChoices.size()> kSpeeds = [] {
    std::array<std::int16_t, kSpeedChoices.size()> speeds{};
    for (std::size_t i = 0; i < speeds.size(); ++i)
        speeds[i] = kSpeedChoices[i].twipsPerTick;
    return speeds;
}();

inline constexpr int kNormalSpeedButton = speedButton("Normal");
// Where every game starts and New Game comes back to.
inline constexpr int kNormalSpeed = kSpeeds[kNormalSpeedButton];

} // namespace zubble
