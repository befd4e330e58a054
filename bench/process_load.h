#pragma once

#include <map>

namespace zubble::bench {

// What this process has cost so far, thread by thread, as /proc tells it:
// context switches (every wake-up from a sleep is one, voluntary or not) and
// time on a CPU; and the whole process's CPU in the kernel's clock ticks.
struct ProcessLoad {
    struct Thread {
        long long switches = 0;
        long long runNs = 0; // from schedstat
    };
    std::map<int, Thread> threads; // by thread id
    long long cpuTicks = 0; // utime + stime of /proc/self/stat
    double wallSeconds = 0; // monotonic
};

ProcessLoad readProcessLoad();

// One row of the table: wake-ups a second and share of one core between two
// readings, over the threads alive at the second (a thread born meanwhile
// counts from zero; one that ended is named, its part is lost).
void printLoadRow(const char* what, const ProcessLoad& from, const ProcessLoad& to);

} // namespace zubble::bench
