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
    PlasmaWayland, // kwin_wayland with Xwayland, as Plasma's Wayland session starts it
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
// Which X server the game's windows go to.
enum class XServer {
    Xvfb,         // the session's own, with the manager as one of its clients
    MutterWayland, // the manager is the display server, and names the
                  // Xwayland it starts in its log
    KwinWayland,  // the manager is the display server, and tells the
                  // Xwayland it starts to the program it is given to run
};

struct ManagerLaunch {
    std::vector<std::string> command;
    std::vector<std::string> environment; // NAME=value, added to the session's
    XServer server = XServer::Xvfb;
    // It wants a system bus (a private one will do), and opens its overview
    // at start, which the player closes before playing.
    bool isShell = false;
};
ManagerLaunch managerLaunch(Desktop desktop);

} // namespace zubble::testing
