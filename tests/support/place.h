#pragma once

namespace zubble::testing {

// A sprite's top-left corner in twips.
struct Place {
    float left;
    float top;
};

// Where one step of `distance` in a direction (1 right, 2 left, 3 up, 4 down)
// leads; any other direction is no step.
inline Place stepFrom(Place from, int direction, float distance)
{
    switch (direction) {
    case 1: return {from.left + distance, from.top};
    case 2: return {from.left - distance, from.top};
    case 3: return {from.left, from.top - distance};
    case 4: return {from.left, from.top + distance};
    default: return from;
    }
}

} // namespace zubble::testing
