/*
 * Turns layout objects into text: objectName gives the array-style name, and the Offender and
 * Breach forms build on it. An object that is not found prints as an empty string.
 */
#include "layout_text.h"

namespace zubble {

std::string objectName(Role role, int index)
{
    const auto indexed = [index](const char* array) {
        return std::string(array) + "(" + std::to_string(index) + ")";
    };
    switch (role) {
    case Role::Zubble: return "imgZubble";
    case Role::Ghost: return indexed("imgGhost");
    case Role::Wall: return indexed("shpWall");
    case Role::Circle: return indexed("shpCircle");
    case Role::Large: return indexed("shpLarge");
    case Role::Zub: return indexed("imgZub");
    case Role::LblScore: return "lblScore";
    case Role::Lbllife: return "lbllife";
    case Role::LblLevel: return "lblLevel";
    case Role::Image1: return "Image1";
    case Role::Back2: return "imgBack2";
    }
    // Reached only for a role value outside the listed cases; it prints as ?(index).
    return indexed("?");
}

std::string describe(const Offender& object)
{
    if (!object.found())
        return "";
    std::string text = objectName(object.role, object.index);
    const TwipRect& p = object.place;
    // A place of 0 x 0 is treated as no place at all, so its position is left out.
    if (p.Width != 0 || p.Height != 0)
        text += " at Left " + std::to_string(p.Left) + ", Top " + std::to_string(p.Top) + ", "
            + std::to_string(p.Width) + " x " + std::to_string(p.Height);
    return text;
}

std::string describe(const Breach& breach)
{
    std::string text = describe(breach.object);
    if (breach.against.found())
        text += ", against " + describe(breach.against);
    return text;
}

} // namespace zubble
