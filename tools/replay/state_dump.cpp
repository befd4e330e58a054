/*
 * Builds a single JSON object describing the game's current state: which level window is shown,
 * the state of each level screen, and the speed window. dumpState gets each window from the game,
 * and a missing window is written as null. Fields are concatenated by hand. Numbers and strings go
 * through jsonNumber and jsonString, and flags become true or false.
 */
#include "state_dump.h"

#include "json_text.h"
#include "game/game.h"
#include "screen/level_screen.h"
#include "speed/speed_window.h"

namespace zubble::replay {
namespace {

std::string boolean(bool value) { return value ? "true" : "false"; }

std::string pair(float a, float b) { return "[" + jsonNumber(a) + "," + jsonNumber(b) + "]"; }

// Packs each object's Visible flag into a string of '1' and '0' in container order, so three dots
// with only the second hidden give "101", emitted as a JSON string.
std::string visibility(const auto& objects)
{
    std::string flags;
    for (const auto& object : objects)
        flags += object.Visible ? '1' : '0';
    return jsonString(flags);
}

// The frame whose picture the player shows.
int shownFrame(const LevelScreen& s)
{
    // Compares the player's current picture with each frame's picture; the first match wins, and
    // -1 means no frame matches.
    for (int k = 0; k < kFrameCount; ++k)
        if (s.imgZub[k].Picture == s.imgZubble.Picture)
            return k;
    return -1;
}

std::string screen(LevelScreen* s)
{
    if (!s)
        return "null";
    std::string ghosts = "[";
    // Each ghost becomes [left, top, visible, direction]; the i test leaves out the comma before
    // the first entry.
    for (int i = 0; i < kGhostCount; ++i) {
        const auto& g = s->imgGhost[i];
        ghosts += (i ? ",[" : "[") + jsonNumber(g.Left) + "," + jsonNumber(g.Top) + ","
            + boolean(g.Visible) + "," + std::to_string(s->GhostDir[i]) + "]";
    }
    ghosts += "]";
    const auto& f = s->form;
    return "{\"visible\":" + boolean(f.Visible()) + ",\"tmrZub\":" + boolean(s->tmrZub.Enabled)
        + ",\"tmrAnim\":" + boolean(s->tmrAnim.Enabled)
        + ",\"paused\":" + boolean(s->mnuPauseGame().Checked)
        + ",\"score\":" + jsonString(s->lblScore.Caption)
        + ",\"lives\":" + jsonString(s->lbllife.Caption)
        + ",\"level\":" + jsonString(s->lblLevel.Caption)
        + ",\"Motion\":" + std::to_string(s->Motion) + ",\"Speed\":" + std::to_string(s->Speed)
        + ",\"Nogotime\":" + std::to_string(s->Nogotime)
        + ",\"GhostsAway\":" + std::to_string(s->GhostsAway)
        + ",\"HideGhosts\":" + std::to_string(s->HideGhosts)
        + ",\"AnimDir\":" + std::to_string(s->AnimDir)
        + ",\"AnimFrame\":" + std::to_string(s->AnimFrame)
        + ",\"zubble\":" + pair(s->imgZubble.Left, s->imgZubble.Top)
        + ",\"frame\":" + std::to_string(shownFrame(*s)) + ",\"ghosts\":" + ghosts
        + ",\"dots\":" + visibility(s->shpCircle) + ",\"large\":" + visibility(s->shpLarge)
        + ",\"back2\":" + boolean(s->imgBack2.Visible) + ",\"window\":["
        + jsonNumber(f.Left()) + "," + jsonNumber(f.Top()) + "," + jsonNumber(f.Width()) + "]}";
}

std::string speedWindow(SpeedWindow* w)
{
    if (!w)
        return "null";
    // A negative index means no option is chosen; it is written as JSON null instead of being used
    // to index buttons.
    const int selected = w->options.selected();
    const std::string name
        = selected < 0 ? "null" : jsonString(w->options.buttons[selected].name);
    return "{\"visible\":" + boolean(w->form.Visible()) + ",\"selected\":" + name
        + ",\"left\":" + jsonNumber(w->form.Left()) + ",\"top\":" + jsonNumber(w->form.Top())
        + "}";
}

} // namespace

std::string dumpState(Game& game)
{
    LevelScreen* one = game.level1IfCreated();
    LevelScreen* two = game.level2IfCreated();
    // If both level screens are visible, frmLevel1 wins; if neither is visible, shown is null.
    const char* shown = one && one->form.Visible() ? "\"frmLevel1\""
        : two && two->form.Visible()               ? "\"frmLevel2\""
                                                   : "null";
    return std::string("{\"shown\":") + shown + ",\"frmLevel1\":" + screen(one)
        + ",\"frmLevel2\":" + screen(two) + ",\"frmSpeed\":" + speedWindow(game.speedIfLoaded())
        + "}";
}

} // namespace zubble::replay
