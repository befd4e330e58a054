#include "platform/qt/picture_set.h"
#include "platform/qt/qt_desktop.h"
#include "qt_app.h"
#include "game/game.h"
#include "screen/level_screen.h"
#include "speed/speed_window.h"

#include <gtest/gtest.h>

namespace zubble {
namespace {

// Every picture a window or an object of the game names is compiled in: a
// missing or misspelt one would leave a sprite empty.
TEST(Pictures, EveryPictureTheGameNamesIsCompiledIn)
{
    testing::QtAppReady ready;
    platform::QtDesktop desktop;
    Game game{desktop};
    std::vector<platform::PictureName> named;
    for (const platform::Form* form :
        {&game.frmLevel1().form, &game.frmLevel2().form, &game.frmSpeed().form}) {
        named.insert(named.end(), form->Icon.begin(), form->Icon.end());
        if (!form->Picture.empty())
            named.push_back(form->Picture);
        for (const platform::Control* control : form->frontToBack)
            if (control->kind() == platform::ControlKind::Image)
                named.push_back(static_cast<const platform::Image*>(control)->Picture);
    }
    ASSERT_FALSE(named.empty());
    for (platform::PictureName name : named) {
        SCOPED_TRACE(std::string(name));
        EXPECT_FALSE(desktop.pictures().pixmap(name).isNull());
    }
}

TEST(Pictures, NoNameNoPicture)
{
    testing::QtAppReady ready;
    platform::PictureSet pictures;
    EXPECT_TRUE(pictures.pixmap({}).isNull());
    EXPECT_TRUE(pictures.pixmap(":/assets/no_such_picture.png").isNull());
}

} // namespace
} // namespace zubble
