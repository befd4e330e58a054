// zubble-wakeups [SECONDS]: the real game, measured in four states for
// SECONDS each (10 unless told): running, paused with Esc, running with the
// level window minimised, and waiting in a life-lost box. For each it prints
// the wake-ups a second of all the game's threads and its share of a core,
// read from /proc at the ends of the span only. Run it under a window
// manager (bench/measure-wakeups does), or minimising does nothing.
#include "box_answerer.h"
#include "process_load.h"

#include "platform/key_codes.h"
#include "platform/qt/display_choice.h"
#include "platform/qt/qt_desktop.h"
#include "game/game.h"
#include "screen/level_screen.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using zubble::bench::ProcessLoad;
using zubble::bench::readProcessLoad;

// Time for a change of state to settle before the span measured.
constexpr int kSettleMs = 1000;

QWidget* topLevel(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name))
            return widget;
    return nullptr;
}

struct State {
    const char* name;
    std::function<void()> enter;
};

} // namespace

int main(int argc, char* argv[])
{
    const int spanMs = int((argc > 1 ? std::atof(argv[1]) : 10.0) * 1000);
    zubble::platform::preferXWayland();
    zubble::platform::preferPlainImageTransfers();
    QApplication app(argc, argv);
    zubble::platform::QtDesktop desktop;
    zubble::Game game(desktop);
    zubble::bench::BoxAnswerer answerer;
    app.installEventFilter(&answerer);
    game.start();
    desktop.startClock();

    zubble::LevelScreen& level = game.frmLevel1();
    const auto pressEsc = [&] {
        desktop.dispatch([&] { level.form.KeyDown(zubble::platform::kKeyEscape, 0); });
    };
    const std::vector<State> states{
        {"running", [] {}},
        {"paused (Esc)", pressEsc},
        {"minimised, running", [&] {
             pressEsc();
             topLevel("frmLevel1")->showMinimized();
         }},
        {"in a life-lost box", [&] {
             topLevel("frmLevel1")->showNormal();
             answerer.answering = false;
             // Ghost 0 stands on the player: the next tick costs a life.
             level.lbllife.Caption.assign(1, '5');
             level.GhostDir = {0, 0, 0, 0, 0};
             level.imgGhost[0].Left = level.imgZubble.Left;
             level.imgGhost[0].Top = level.imgZubble.Top;
             level.imgGhost[0].Visible = true;
         }},
    };

    std::size_t next = 0;
    ProcessLoad from;
    int answeredBefore = 0;
    std::function<void()> measureNext;
    measureNext = [&] {
        if (next == states.size()) {
            // Leaves the box too: Exit ends every loop.
            desktop.dispatch([&] { level.mnuExit_Click(); });
            return;
        }
        states[next].enter();
        QTimer::singleShot(kSettleMs, [&] {
            answeredBefore = answerer.answered;
            from = readProcessLoad();
            QTimer::singleShot(spanMs, [&] {
                zubble::bench::printLoadRow(states[next].name, from, readProcessLoad());
                if (answerer.answered != answeredBefore)
                    std::printf("  (%d life-lost boxes answered meanwhile)\n",
                        answerer.answered - answeredBefore);
                if (next + 1 == states.size() && !QApplication::activeModalWidget())
                    std::printf("  (no box was open)\n");
                ++next;
                measureNext();
            });
        });
    };
    measureNext();
    return QApplication::exec();
}
