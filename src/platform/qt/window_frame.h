#pragma once

#include <QMargins>

#include <optional>

namespace zubble::platform {

// The frame a window manager gave a window, as Qt reports it, once it can be
// trusted. None yet while there is none (all sides zero), or while the window
// manager is still building it: Qt reads the frame off the window's parent,
// and mutter's frames client, on a busy machine, may reparent the window into
// a frame that does not enclose it yet, which gives sides below zero.
inline std::optional<QMargins> settledFrame(QMargins frame)
{
    if (frame.isNull() || frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return std::nullopt;
    return frame;
}

} // namespace zubble::platform
