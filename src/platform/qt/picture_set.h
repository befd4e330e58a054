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
    const QPixmap& pixmap(PictureName name);
    QIcon icon(const std::vector<PictureName>& sizes);

private:
    std::map<std::string, QPixmap, std::less<>> loaded_;
    QPixmap none_;
};

} // namespace zubble::platform
