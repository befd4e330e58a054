#pragma once

#include <functional>

namespace zubble::platform {

class Desktop;

// A periodic timer. The desktop ticks it while Enabled; a timer whose handler
// is still running (waiting in a message box, say) is not ticked again.
class Timer final {
public:
    Timer(Desktop& desktop, int intervalMs, std::function<void()> handler);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    bool Enabled = false;
    int Interval = 0; // milliseconds

    // A timer whose handler only brings windows into line with one another
    // (keeps one docked to another, say). Ticking it again changes nothing
    // until a window has moved, been shown or hidden, or a handler of any
    // other kind has run, so a desktop need not wake for it alone until then.
    // Whenever a round runs, it ticks in its place like any other timer.
    bool followsWindows = false;

    // The desktop's side: whether a tick may run now, whether it could change
    // anything, and running it.
    bool readyToTick() const { return Enabled && !running_; }
    bool canChangeAnything() const { return readyToTick() && (!followsWindows || behind_); }
    void fire();

private:
    // Bookkeeping of the round in progress and of the Qt backend's schedule,
    // kept by those two alone.
    friend class TimerList;
    friend class TickClock;
    bool dueThisRound_ = false;
    // Something a window follower may follow changed since its last tick.
    bool behind_ = true;
    double dueAtMs_ = -1; // next deadline of a slow timer, -1 when not armed

    Desktop& desktop_;
    std::function<void()> handler_;
    bool running_ = false;
};

} // namespace zubble::platform
