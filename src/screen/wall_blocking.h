#pragma once

namespace zubble {

// The ways one wall closes to a mover about to step `speed`.
struct ClosedWays {
    bool right = false;
    bool left = false;
    bool up = false;
    bool down = false;
};

// A wall blocks a way when it lies across the mover's path (spans overlap or
// touch), lies ahead, and the next step of speed would reach it. All sums are
// single precision, all comparisons inclusive, all from the mover's place at
// the start of its step. Serves the player and every ghost on a screen, and
// the check that every dot of a board is within the player's reach; any box
// with Left, Top, Right() and Bottom() will do, screen object or table row.
template <class Mover, class Wall>
constexpr ClosedWays waysClosedBy(const Mover& mover, const Wall& wall, float speed)
{
    const float left = float(mover.Left);
    const float top = float(mover.Top);
    const float right = float(mover.Right());
    const float bottom = float(mover.Bottom());
    const float wallLeft = float(wall.Left);
    const float wallTop = float(wall.Top);
    const float wallRight = float(wall.Right());
    const float wallBottom = float(wall.Bottom());
    const bool acrossRow = bottom >= wallTop && wallBottom >= top;
    const bool acrossColumn = wallRight >= left && right >= wallLeft;
    return {
        .right = acrossRow && right <= wallLeft && right + speed >= wallLeft,
        .left = acrossRow && wallRight <= left && left <= wallRight + speed,
        .up = acrossColumn && wallBottom <= top && top <= wallBottom + speed,
        .down = acrossColumn && bottom <= wallTop && bottom + speed >= wallTop,
    };
}

// The ways any of the walls closes.
template <class Mover, class Walls>
constexpr ClosedWays waysClosedByWalls(const Mover& mover, const Walls& walls, float speed)
{
    ClosedWays closed;
    for (const auto& wall : walls) {
        const ClosedWays byThis = waysClosedBy(mover, wall, speed);
        closed.right = closed.right || byThis.right;
        closed.left = closed.left || byThis.left;
        closed.up = closed.up || byThis.up;
        closed.down = closed.down || byThis.down;
    }
    return closed;
}

} // namespace zubble
