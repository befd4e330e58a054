#include "dots_within_reach.h"

#include "rules/eating.h"
#include "screen/wall_blocking.h"

#include <array>
#include <cstdint>
#include <unordered_set>

namespace zubble::testing {
namespace {

std::int64_t placeKey(const TwipRect& player)
{
    return std::int64_t(player.Left) * kClientHeight * 4 + player.Top;
}

// The board is closed, so the player never gets out of the client area; a
// board that lets it out is not searched past the edge.
bool onScreen(const TwipRect& player)
{
    return player.Left >= 0 && player.Right() <= kClientWidth && player.Top >= 0
        && player.Bottom() <= kClientHeight;
}

} // namespace

std::vector<std::string> dotsOutOfReach(const LevelLayout& board, TwipPoint start, int speed)
{
    std::array<bool, kSmallDotCount> smallEaten{};
    std::array<bool, kLargeDotCount> largeEaten{};
    std::vector<TwipRect> toVisit{{start.Left, start.Top, kZubbleSize, kZubbleSize}};
    std::unordered_set<std::int64_t> seen{placeKey(toVisit.front())};
    while (!toVisit.empty()) {
        const TwipRect here = toVisit.back();
        toVisit.pop_back();
        for (int i = 0; i < kSmallDotCount; ++i)
            smallEaten[i] = smallEaten[i] || coversCorner(here, board.shpCircle[i]);
        for (int i = 0; i < kLargeDotCount; ++i)
            largeEaten[i] = largeEaten[i] || coversCorner(here, board.shpLarge[i]);
        const ClosedWays closed = waysClosedByWalls(here, board.shpWall, float(speed));
        const auto step = [&](bool shut, int across, int down) {
            const TwipRect next{here.Left + across, here.Top + down, here.Width, here.Height};
            if (!shut && onScreen(next) && seen.insert(placeKey(next)).second)
                toVisit.push_back(next);
        };
        step(closed.right, speed, 0);
        step(closed.left, -speed, 0);
        step(closed.up, 0, -speed);
        step(closed.down, 0, speed);
    }
    std::vector<std::string> missed;
    for (int i = 0; i < kSmallDotCount; ++i)
        if (!smallEaten[i])
            missed.push_back("shpCircle(" + std::to_string(i) + ")");
    for (int i = 0; i < kLargeDotCount; ++i)
        if (!largeEaten[i])
            missed.push_back("shpLarge(" + std::to_string(i) + ")");
    return missed;
}

} // namespace zubble::testing
