#pragma once

namespace zubble {

// The ghosts come back in the first tick whose away count exceeds this,
// reckoned with the Speed of that tick: the faster the game, the sooner.
constexpr double awayLimit(double speed) { return (200.0 - speed) / 3.0; }

// The count is already 1 in the tick that eats the dot: a speed whose limit
// is below 1 would bring the ghosts back in that very tick, so a large dot
// would not send them away at all.
constexpr bool ghostsStayAwayAt(double speed) { return awayLimit(speed) >= 1; }

// The fastest whole speed at which a large dot still sends the ghosts away.
inline constexpr int kFastestSpeedGhostsStayAway = [] {
    int speed = 1;
    while (ghostsStayAwayAt(speed + 1))
        ++speed;
    return speed;
}();

} // namespace zubble
