#include "platform/qt/display_choice.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace zubble::platform {

void preferXWayland()
{
    const bool onWayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    if (onWayland && qEnvironmentVariableIsSet("DISPLAY")
        && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// Measured with the game played under Xvfb: its threads woke 62 to 64 times
// a second with plain transfers (once a tick; the X connection's reader
// thread never), and 85 to 196 times with shared memory; and shared memory
// took 0.99 to 1.13 of the CPU that plain transfers took, both played at the
// same time in three rounds of 10 seconds (bench/compare-cpu). A few small
// rectangles a tick are cheaper to send than to hand over and wait for.
void preferPlainImageTransfers()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace zubble::platform
