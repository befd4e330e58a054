#pragma once

#include "board/layout_rules.h"
#include "board/level_layout.h"

#include <string>

namespace zubble {

// An object as the code names it: "shpWall(7)", "shpCircle(42)", "imgZubble".
std::string objectName(Role role, int index);

// "shpCircle(5) at Left 1330, Top 3480, 135 x 135"; a place left empty (a
// drawing-order entry has none) is left out.
std::string describe(const Offender& object);

// The object, and ", against " the object it runs into if any; "" for none.
std::string describe(const Breach& breach);

} // namespace zubble
