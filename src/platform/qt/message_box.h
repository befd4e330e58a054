#pragma once

#include <QString>

class QWidget;

namespace zubble::platform {

// Shows the game's modal box over `owner`: its text, its title, an OK button
// only and no icon; returns when it is dismissed. The box is wide enough for
// its whole title in a window manager's title bar, keeps even margins, offers
// no maximise, and brings a minimised owner back with it.
void runMessageBox(QWidget* owner, const QString& title, const QString& text);

} // namespace zubble::platform
