// zubble-one-dot: the real game for end-to-end tests, with one change: whenever
// a level screen in play has more than its last dots, the board is cleared
// down to the dot straight above the player (and any dot already under it),
// so that one press of Up ends the level. Never shipped.
#include "platform/qt/display_choice.h"
#include "platform/qt/qt_desktop.h"
#include "platform/timer.h"
#include "game/game.h"
#include "screen/level_screen.h"

#include <QApplication>

namespace {

// The first dot that Up eats from the place where a level switch puts the
// player, (2760, 3000) on both screens, and from the start of level 1.
constexpr int kLevel1DotAbove = 43; // (2880, 2760)
constexpr int kLevel2DotAbove = 57; // (2880, 2880)

bool underPlayer(const zubble::LevelScreen& screen, const zubble::platform::Shape& dot)
{
    const auto& p = screen.imgZubble;
    return dot.Left > p.Left && dot.Left < p.Right() && dot.Top > p.Top && dot.Top < p.Bottom();
}

void clearDownToOneDot(zubble::LevelScreen& screen, int dotAbove)
{
    int left = 0;
    for (const auto& dot : screen.shpCircle)
        left += dot.Visible ? 1 : 0;
    for (const auto& dot : screen.shpLarge)
        left += dot.Visible ? 1 : 0;
    if (left <= 2)
        return;
    for (int i = 0; i < int(screen.shpCircle.size()); ++i) {
        auto& dot = screen.shpCircle[i];
        dot.Visible = i == dotAbove || (dot.Visible && underPlayer(screen, dot));
    }
    for (auto& dot : screen.shpLarge)
        dot.Visible = false;
}

} // namespace

int main(int argc, char* argv[])
{
    zubble::platform::preferXWayland();
    zubble::platform::preferPlainImageTransfers();
    QApplication app(argc, argv);
    zubble::platform::QtDesktop desktop;
    zubble::Game game(desktop);
    game.start();
    // Created after the game's own timers, so it runs at the end of each round.
    zubble::platform::Timer clearer(desktop, 1, [&] {
        if (auto* level1 = game.level1IfCreated(); level1 && level1->form.Visible())
            clearDownToOneDot(*level1, kLevel1DotAbove);
        if (auto* level2 = game.level2IfCreated(); level2 && level2->form.Visible())
            clearDownToOneDot(*level2, kLevel2DotAbove);
    });
    clearer.Enabled = true;
    desktop.startClock();
    return QApplication::exec();
}
