/*
 * Reads per-thread and whole-process CPU figures from /proc for the running process and prints the
 * difference between two such readings as one table row. readProcessLoad takes a snapshot of every
 * thread's context switches and CPU nanoseconds, plus the process's clock ticks and a monotonic
 * time. printLoadRow subtracts two snapshots, matching threads by id.
 */
#include "process_load.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zubble::bench {
namespace {

// Adds the voluntary and nonvoluntary counts from the thread's status file; a missing file gives
// 0.
long long switchesOfThread(const std::filesystem::path& task)
{
    std::ifstream status(task / "status");
    long long total = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("voluntary_ctxt_switches:")
            || line.starts_with("nonvoluntary_ctxt_switches:"))
            total += std::stoll(line.substr(line.find(':') + 1));
    }
    return total;
}

// The first number in schedstat is the thread's time on a CPU in nanoseconds; it stays 0 if the
// read fails.
long long runNanosecondsOfThread(const std::filesystem::path& task)
{
    std::ifstream schedstat(task / "schedstat");
    long long run = 0;
    schedstat >> run;
    return run;
}

// utime and stime, fields 14 and 15, counted after the command's closing parenthesis.
long long cpuTicksOfProcess()
{
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // rfind finds the last parenthesis, so a command name holding spaces or ')' cannot shift the
    // fields; +2 skips ") ", leaving field 3 first.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14)
            ticks += std::stoll(field);
    return ticks;
}

} // namespace

ProcessLoad readProcessLoad()
{
    ProcessLoad load;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        // Each entry under /proc/self/task is named by its thread id.
        const int id = std::stoi(task.path().filename().string());
        load.threads[id] = {switchesOfThread(task.path()), runNanosecondsOfThread(task.path())};
    }
    load.cpuTicks = cpuTicksOfProcess();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    load.wallSeconds = double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    return load;
}

void printLoadRow(const char* what, const ProcessLoad& from, const ProcessLoad& to)
{
    long long switches = 0;
    long long runNs = 0;
    for (const auto& [id, thread] : to.threads) {
        const auto before = from.threads.find(id);
        const ProcessLoad::Thread start = before == from.threads.end() ? ProcessLoad::Thread{} : before->second;
        switches += thread.switches - start.switches;
        runNs += thread.runNs - start.runNs;
    }
    int ended = 0;
    for (const auto& entry : from.threads)
        ended += to.threads.count(entry.first) == 0 ? 1 : 0;
    const double wall = to.wallSeconds - from.wallSeconds;
    const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    // For example, 640 switches over 10 s print 64.0 wake-ups/s, and 50 ms of run time over 10 s
    // prints 0.500 % of a core.
    std::printf("%-22s %5.1f s  %7.1f wake-ups/s  %6.3f %% of a core  (%lld clock ticks, %.2f %%)%s\n",
        what, wall, double(switches) / wall, 100 * double(runNs) / 1e9 / wall,
        to.cpuTicks - from.cpuTicks, 100 * double(to.cpuTicks - from.cpuTicks) / ticksPerSecond / wall,
        ended ? "  [a thread ended meanwhile]" : "");
    std::fflush(stdout);
}

} // namespace zubble::bench
