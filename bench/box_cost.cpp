// zubble-box-cost [BOXES]: the real game, paused, opens BOXES message boxes
// (1 unless told) one after another, each answered as soon as it shows.
// bench/count-tick-cost runs it under callgrind, counting the instructions
// inside the desktop's MsgBox only.
#include "box_answerer.h"

#include "platform/key_codes.h"
#include "platform/qt/display_choice.h"
#include "platform/qt/qt_desktop.h"
#include "game/game.h"
#include "screen/level_screen.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <utility>

namespace {

// Starts the boxes once the level window has shown its first frame, whose
// pictures and fonts are no box's cost.
class AfterFirstPaint final : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> then) : then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && then_) {
            QTimer::singleShot(100, std::exchange(then_, nullptr));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

} // namespace

int main(int argc, char* argv[])
{
    const int boxes = argc > 1 ? std::atoi(argv[1]) : 1;
    zubble::platform::preferXWayland();
    zubble::platform::preferPlainImageTransfers();
    QApplication app(argc, argv);
    zubble::platform::QtDesktop desktop;
    zubble::Game game(desktop);
    zubble::bench::BoxAnswerer answerer;
    app.installEventFilter(&answerer);
    game.start();
    desktop.startClock();
    // Paused, nothing ticks while a box is up: its instructions are its own.
    zubble::LevelScreen& level = game.frmLevel1();
    desktop.dispatch([&] { level.form.KeyDown(zubble::platform::kKeyEscape, 0); });
    AfterFirstPaint start([&] {
        for (int i = 0; i < boxes; ++i)
            desktop.MsgBox("Try to avoid the ghosts!", "Lives Left:  2");
        QApplication::exit(0);
    });
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget);
            window && window->objectName() == QLatin1String("frmLevel1"))
            window->centralWidget()->installEventFilter(&start);
    return QApplication::exec();
}
