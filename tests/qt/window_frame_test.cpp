#include "platform/qt/window_frame.h"

#include <gtest/gtest.h>

namespace zubble::platform {
namespace {

// A frame is trusted only once it encloses the window: a level window placed
// by a frame read while the window manager was still building it would land
// a title bar away from where the game put it.
TEST(WindowFrame, IsKnownOnlyOnceItEnclosesTheWindow)
{
    const struct {
        const char* what;
        QMargins reported;
        bool known;
    } cases[] = {
        {"a title bar and borders", {1, 39, 1, 1}, true},
        {"a title bar only", {0, 39, 0, 0}, true},
        {"no frame (yet)", {0, 0, 0, 0}, false},
        {"a parent smaller than the window", {0, 0, -505, -375}, false},
        {"a parent left of the window", {-4, 39, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto frame = settledFrame(c.reported);
        EXPECT_EQ(frame.has_value(), c.known);
        EXPECT_EQ(frame.value_or(QMargins()), c.known ? c.reported : QMargins());
    }
}

} // namespace
} // namespace zubble::platform
