/*
 * Floods every place the player can reach on a board from a start by moving speed twips at a time,
 * using the game's own wall blocking. Each search records the dots that any reached place covers,
 * and the directions in which each wall ever blocked a move. dotsOutOfReach lists the dots that no
 * reached place covers. wallsClosingOff also searches from a wall-free place over each missed dot,
 * and blames the walls that blocked the two searches from opposite long sides.
 */
#include "dots_within_reach.h"

#include "layout_text.h"
#include "rules/eating.h"
#include "screen/wall_blocking.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_set>

namespace zubble::testing {
namespace {

std::int64_t placeKey(const TwipRect& player)
{
    // Packs a place into one key as Left * 4 * kClientHeight + Top, so Left 120, Top 60 gives 480
    // * kClientHeight + 60. Two places share a key only if their Top values differ by a multiple
    // of 4 * kClientHeight.
    return std::int64_t(player.Left) * kClientHeight * 4 + player.Top;
}

// The board is closed, so the player never gets out of the client area; a
// board that lets it out is not searched past the edge.
bool onScreen(const TwipRect& player)
{
    return player.Left >= 0 && player.Right() <= kClientWidth && player.Top >= 0
        && player.Bottom() <= kClientHeight;
}

// What one search found: the dots the player covers somewhere, and the ways
// each wall closed somewhere.
struct Reach {
    std::array<bool, kSmallDotCount> small{};
    std::array<bool, kLargeDotCount> large{};
    std::array<ClosedWays, kWallCount> wallsMet{};
};

// A wall that stops the player on one of its long sides in one part and on
// the other in another stands between the two; one met only at its ends just
// joins the walls that do.
bool standsBetween(const TwipRect& wall, const ClosedWays& one, const ClosedWays& other)
{
    // A wall taller than it is wide divides left from right; any other wall, square ones included,
    // is judged by up and down.
    if (wall.Height > wall.Width)
        return (one.right && other.left) || (one.left && other.right);
    return (one.up && other.down) || (one.down && other.up);
}

Reach search(const LevelLayout& board, TwipPoint start, int speed)
{
    Reach reach;
    // toVisit is a stack, so the search goes depth first; seen takes each place when it is pushed,
    // so no place is expanded twice.
    std::vector<TwipRect> toVisit{{start.Left, start.Top, kZubbleSize, kZubbleSize}};
    std::unordered_set<std::int64_t> seen{placeKey(toVisit.front())};
    while (!toVisit.empty()) {
        const TwipRect here = toVisit.back();
        toVisit.pop_back();
        for (int i = 0; i < kSmallDotCount; ++i)
            reach.small[i] = reach.small[i] || coversCorner(here, board.shpCircle[i]);
        for (int i = 0; i < kLargeDotCount; ++i)
            reach.large[i] = reach.large[i] || coversCorner(here, board.shpLarge[i]);
        ClosedWays closed;
        for (int w = 0; w < kWallCount; ++w) {
            const ClosedWays byThis = waysClosedBy(here, board.shpWall[w], float(speed));
            ClosedWays& met = reach.wallsMet[w];
            // Each wall's blocked directions are ORed over every place the search reaches, while
            // closed gathers only those for this place.
            met = {met.right || byThis.right, met.left || byThis.left, met.up || byThis.up,
                met.down || byThis.down};
            closed.right = closed.right || byThis.right;
            closed.left = closed.left || byThis.left;
            closed.up = closed.up || byThis.up;
            closed.down = closed.down || byThis.down;
        }
        const auto step = [&](bool shut, int across, int down) {
            const TwipRect next{here.Left + across, here.Top + down, here.Width, here.Height};
            // A step is queued only if no wall blocked it, it stays inside the client area and its
            // key is new; insert's second is false for a repeat.
            if (!shut && onScreen(next) && seen.insert(placeKey(next)).second)
                toVisit.push_back(next);
        };
        step(closed.right, speed, 0);
        step(closed.left, -speed, 0);
        step(closed.up, 0, -speed);
        step(closed.down, 0, speed);
    }
    return reach;
}

// A place clear of every wall where the player covers the dot's corner.
std::optional<TwipPoint> placeOver(const LevelLayout& board, TwipPoint dot)
{
    // Tries 16 top-left corners above and to the left of the dot, by 120, 240, 360 or 60 twips
    // each way in that order, and takes the first that overlaps no wall. It returns nullopt if
    // every one hits a wall.
    for (const int back : {120, 240, 360, 60})
        for (const int up : {120, 240, 360, 60}) {
            const TwipRect player{dot.Left - back, dot.Top - up, kZubbleSize, kZubbleSize};
            bool clear = true;
            for (const TwipRect& wall : board.shpWall)
                clear = clear && !wall.overlaps(player);
            if (clear)
                return TwipPoint{player.Left, player.Top};
        }
    return std::nullopt;
}

} // namespace

std::vector<std::string> dotsOutOfReach(const LevelLayout& board, TwipPoint start, int speed)
{
    const Reach reach = search(board, start, speed);
    std::vector<std::string> missed;
    for (int i = 0; i < kSmallDotCount; ++i)
        if (!reach.small[i])
            missed.push_back("shpCircle(" + std::to_string(i) + ")");
    for (int i = 0; i < kLargeDotCount; ++i)
        if (!reach.large[i])
            missed.push_back("shpLarge(" + std::to_string(i) + ")");
    return missed;
}

std::vector<std::string> wallsClosingOff(const LevelLayout& board, TwipPoint start, int speed)
{
    const Reach near = search(board, start, speed);
    std::vector<TwipPoint> missed;
    for (int i = 0; i < kSmallDotCount; ++i)
        if (!near.small[i])
            missed.push_back(board.shpCircle[i]);
    for (int i = 0; i < kLargeDotCount; ++i)
        if (!near.large[i])
            missed.push_back(board.shpLarge[i]);
    std::array<bool, kWallCount> between{};
    for (const TwipPoint dot : missed) {
        const std::optional<TwipPoint> over = placeOver(board, dot);
        // A dot with no wall-free place near it blames no wall.
        if (!over)
            continue;
        const Reach far = search(board, *over, speed);
        bool meetsNear = false;
        for (int i = 0; i < kSmallDotCount; ++i)
            meetsNear = meetsNear || (far.small[i] && near.small[i]);
        for (int i = 0; i < kLargeDotCount; ++i)
            meetsNear = meetsNear || (far.large[i] && near.large[i]);
        // If the far search covers any dot that the near one covers, the two parts join, so no
        // wall is blamed for this dot.
        if (meetsNear)
            continue;
        for (int w = 0; w < kWallCount; ++w)
            between[w] = between[w]
                || standsBetween(board.shpWall[w], near.wallsMet[w], far.wallsMet[w]);
    }
    std::vector<std::string> walls;
    for (int w = 0; w < kWallCount; ++w)
        if (between[w])
            walls.push_back(describe(Offender{Role::Wall, w, board.shpWall[w]}));
    return walls;
}

} // namespace zubble::testing
