#include "board/speeds.h"
#include "platform/qt/qt_desktop.h"
#include "qt_app.h"
#include "run_events.h"
#include "game/game.h"
#include "speed/speed_window.h"

#include <QApplication>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace zubble {
namespace {

QWidget* topLevel(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name))
            return widget;
    return nullptr;
}

// The index of the one checked speed button, -1 if none is.
int checkedButton(SpeedWindow& speed)
{
    QWidget* window = topLevel("frmSpeed");
    if (!window)
        return -2;
    int checked = -1;
    for (int i = 0; i < int(speed.options.buttons.size()); ++i) {
        auto* radio = window->findChild<QRadioButton*>(
            QString::fromStdString(speed.options.buttons[i].name));
        if (radio && radio->isChecked())
            checked = checked == -1 ? i : -3; // two checked is wrong too
    }
    return checked;
}

QRadioButton* button(SpeedWindow& speed, int index)
{
    return topLevel("frmSpeed")->findChild<QRadioButton*>(
        QString::fromStdString(speed.options.buttons[index].name));
}

// The buttons show the game's choice whoever made it: the player's click, the
// game itself afterwards (back to the same choice the buttons showed before
// the click, too), or the game clearing its choice, which leaves none checked.
TEST(SpeedButtons, ShowTheGamesChoiceAfterClicksAndTheGamesOwnChanges)
{
    testing::QtAppReady ready;
    platform::QtDesktop desktop;
    Game game(desktop);
    game.start();
    desktop.startClock();
    ASSERT_TRUE(testing::runEventsUntil([] {
        return topLevel("frmSpeed") != nullptr && topLevel("frmSpeed")->isVisible();
    }));
    ASSERT_NE(game.speedIfLoaded(), nullptr);
    SpeedWindow& speed = *game.speedIfLoaded();
    ASSERT_GT(int(speed.options.buttons.size()), 2);
    const int normal = kNormalSpeedButton;
    const int other = normal == 0 ? 1 : 0;

    const struct {
        const char* step;
        std::function<void()> act;
        int gameChoice;
    } steps[] = {
        {"at the start", [] {}, normal},
        {"the player clicks another speed", [&] { button(speed, other)->click(); }, other},
        {"the game goes back to normal", [&] { desktop.dispatch([&] { speed.selectNormal(); }); },
            normal},
        {"the player clicks the other again", [&] { button(speed, other)->click(); }, other},
        {"the player clicks normal", [&] { button(speed, normal)->click(); }, normal},
        {"the game clears its choice", [&] { desktop.dispatch([&] { speed.options.clear(); }); },
            -1},
        {"the player clicks normal once more", [&] { button(speed, normal)->click(); }, normal},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        testing::runEventsFor(20);
        EXPECT_EQ(speed.options.selected(), step.gameChoice);
        EXPECT_EQ(checkedButton(speed), step.gameChoice);
    }
}

} // namespace
} // namespace zubble
