#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>

class QSpacerItem;
class QWidget;

namespace zubble::platform {

// The game's modal box over its owner: its text, its title, an OK button
// only and no icon. The box is wide enough for its whole title in a window
// manager's title bar, keeps even margins, offers no maximise, and brings a
// minimised owner back with it. One box serves every call: building one
// (style, fonts, layout, native window) costs as much as a few dozen ticks
// of play, so it is built once, before the game's clock starts.
class GameMessageBox final {
public:
    GameMessageBox();
    ~GameMessageBox();
    GameMessageBox(const GameMessageBox&) = delete;
    GameMessageBox& operator=(const GameMessageBox&) = delete;

    // Builds the box now, at a moment when no tick waits.
    void prepare();
    // Shows the box over `owner`; returns when it is dismissed.
    void run(QWidget* owner, const QString& title, const QString& text);

private:
    // A new box, and the spacer that holds it as wide as its title.
    static QMessageBox* build(QSpacerItem*& width);
    // Once the last box is gone, the board has the keyboard again.
    void giveKeysBack(QWidget* owner);

    QPointer<QMessageBox> box_;
    QSpacerItem* width_ = nullptr;
    bool running_ = false;
};

} // namespace zubble::platform
