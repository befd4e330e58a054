#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace zubble::testing {

inline std::unique_ptr<QApplication>& qtAppSlot()
{
    static std::unique_ptr<QApplication> app;
    return app;
}

// One QApplication for the whole test program (offscreen, set by the harness).
inline QApplication& qtApp()
{
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    if (!qtAppSlot())
        qtAppSlot() = std::make_unique<QApplication>(argc, argv);
    return *qtAppSlot();
}

// The application goes when the tests end, before the program's exit: Qt
// makes some global objects of its own only once windows show and take the
// focus, and those, made after a static application, would be gone before it
// and crash its teardown.
class QtAppTearDown final : public ::testing::Environment {
public:
    void TearDown() override { qtAppSlot().reset(); }
};
inline ::testing::Environment* const kQtAppTearDown =
    ::testing::AddGlobalTestEnvironment(new QtAppTearDown);

// A first member for fixtures whose other members need the application.
struct QtAppReady {
    QtAppReady() { qtApp(); }
};

} // namespace zubble::testing
