#include "board/speeds.h"
#include "platform/caption_number.h"
#include "rules/eating.h"
#include "screen/level_screen.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace zubble {

inline constexpr double kLargeDotPoints = 500;

namespace {

// The ghosts come back in the first tick whose away count exceeds this,
// reckoned with the Speed of that tick: the faster the game, the sooner.
constexpr double awayLimit(double speed) { return (200.0 - speed) / 3.0; }

// The count is already 1 in the tick that eats the dot: a speed whose limit
// is below 1 would bring the ghosts back in that very tick, so a large dot
// would not send them away at all.
template <std::int16_t Speed>
struct GhostsStayAwayAt {
    static_assert(awayLimit(Speed) >= 1,
        "at this speed the ghosts come back in the tick the large dot sent them away");
    static constexpr bool holds = true;
};
template <std::size_t... Button>
constexpr bool ghostsStayAwayAtEverySpeed(std::index_sequence<Button...>)
{
    return (GhostsStayAwayAt<kSpeeds[Button]>::holds && ...);
}
static_assert(ghostsStayAwayAtEverySpeed(std::make_index_sequence<kSpeeds.size()>()));

} // namespace

// A large dot sends the ghosts away; they come back where they vanished once
// the away count passes its limit.
void LevelScreen::LargeScore()
{
    for (Counter = 0; Counter <= kLargeDotCount - 1; ++Counter) {
        if (eats(imgZubble, shpLarge[Counter])) {
            shpLarge[Counter].Visible = false;
            HideGhosts = 1;
            GhostsAway = 1;
            Nogotime = 0;
            platform::addToCaption(lblScore.Caption, kLargeDotPoints);
        }
    }
    if (HideGhosts == 1) {
        for (Num = 0; Num <= kGhostCount - 1; ++Num) {
            GhostDir[Num] = 0;
            imgGhost[Num].Visible = false;
        }
        HideGhosts = 0;
    }
    if (GhostsAway == 1)
        Nogotime = Nogotime + 1;
    if (Nogotime > awayLimit(Speed)) {
        Nogotime = 0;
        GhostsAway = 0;
        for (Num = 0; Num <= kGhostCount - 1; ++Num) {
            imgGhost[Num].Visible = true;
            GhostTrack();
        }
    }
}

} // namespace zubble
