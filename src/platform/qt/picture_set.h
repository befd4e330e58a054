#pragma once

#include "platform/control.h"

#include <QIcon>
#include <QPixmap>

#include <map>
#include <string>
#include <vector>

namespace zubble::platform {

// The pictures the game names, each loaded once from the compiled-in
// resources on first use and kept as a premultiplied pixmap; the silver
// palette entry of a sprite is already transparent in its file.
class PictureSet final {
public:
    // A null pixmap for an empty name, and for a name with no picture behind it.
    // On a screen of device-pixel ratio 1.5 or more, the picture drawn at twice
    // its size where there is one ("name@2x.png").
    const QPixmap& pixmap(PictureName name, qreal deviceRatio = 1);
    QIcon icon(const std::vector<PictureName>& sizes);

private:
    std::map<std::string, QPixmap, std::less<>> loaded_;
    // By the same names: the pictures drawn at twice the size, or null.
    std::map<std::string, QPixmap, std::less<>> doubleSize_;
    QPixmap none_;
};

} // namespace zubble::platform
