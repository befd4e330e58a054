#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace zubble::testing {

// Runs the event loop for a while: the master clock wakes as it would in the
// program.
inline void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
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
