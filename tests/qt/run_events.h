#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace zubble::testing {

// Runs the event loop for at least `ms` by the clock: the master clock wakes
// as it would in the program. A plain single-shot timer may end the wait
// early (a coarse one by up to 5 %), too early for a test that waits out a
// time the game keeps, such as a shown window's hold on its place.
inline void runEventsFor(int ms)
{
    QElapsedTimer waited;
    waited.start();
    do {
        QEventLoop loop;
        QTimer::singleShot(std::max(0, ms - int(waited.elapsed())), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    } while (waited.elapsed() < ms);
}

// Runs the event loop until `done` holds or `limitMs` passed; whether it holds.
// The limit only keeps a broken program from hanging the test.
inline bool runEventsUntil(const std::function<bool()>& done, int limitMs = 5000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < limitMs)
        runEventsFor(5);
    return done();
}

} // namespace zubble::testing
