// The end-to-end tests measure text as a window manager draws it, which takes
// a GUI application; it needs no screen of its own.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "x_session.h"

namespace {

// A fatal failure ends its whole case, also from inside a helper or a lambda
// that the case hands to a wait: a case that goes on after its desktop or
// game went wrong only waits for things that never come.
class EndCaseOnFatalFailure final : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (result.fatally_failed())
            throw ::testing::AssertionException(result);
    }
};

// A case that hangs says where it stands, well before CTest ends it without
// a word: the case, how long it ran, and the last thing it asked of its
// desktop. Then the program ends; what it started ends with it.
class HangWatch final : public ::testing::EmptyTestEventListener {
public:
    explicit HangWatch(int seconds) : limit_(seconds), watcher_([this] { watch(); }) {}
    ~HangWatch() override { stop(); }
    HangWatch(const HangWatch&) = delete;
    HangWatch& operator=(const HangWatch&) = delete;

private:
    void OnTestStart(const ::testing::TestInfo& info) override
    {
        const std::lock_guard lock(guard_);
        name_ = std::string(info.test_suite_name()) + "." + info.name();
        started_ = std::chrono::steady_clock::now();
        running_ = true;
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        const std::lock_guard lock(guard_);
        running_ = false;
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { stop(); }
    // Also when no case ran (the cases only listed).
    void stop()
    {
        {
            const std::lock_guard lock(guard_);
            ended_ = true;
        }
        wake_.notify_all();
        if (watcher_.joinable())
            watcher_.join();
    }
    void watch()
    {
        std::unique_lock lock(guard_);
        while (!ended_) {
            wake_.wait_for(lock, std::chrono::seconds(1));
            if (ended_ || !running_ || std::chrono::steady_clock::now() - started_ < limit_)
                continue;
            std::fprintf(stderr, "\n%s has run for %d s and hangs; its last step: %s\n", name_.c_str(),
                int(limit_.count()), zubble::testing::lastStep().c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
    }

    const std::chrono::seconds limit_;
    std::mutex guard_;
    std::condition_variable wake_;
    std::string name_;
    std::chrono::steady_clock::time_point started_;
    bool running_ = false;
    bool ended_ = false;
    std::thread watcher_; // last: it starts watching once the rest is made
};

} // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndCaseOnFatalFailure);
    ::testing::UnitTest::GetInstance()->listeners().Append(new HangWatch(ZUBBLE_CASE_SECONDS));
    return RUN_ALL_TESTS();
}
