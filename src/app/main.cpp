#include "platform/qt/display_choice.h"
#include "platform/qt/qt_desktop.h"
#include "game/game.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    zubble::platform::preferXWayland();
    zubble::platform::preferPlainImageTransfers();
    QApplication app(argc, argv);
    // The name of our menu entry (alt.zubble.zubble.desktop), so that docks and
    // task bars show the game's windows under its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("alt.zubble.zubble"));
    zubble::platform::QtDesktop desktop;
    zubble::Game game(desktop);
    game.start();
    desktop.startClock();
    return app.exec();
}
