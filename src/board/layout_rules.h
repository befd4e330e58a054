#pragma once

#include "board/level_layout.h"

#include <cstddef>

namespace zubble {

// The grid every board is drawn on, in twips.
inline constexpr int kGrid = 120; // every Left and Top lies on it
inline constexpr int kWallThickness = 135; // a wall's shorter side
inline constexpr int kWallLineSpacing = 840; // a vertical wall's Left lies on these lines

// One object of a board that a rule names: which array, which index, where.
// Index -1 is nobody.
struct Offender {
    Role role = Role::Zubble;
    int index = -1;
    TwipRect place{};

    constexpr bool found() const { return index >= 0; }
};

// What a rule of the board found first: the object that breaks it and, for a
// rule between two objects, the one it runs into (a dot's wall).
struct Breach {
    Offender object{};
    Offender against{};

    constexpr bool found() const { return object.found(); }
};

// A rule's name, kept in a template argument so that a compiler names it.
template <std::size_t N>
struct RuleText {
    char text[N];
    constexpr RuleText(const char (&name)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            text[i] = name[i];
    }
};

// Instantiated with what a rule found: when it found something, the compiler
// stops here and prints the rule, the level and the objects (role, index, and
// Left, Top, Width, Height) as this template's arguments.
template <RuleText Rule, int Level, Breach Found>
struct BoardKeeps {
    static_assert(!Found.found(),
        "a board breaks the rule named in the template arguments above, which also name "
        "the level and the object (and the wall it runs into) by array, index and place");
    static constexpr bool holds = true;
};

// The rules every board is drawn by. Each returns the first object that
// breaks it, in index order, or nothing.
namespace layout_rules {

constexpr Offender at(Role role, int index, const TwipRect& place) { return {role, index, place}; }

constexpr bool onGrid(int value) { return value % kGrid == 0; }
// Walls and labels are one wall thickness plus whole grid steps long (135,
// 855, 975, ...), so walls meet end to end on the grid.
constexpr bool gridPlusWall(int size)
{
    return size >= kWallThickness && (size - kWallThickness) % kGrid == 0;
}
constexpr bool cornerOnGrid(const TwipRect& r) { return onGrid(r.Left) && onGrid(r.Top); }

// Every Left and Top is a multiple of kGrid.
constexpr Breach offTheGrid(const LevelLayout& l)
{
    for (int i = 0; i < kWallCount; ++i)
        if (!cornerOnGrid(l.shpWall[i])) return {at(Role::Wall, i, l.shpWall[i])};
    for (int i = 0; i < kSmallDotCount; ++i)
        if (!cornerOnGrid(l.smallDot(i))) return {at(Role::Circle, i, l.smallDot(i))};
    for (int i = 0; i < kLargeDotCount; ++i)
        if (!cornerOnGrid(l.largeDot(i))) return {at(Role::Large, i, l.largeDot(i))};
    for (int i = 0; i < kGhostCount; ++i)
        if (!cornerOnGrid(l.imgGhost[i])) return {at(Role::Ghost, i, l.imgGhost[i])};
    for (int i = 0; i < kFrameCount; ++i)
        if (!cornerOnGrid(l.imgZub[i])) return {at(Role::Zub, i, l.imgZub[i])};
    const Offender singles[] = {at(Role::Zubble, 0, l.imgZubble), at(Role::LblScore, 0, l.lblScore),
        at(Role::Lbllife, 0, l.lbllife), at(Role::LblLevel, 0, l.lblLevel),
        at(Role::Image1, 0, l.Image1), at(Role::Back2, 0, l.imgBack2)};
    for (const Offender& single : singles)
        if (!cornerOnGrid(single.place)) return {single};
    return {};
}

// A wall's shorter side is kWallThickness.
constexpr Breach wallNotOneThick(const LevelLayout& l)
{
    for (int i = 0; i < kWallCount; ++i) {
        const TwipRect& w = l.shpWall[i];
        if ((w.Height > w.Width ? w.Width : w.Height) != kWallThickness)
            return {at(Role::Wall, i, w)};
    }
    return {};
}

// A wall's Width and Height are kWallThickness plus whole grid steps.
constexpr Breach wallLengthOffTheGrid(const LevelLayout& l)
{
    for (int i = 0; i < kWallCount; ++i)
        if (!gridPlusWall(l.shpWall[i].Width) || !gridPlusWall(l.shpWall[i].Height))
            return {at(Role::Wall, i, l.shpWall[i])};
    return {};
}

// A vertical wall (taller than wide) stands on a multiple of kWallLineSpacing.
constexpr Breach verticalWallOffItsLine(const LevelLayout& l)
{
    for (int i = 0; i < kWallCount; ++i) {
        const TwipRect& w = l.shpWall[i];
        if (w.Height > w.Width && w.Left % kWallLineSpacing != 0)
            return {at(Role::Wall, i, w)};
    }
    return {};
}

// The panel labels are sized like walls.
constexpr Breach labelSizeOffTheGrid(const LevelLayout& l)
{
    const Offender labels[] = {at(Role::LblScore, 0, l.lblScore),
        at(Role::Lbllife, 0, l.lbllife), at(Role::LblLevel, 0, l.lblLevel)};
    for (const Offender& label : labels)
        if (!gridPlusWall(label.place.Width) || !gridPlusWall(label.place.Height))
            return {label};
    return {};
}

// Ghosts are kGhostSize square, the player and its frame holders kZubbleSize.
constexpr Breach spriteOfAnotherSize(const LevelLayout& l)
{
    const auto square = [](const TwipRect& r, int size) { return r.Width == size && r.Height == size; };
    for (int i = 0; i < kGhostCount; ++i)
        if (!square(l.imgGhost[i], kGhostSize)) return {at(Role::Ghost, i, l.imgGhost[i])};
    for (int i = 0; i < kFrameCount; ++i)
        if (!square(l.imgZub[i], kZubbleSize)) return {at(Role::Zub, i, l.imgZub[i])};
    if (!square(l.imgZubble, kZubbleSize)) return {at(Role::Zubble, 0, l.imgZubble)};
    return {};
}

// No dot, small or large, overlaps any wall: the player could never eat it.
constexpr Breach dotUnderAWall(const LevelLayout& l)
{
    for (int w = 0; w < kWallCount; ++w) {
        const Offender wall = at(Role::Wall, w, l.shpWall[w]);
        for (int i = 0; i < kSmallDotCount; ++i)
            if (wall.place.overlaps(l.smallDot(i))) return {at(Role::Circle, i, l.smallDot(i)), wall};
        for (int i = 0; i < kLargeDotCount; ++i)
            if (wall.place.overlaps(l.largeDot(i))) return {at(Role::Large, i, l.largeDot(i)), wall};
    }
    return {};
}

// The frame holders lie below the client area, out of sight.
constexpr Breach frameHolderInSight(const LevelLayout& l)
{
    for (int i = 0; i < kFrameCount; ++i)
        if (l.imgZub[i].Top < kClientHeight) return {at(Role::Zub, i, l.imgZub[i])};
    return {};
}

// Each ghost starts centred on a large dot that it covers (twice the centre
// keeps the halves whole).
constexpr Breach ghostOffItsCornerDot(const LevelLayout& l)
{
    for (int g = 0; g < kGhostCount; ++g) {
        const TwipRect& ghost = l.imgGhost[g];
        bool onADot = false;
        for (int i = 0; i < kLargeDotCount; ++i) {
            const TwipRect dot = l.largeDot(i);
            onADot = onADot
                || (2 * ghost.Left + ghost.Width == 2 * dot.Left + dot.Width
                    && 2 * ghost.Top + ghost.Height == 2 * dot.Top + dot.Height
                    && ghost.contains(dot));
        }
        if (!onADot) return {at(Role::Ghost, g, ghost)};
    }
    return {};
}

constexpr int roleCount(Role role)
{
    switch (role) {
    case Role::Ghost: return kGhostCount;
    case Role::Wall: return kWallCount;
    case Role::Circle: return kSmallDotCount;
    case Role::Large: return kLargeDotCount;
    case Role::Zub: return kFrameCount;
    default: return 1;
    }
}

// The drawing order names every object of the screen exactly once; the object
// named is one left out or drawn twice. The order has exactly one entry per
// object, so an entry the screen lacks leaves one of its objects out.
constexpr Breach notDrawnOnce(const DrawOrder& order)
{
    for (int r = int(Role::Zubble); r <= int(Role::Back2); ++r) {
        const Role role = Role(r);
        for (int index = 0; index < roleCount(role); ++index) {
            int drawn = 0;
            for (const LayoutObject& entry : order)
                drawn += entry.role == role && entry.index == index ? 1 : 0;
            if (drawn != 1) return {at(role, index, {})};
        }
    }
    return {};
}

} // namespace layout_rules
} // namespace zubble
