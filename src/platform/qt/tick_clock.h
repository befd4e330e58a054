#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace zubble::platform {

class TimerList;

// One master clock for every game timer. A 1-millisecond timer ticks once per
// system tick of 15.625 ms, 64 times a second, the pace the game's speeds were
// made for; tick n falls due at start + n x 15.625 ms, so nothing drifts.
// Longer timers tick on their own deadlines. The process sleeps until the next
// deadline, and after a stall catches up a few ticks at most. While no
// 1-millisecond timer could change anything (all off, waiting in a message box,
// or following windows that stood still) it sleeps through the system ticks
// and owes none of them: it wakes for the first one after there is work again.
class TickClock final {
public:
    static constexpr int kMaxCatchUp = 3;

    // `dispatch` runs the rounds of each wake-up as the owner's handler
    // boundary, so that an End inside them stops there.
    TickClock(TimerList& timers, std::function<void(const std::function<void()>&)> dispatch);

    void start();
    void stop();
    // Arms the sleep for the next deadline of the enabled timers.
    void reschedule();

private:
    void wake();
    void runDue();
    double nowMs() const;

    TimerList& timers_;
    std::function<void(const std::function<void()>&)> dispatch_;
    QElapsedTimer elapsed_;
    QTimer sleeper_;
    std::int64_t roundsDue_ = 0; // system ticks that have fallen due so far
    bool fastArmed_ = false; // the last arming was for a system tick
    bool stopped_ = false;
    std::function<void()> runDue_;
};

} // namespace zubble::platform
