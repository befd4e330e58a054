#pragma once

#include "platform/control.h"

namespace zubble {

// The player's rectangle covers a dot when the dot's top-left corner lies
// strictly inside it; the dot's own size plays no part. Screen objects and
// table rows alike.
template <class Player, class Dot>
constexpr bool coversCorner(const Player& player, const Dot& dot)
{
    return float(player.Right()) > float(dot.Left) && float(dot.Left) > float(player.Left)
        && float(dot.Top) > float(player.Top) && float(player.Bottom()) > float(dot.Top);
}

// A dot is eaten when it is visible and the player covers its corner.
inline bool eats(const platform::Control& player, const platform::Control& dot)
{
    return dot.Visible && coversCorner(player, dot);
}

} // namespace zubble
