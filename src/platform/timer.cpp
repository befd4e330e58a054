/*
 * Registers each timer with its desktop for the timer's whole life and runs its handler when
 * fired.
 */
#include "platform/timer.h"

#include "platform/busy_flag.h"
#include "platform/desktop.h"

namespace zubble::platform {

Timer::Timer(Desktop& desktop, int intervalMs, std::function<void()> handler)
    : Interval(intervalMs), desktop_(desktop), handler_(std::move(handler))
{
    desktop_.addTimer(*this);
}

Timer::~Timer() { desktop_.removeTimer(*this); }

void Timer::fire()
{
    // Once ticked, a window follower reports no work through canChangeAnything until behind_ is
    // set again.
    if (followsWindows)
        behind_ = false;
    const BusyFlag running(running_);
    handler_();
}

} // namespace zubble::platform
