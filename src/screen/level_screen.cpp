/*
 * Builds one level screen and runs its two timers. The constructor sets up the window, its menus
 * and its board objects from the layout, and wires keys, unload, menu items and timers to the
 * screen's procedures. It then enables the timers on frmLevel1 only and runs Form_Load. Each fast
 * tick runs the movement, eating and level steps in a fixed order, and these steps share the
 * screen's variables. The animation timer cycles the player's picture back and forth through the
 * mouth frames.
 */
#include "screen/level_screen.h"

#include "board/speeds.h"
#include "platform/busy_flag.h"
#include "platform/desktop.h"
#include "platform/key_codes.h"
#include "screen/panel_start.h"

#include <cmath>

namespace zubble {
namespace {

// Where frmLevel1's client area first appears on the screen.
constexpr platform::TwipPosition kFirstClientPosition{540, 1620};

// 1 ms is at most TimerList::kSystemTickMs (15.625), so tmrZub runs in the fast rounds and ticks
// once per system tick, not once per millisecond.
constexpr int kFastIntervalMs = 1;
// 100 ms is longer than a system tick, so tmrAnim runs in the slow rounds.
constexpr int kAnimIntervalMs = 100;

} // namespace

// The timer, key and menu handlers capture this; the deleted copy constructor also rules out
// moving, so the screen they point at stays where it was built.
LevelScreen::LevelScreen(LevelHost& g, const LevelLayout& l, const LevelRules& r)
    : game(g), layout(l), rules(r), form(g.desktop),
      tmrZub(g.desktop, kFastIntervalMs, [this] { tmrZub_Timer(); }),
      tmrAnim(g.desktop, kAnimIntervalMs, [this] { tmrAnim_Timer(); })
{
    form.name = rules.formName;
    form.Caption = "Zubble";
    form.Icon.assign(pictures::kIcon.begin(), pictures::kIcon.end());
    form.Picture = layout.windowPicture;
    form.BackColor = layout.backColour;
    form.clientWidth = kClientWidth;
    form.clientHeight = kClientHeight;
    // Only frmLevel1 is given a fixed first client position; frmLevel2 sets none here.
    if (rules.isFirst)
        form.firstClientPosition = kFirstClientPosition;
    form.KeyDown = [this](int key, int shift) { Form_KeyDown(key, shift); };
    form.Unload = [this] { Form_Unload(); };
    buildMenus();
    buildObjects();
    form.create();

    // frmLevel1 plays from creation; frmLevel2 waits for the first level switch.
    tmrZub.Enabled = rules.isFirst;
    tmrAnim.Enabled = rules.isFirst;
    Form_Load();
}

void LevelScreen::buildMenus()
{
    using platform::MenuItem;
    form.menus = {
        {"mnuFile", "&File", {
            {"mnuNewGame", "&New Game", "Ctrl+N", false, false, [this] { mnuNewGame_Click(); }},
            {"mnuPauseGame", "&Pause Game", "Ctrl+P", false, false, [this] { mnuPauseGame_Click(); }},
            {"mnuLine1", "", "", true, false, {}},
            {"mnuExit", "E&xit", "Ctrl+X", false, false, [this] { mnuExit_Click(); }},
        }},
        {"mnuHelp", "&Help", {
            {"mnuRules", "&Rules", "Ctrl+R", false, false, [this] { mnuRules_Click(); }},
            {"mnuLine2", "", "", true, false, {}},
            {"mnuAbout", "&About", "Ctrl+A", false, false, [this] { mnuAbout_Click(); }},
        }},
    };
    // Kept so mnuPauseGame() reaches the item without searching the menus again.
    pauseItem_ = form.findMenuItem("mnuPauseGame");
}

void LevelScreen::buildObjects()
{
    using platform::ShapeKind;
    for (int i = 0; i < kWallCount; ++i) {
        shpWall[i].place(layout.shpWall[i]);
        shpWall[i].FillColor = Colour::of(SystemColour::WindowFrame);
        shpWall[i].scenery = true;
    }
    for (int i = 0; i < kSmallDotCount; ++i) {
        shpCircle[i].place(layout.smallDot(i));
        shpCircle[i].Kind = ShapeKind::Circle;
    }
    for (int i = 0; i < kLargeDotCount; ++i) {
        shpLarge[i].place(layout.largeDot(i));
        shpLarge[i].Kind = ShapeKind::Circle;
    }
    for (int i = 0; i < kGhostCount; ++i) {
        imgGhost[i].place(layout.imgGhost[i]);
        imgGhost[i].Picture = ghostPicture(i);
        imgGhost[i].Stretch = true;
    }
    for (int i = 0; i < kFrameCount; ++i) {
        imgZub[i].place(layout.imgZub[i]);
        imgZub[i].Picture = zubFrame(i);
    }
    imgZubble.place(layout.imgZubble);
    // The player starts on frame 1's picture. AnimFrame starts at 0, so the first animation tick
    // also shows frame 1.
    imgZubble.Picture = imgZub[1].Picture;

    // Pairs each panel label with its place, font and starting caption, so all three are set up by
    // one loop.
    const struct {
        platform::Label& label;
        const TwipRect& rect;
        FontSpec font;
        const char* caption;
    } labels[] = {
        {lblScore, layout.lblScore, kScoreFont, kStartScore},
        {lbllife, layout.lbllife, kPanelNumberFont, kStartLives},
        {lblLevel, layout.lblLevel, kPanelNumberFont, kStartLevel},
    };
    for (const auto& l : labels) {
        l.label.place(l.rect);
        l.label.Font = l.font;
        l.label.Caption = l.caption;
    }
    Image1.place(layout.Image1);
    Image1.Picture = pictures::kPanel;
    Image1.scenery = true;
    imgBack2.place(layout.imgBack2);
    imgBack2.Picture = layout.back2Picture;
    imgBack2.Visible = layout.back2Visible;
    imgBack2.scenery = true;

    // Copies the layout's stacking order onto the form, turning each role and index into this
    // screen's own control.
    for (const LayoutObject& object : layout.frontToBack) {
        const platform::Control* control = nullptr;
        switch (object.role) {
        case Role::Zubble: control = &imgZubble; break;
        case Role::Ghost: control = &imgGhost[object.index]; break;
        case Role::Wall: control = &shpWall[object.index]; break;
        case Role::Circle: control = &shpCircle[object.index]; break;
        case Role::Large: control = &shpLarge[object.index]; break;
        case Role::Zub: control = &imgZub[object.index]; break;
        case Role::LblScore: control = &lblScore; break;
        case Role::Lbllife: control = &lbllife; break;
        case Role::LblLevel: control = &lblLevel; break;
        case Role::Image1: control = &Image1; break;
        case Role::Back2: control = &imgBack2; break;
        }
        form.frontToBack.push_back(control);
    }
}

void LevelScreen::Form_Load()
{
    game.desktop.Randomize();
    AnimDir = 0;
    Speed = kNormalSpeed;
    // For example, a Rnd() of 0.6 gives floor(2.4) + 1 = 3. Only entries 0 to 3 are filled, and
    // Num is left at 4.
    for (Num = 0; Num <= 3; ++Num)
        GhostDir[Num] = int(std::floor(game.desktop.Rnd() * 4)) + 1;
}

// Closing either level window ends the program, paused or not.
void LevelScreen::Form_Unload() { game.desktop.End(); }

void LevelScreen::Form_KeyDown(int KeyCode, int /*Shift*/)
{
    // Motion codes: 1 right, 2 left, 3 up, 4 down. Other keys leave the current direction as it
    // is.
    if (KeyCode == platform::kKeyRight)
        Motion = 1;
    if (KeyCode == platform::kKeyLeft)
        Motion = 2;
    if (KeyCode == platform::kKeyUp)
        Motion = 3;
    if (KeyCode == platform::kKeyDown)
        Motion = 4;
    if (KeyCode == platform::kKeyEscape)
        mnuPauseGame_Click();
}

// The steps of a tick share Counter, Num and the open-way flags, so a tick
// never starts while another of this screen runs or waits in a message box.
void LevelScreen::tmrZub_Timer()
{
    if (inFastTick_)
        return;
    const platform::BusyFlag busy(inFastTick_);
    fastTickSteps();
}

void LevelScreen::fastTickSteps()
{
    // speedForm() reloads the speed window if it was closed. Focus goes back to this form, so
    // arrow keys keep reaching Form_KeyDown.
    platform::Form& speed = game.speedForm();
    if (!speed.Visible()) {
        speed.Show();
        form.SetFocus();
    }
    // The moves come first so that eating tests the new places. LevelCheck comes last so that it
    // counts the dots this tick hid; it may switch screens and stop this screen's timers.
    ZubGo();
    GhostGo();
    SmallScore();
    LargeScore();
    LevelCheck();
}

// The mouth opens and shuts in a ping-pong over the five frames.
void LevelScreen::tmrAnim_Timer()
{
    // From frame 0 the picture steps 1, 2, 3, 4. At 4 the direction flips and it steps 3, 2, 1, 0,
    // then it climbs again.
    if (AnimFrame == 4)
        AnimDir = 1;
    if (AnimFrame == 0)
        AnimDir = 0;
    if (AnimDir == 0) {
        AnimFrame = AnimFrame + 1;
        imgZubble.Picture = imgZub[AnimFrame].Picture;
    } else if (AnimDir == 1) {
        AnimFrame = AnimFrame - 1;
        imgZubble.Picture = imgZub[AnimFrame].Picture;
    }
}

} // namespace zubble
