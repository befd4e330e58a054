#include "board/speeds.h"
#include "platform/caption_number.h"
#include "rules/dot_points.h"
#include "rules/eating.h"
#include "rules/ghosts_away.h"
#include "screen/level_screen.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace zubble {

namespace {

// A speed at which a large dot would not send the ghosts away stops the build
// here; the compiler names it and the fastest speed that would pass as this
// template's arguments.
template <std::int16_t Speed, int FastestThatPasses = kFastestSpeedGhostsStayAway>
struct GhostsStayAwayAt {
    static_assert(ghostsStayAwayAt(Speed),
        "at this speed (the first template argument above) the ghosts come back in the tick "
        "the large dot sent them away; every speed up to the second argument keeps them away");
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
