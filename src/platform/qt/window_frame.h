#pragma once

#include <QMargins>
#include <QPoint>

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

// The place the game gave a window it has just shown, held against the window
// manager while the window settles on screen. A manager may place a window
// again well after it mapped it: mutter puts a window shown again where it
// left its frame (a title bar up, or just below GNOME Shell's top bar), and
// on a busy machine it does so after the game had already put it back. Any
// such move within the hold is undone; a drag by the player stands, and so
// does any move once the hold is over, or once the manager has insisted a few
// times (a place it does not allow).
class PlaceHold final {
public:
    // How long after a show a move the game did not ask for is the window
    // manager's, and how often the game answers it.
    static constexpr int kHoldMs = 3000;
    static constexpr int kMostAnswers = 5;

    // The window is shown with its client area at `client`, at `nowMs`.
    void start(QPoint client, long long nowMs)
    {
        held_ = client;
        since_ = nowMs;
        answers_ = 0;
    }
    // The game itself moved the window: that is the place to hold now.
    void follow(QPoint client)
    {
        if (held_)
            held_ = client;
    }
    void release() { held_.reset(); }
    bool holding(long long nowMs) const { return held_ && nowMs - since_ < kHoldMs && answers_ < kMostAnswers; }

    // The window now stands with its client area at `client`: where to put
    // it back, if anywhere. A drag ends the hold.
    std::optional<QPoint> answer(QPoint client, long long nowMs, bool playersDrag)
    {
        if (!holding(nowMs) || client == *held_)
            return std::nullopt;
        if (playersDrag) {
            release();
            return std::nullopt;
        }
        ++answers_;
        return held_;
    }

private:
    std::optional<QPoint> held_;
    long long since_ = 0;
    int answers_ = 0;
};

} // namespace zubble::platform
