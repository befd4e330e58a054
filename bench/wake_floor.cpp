// zubble-wake-floor [SECONDS]: a program that does nothing but wake 64 times
// a second, on the grid the game's clock keeps; the floor under what the
// game costs while it runs.
#include "process_load.h"

#include <cstdlib>
#include <ctime>

int main(int argc, char* argv[])
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    constexpr long kPeriodNs = 15'625'000;
    const auto from = zubble::bench::readProcessLoad();
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (long i = 0; i < long(seconds * 64); ++i) {
        next.tv_nsec += kPeriodNs;
        if (next.tv_nsec >= 1'000'000'000) {
            next.tv_nsec -= 1'000'000'000;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    }
    zubble::bench::printLoadRow("64 wake-ups a second", from, zubble::bench::readProcessLoad());
    return 0;
}
