/*
 * Ends the whole program from the level screen's Exit menu item.
 */
#include "platform/desktop.h"
#include "screen/level_screen.h"

namespace zubble {

void LevelScreen::mnuExit_Click() { game.desktop.End(); }

} // namespace zubble
