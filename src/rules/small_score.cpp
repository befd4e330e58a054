/*
 * Each fast tick, every visible small dot whose top-left corner lies strictly inside the player's
 * rectangle is hidden and scores its points.
 */
#include "platform/caption_number.h"
#include "rules/dot_points.h"
#include "rules/eating.h"
#include "screen/level_screen.h"

namespace zubble {

void LevelScreen::SmallScore()
{
    for (Counter = 0; Counter <= kSmallDotCount - 1; ++Counter) {
        if (eats(imgZubble, shpCircle[Counter])) {
            shpCircle[Counter].Visible = false;
            platform::addToCaption(lblScore.Caption, kSmallDotPoints);
        }
    }
}

} // namespace zubble
