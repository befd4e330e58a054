/*
 * Checks the level window as the Qt desktop shows it: its fixed client size, place, title and
 * icon, its two menus with their items, the pause check mark, and how it holds its place after the
 * show. Each test starts the game, then finds the window among the top-level widgets by its object
 * name. The fixture builds the application first, then the desktop and the game, so each test gets
 * a fresh game on the one shared application.
 */
#include "platform/qt/form_window.h"
#include "platform/qt/qt_desktop.h"
#include "qt_app.h"
#include "run_events.h"
#include "game/game.h"
#include "screen/level_screen.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace zubble {
namespace {

using platform::FormWindow;

// Returns the first top-level widget with this object name, cast to FormWindow, or null when none
// has that name; callers assert that it was found.
FormWindow* levelWindow(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name))
            return static_cast<FormWindow*>(widget);
    return nullptr;
}

class LevelWindowTest : public ::testing::Test {
protected:
    testing::QtAppReady ready;
    platform::QtDesktop desktop;
    Game game{desktop};
};

TEST_F(LevelWindowTest, IsAFixedZubbleWindowWith534By425Client)
{
    game.start();
    FormWindow* window = levelWindow("frmLevel1");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Zubble");
    EXPECT_FALSE(window->windowIcon().isNull());
    // The central widget is the client area, without the menu bar or the frame.
    EXPECT_EQ(window->centralWidget()->size(), QSize(534, 425));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // The client area's top-left corner stands 540 and 1620 twips from the
    // screen's edges.
    EXPECT_EQ(window->centralWidget()->mapToGlobal(QPoint(0, 0)), QPoint(36, 108));
}

TEST_F(LevelWindowTest, MenuBarHasFileAndHelpWithAccessKeysAndShortcuts)
{
    game.start();
    FormWindow* window = levelWindow("frmLevel1");
    ASSERT_NE(window, nullptr);
    const QList<QAction*> menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "&Help");
    // Row indexes a menu's own actions, so separators count as rows.
    const struct {
        int menu;
        int row;
        const char* text; // empty: a separator
        const char* shortcut;
    } items[] = {
        {0, 0, "&New Game", "Ctrl+N"}, {0, 1, "&Pause Game", "Ctrl+P"}, {0, 2, "", ""},
        {0, 3, "E&xit", "Ctrl+X"}, {1, 0, "&Rules", "Ctrl+R"}, {1, 1, "", ""},
        {1, 2, "&About", "Ctrl+A"},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.text);
        const QList<QAction*> actions = menus[item.menu]->menu()->actions();
        ASSERT_LT(item.row, actions.size());
        QAction* action = actions[item.row];
        EXPECT_EQ(action->isSeparator(), *item.text == 0);
        EXPECT_EQ(action->text(), item.text);
        EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut));
        EXPECT_TRUE(action->isEnabled());
        EXPECT_FALSE(action->isChecked());
    }
    // These counts make sure no action stands beyond the rows listed above.
    EXPECT_EQ(menus[0]->menu()->actions().size(), 4);
    EXPECT_EQ(menus[1]->menu()->actions().size(), 3);
}

// The pause state lives in the game's menu item; the menu shows it as a check.
TEST_F(LevelWindowTest, PauseShowsAsACheckMark)
{
    game.start();
    FormWindow* window = levelWindow("frmLevel1");
    ASSERT_NE(window, nullptr);
    QMenu* file = window->menuBar()->actions()[0]->menu();
    QAction* pause = file->actions()[1];
    pause->trigger();
    EXPECT_TRUE(game.frmLevel1().mnuPauseGame().Checked);
    // The test emits the signal that comes before a menu opens, and only then expects the check to
    // match the game's menu item.
    emit file->aboutToShow();
    EXPECT_TRUE(pause->isChecked());
    pause->trigger();
    emit file->aboutToShow();
    EXPECT_FALSE(pause->isChecked());
    // After the second trigger unpauses the game, its tmrZub timer runs again.
    EXPECT_TRUE(game.frmLevel1().tmrZub.Enabled);
}


// A move the game did not ask for, right after the window came up (a window
// manager placing it again), is undone; the speed window stays docked.
TEST_F(LevelWindowTest, HoldsItsPlaceWhenMovedRightAfterTheShow)
{
    game.start();
    // With the clock running, the test waits for the speed window to show before moving the level
    // window.
    desktop.startClock();
    FormWindow* window = levelWindow("frmLevel1");
    ASSERT_NE(window, nullptr);
    const QPoint client = window->centralWidget()->mapToGlobal(QPoint(0, 0));
    ASSERT_TRUE(testing::runEventsUntil([&] { return levelWindow("frmSpeed") && levelWindow("frmSpeed")->isVisible(); }));
    // A move the game did not ask for, 37 pixels up, made while the window still holds its place.
    window->move(window->pos() - QPoint(0, 37));
    EXPECT_TRUE(testing::runEventsUntil(
        [&] { return window->centralWidget()->mapToGlobal(QPoint(0, 0)) == client; }));
    FormWindow* speed = levelWindow("frmSpeed");
    // Docked means one pixel right of the level window's frame, with the top edges level.
    EXPECT_TRUE(testing::runEventsUntil([&] { return speed->pos() == window->frameGeometry().topRight() + QPoint(1, 0); }))
        << "speed window at " << speed->x() << "," << speed->y();
}

// Once the window has settled, a move stands: it is the player's.
TEST_F(LevelWindowTest, AMoveAfterTheWindowSettledStands)
{
    game.start();
    FormWindow* window = levelWindow("frmLevel1");
    ASSERT_NE(window, nullptr);
    // Waiting out the hold plus 100 ms makes the next move the player's, so it is not undone.
    testing::runEventsFor(platform::PlaceHold::kHoldMs + 100);
    const QPoint moved = window->pos() + QPoint(50, 40);
    window->move(moved);
    testing::runEventsFor(200);
    EXPECT_EQ(window->pos(), moved);
}

} // namespace
} // namespace zubble
