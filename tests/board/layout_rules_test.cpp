#include "board/layout_rules.h"
#include "board/level1_layout.h"
#include "board/level2_layout.h"
#include "layout_text.h"
#include "rules/start_places.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zubble::testing {
namespace {

using namespace layout_rules;
using start_places_detail::wallOnAGhostCorner;
using start_places_detail::wallOnAStartPlace;

Breach wallOnThePlayersRestart(const LevelLayout& board)
{
    return wallOnAStartPlace(board, Role::Zubble, 0, kPlayerRestart, kZubbleSize);
}

// Each rule a board is built by, broken once on a copy of level 1: the rule's
// check names the object that breaks it (and, for a dot, the wall it lies
// under) with its place on the copy, and both real boards keep the rule.
TEST(LayoutRules, EachCheckNamesTheObjectThatBreaksIt)
{
    const auto wall = [](int index) { return LayoutObject{Role::Wall, index}; };
    const LayoutObject none{Role::Zubble, -1};
    struct Case {
        const char* rule;
        Breach (*check)(const LevelLayout&);
        void (*breakRule)(LevelLayout&);
        LayoutObject named;
        LayoutObject against;
    } const cases[] = {
        {"every Left and Top on the grid", offTheGrid,
            [](LevelLayout& l) { l.shpCircle[5].Left += 10; }, {Role::Circle, 5}, none},
        {"walls 135 thick", wallNotOneThick, [](LevelLayout& l) { l.shpWall[8].Width += 120; },
            wall(8), none},
        {"wall lengths on the grid", wallLengthOffTheGrid,
            [](LevelLayout& l) { l.shpWall[3].Width += 25; }, wall(3), none},
        {"vertical walls on the 840 lines", verticalWallOffItsLine,
            [](LevelLayout& l) { l.shpWall[8].Left += 120; }, wall(8), none},
        {"label sizes on the grid", labelSizeOffTheGrid,
            [](LevelLayout& l) { l.lbllife.Height += 5; }, {Role::Lbllife, 0}, none},
        {"sprite sizes", spriteOfAnotherSize, [](LevelLayout& l) { l.imgGhost[2].Width += 30; },
            {Role::Ghost, 2}, none},
        {"no dot under a wall", dotUnderAWall,
            [](LevelLayout& l) { l.shpLarge[6] = {l.shpWall[2].Left, l.shpWall[2].Top}; },
            {Role::Large, 6}, wall(2)},
        {"frame holders out of sight", frameHolderInSight,
            [](LevelLayout& l) { l.imgZub[4].Top = kClientHeight - kGrid; }, {Role::Zub, 4}, none},
        {"ghosts on their corner's large dot", ghostOffItsCornerDot,
            [](LevelLayout& l) { l.imgGhost[1].Left -= kGrid; }, {Role::Ghost, 1}, none},
        {"the ghosts' corners open", wallOnAGhostCorner,
            [](LevelLayout& l) {
                l.shpWall[19] = {kGhostCorners[0].Left, kGhostCorners[0].Top, 975, 135};
            },
            {Role::Ghost, 0}, wall(19)},
        {"the player's restart open", wallOnThePlayersRestart,
            [](LevelLayout& l) {
                l.shpWall[19] = {kPlayerRestart.Left, kPlayerRestart.Top, 975, 135};
            },
            {Role::Zubble, 0}, wall(19)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_FALSE(c.check(kLevel1Layout).found()) << describe(c.check(kLevel1Layout));
        EXPECT_FALSE(c.check(kLevel2Layout).found()) << describe(c.check(kLevel2Layout));
        LevelLayout broken = kLevel1Layout;
        c.breakRule(broken);
        const Breach found = c.check(broken);
        EXPECT_EQ(found.object.role, c.named.role);
        EXPECT_EQ(found.object.index, c.named.index);
        EXPECT_EQ(found.against.role, c.against.role);
        EXPECT_EQ(found.against.index, c.against.index);
        if (c.against.index >= 0) {
            EXPECT_EQ(found.against.place, broken.shpWall[c.against.index]);
        }
    }
}

// A drawing order that names one object twice leaves another out; the check
// names the one left out first, in the order of the screen's arrays.
TEST(LayoutRules, TheDrawingOrderCheckNamesTheObjectLeftOut)
{
    LevelLayout broken = kLevel1Layout;
    const auto wall19 = std::find_if(broken.frontToBack.begin(), broken.frontToBack.end(),
        [](const LayoutObject& o) { return o.role == Role::Wall && o.index == 19; });
    ASSERT_NE(wall19, broken.frontToBack.end());
    *wall19 = {Role::Circle, 3};
    EXPECT_EQ(describe(notDrawnOnce(broken.frontToBack)), "shpWall(19)");
}

// What a failing check prints: the object by array and index, its place, and
// the wall it runs into.
TEST(LayoutRules, ABreachReadsAsTheCodeNamesTheObjects)
{
    const Breach dotUnderWall{{Role::Circle, 42, {2880, 3600, 135, 135}},
        {Role::Wall, 7, {2520, 3600, 975, 135}}};
    EXPECT_EQ(describe(dotUnderWall),
        "shpCircle(42) at Left 2880, Top 3600, 135 x 135, against shpWall(7) at Left 2520, "
        "Top 3600, 975 x 135");
    EXPECT_EQ(describe(Breach{{Role::Lbllife, 0, {6480, 3360, 1335, 740}}}),
        "lbllife at Left 6480, Top 3360, 1335 x 740");
    EXPECT_EQ(describe(Breach{}), "");
}

} // namespace
} // namespace zubble::testing
