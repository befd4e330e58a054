// The end-to-end tests measure text as a window manager draws it, which takes
// a GUI application; it needs no screen of its own.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>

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

} // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndCaseOnFatalFailure);
    return RUN_ALL_TESTS();
}
