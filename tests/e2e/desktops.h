#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zubble::testing {

// The desktops players run, by the window manager each brings. The game goes
// through X on all of them: under GNOME on Wayland through Xwayland.
enum class Desktop {
    None,         // a bare X server, no window manager
    Openbox,      // LXDE
    GnomeWayland, // mutter as Wayland compositor, the game through Xwayland
    GnomeX11,     // mutter as X11 window manager
    Kde,          // kwin_x11
    Xfce,         // xfwm4
    GnomeShell,   // the whole GNOME Shell on Wayland, as the GNOME session starts it
};

// Every desktop, for tables of cases; those with a window manager.
const std::vector<Desktop>& allDesktops();
std::vector<Desktop> windowManagerDesktops();
// A name for test names: "WithoutWindowManager", "UnderOpenbox", ...
std::string desktopName(Desktop desktop);

// For test names and failure messages.
inline void PrintTo(Desktop desktop, std::ostream* out) { *out << desktopName(desktop); }

// How a window manager is started on an X server the session made, and what
// it needs around it.
struct ManagerLaunch {
    std::vector<std::string> command;
    std::vector<std::string> environment; // NAME=value, added to the session's
    // It is the display server itself and starts Xwayland for X programs.
    bool isXServer = false;
    // It wants a system bus (a private one will do), and opens its overview
    // at start, which the player closes before playing.
    bool isShell = false;
};
ManagerLaunch managerLaunch(Desktop desktop);

} // namespace zubble::testing
