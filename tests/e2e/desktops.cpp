#include "desktops.h"

#include <cstdlib>

namespace zubble::testing {

// What each window manager needs to run in a test, and what the game and the
// tests meet under it. Every manager gets the session's own bus, home,
// configuration, cache and runtime folders, so none writes into the real home.
// All of it holds on Debian 12 (mutter 43, kwin_x11 5.27, xfwm4 4.18) and on
// Debian 13 (mutter 48, kwin_x11 6.3, xfwm4 4.20); where the releases
// differ, the entry says so.
//
// - openbox: draws a disabled maximise button on fixed windows (it ignores
//   the Motif hint); the button does nothing. It minimises a modal box
//   together with its window.
// - mutter on Wayland (GNOME): headless with one virtual monitor; it is the
//   display server and starts Xwayland, whose display it names in its log
//   ("Using public X11 display :N") and whose key it leaves in the runtime
//   folder (.mutter-Xwaylandauth.*). The root window there has no picture, so
//   the tests look at the game's windows one by one. It puts a window on
//   screen (maps its frame) only after Qt has seen it mapped inside the frame
//   and called it exposed, so the order of maps says nothing about what the
//   player saw at a level switch: the map-order test leaves it out.
// - mutter, on Wayland and on X11: a window the game hides is handed back to
//   the screen with its client where its frame was, a title bar higher; the
//   game puts a window it shows again back where it left it
//   (FormWindow::hideNow). On X11 it runs without the session manager,
//   which is not there. When a box goes, it would hand the keyboard back to
//   the level window only a moment later, and inside GNOME Shell it turns
//   down the game's request made before that; a key pressed in between
//   reached no window. The game now hands the keyboard to its window itself
//   (GameMessageBox::giveKeysBack).
//   It minimises a modal box with its window, but puts the box straight back
//   on screen, and the box brings the window back with it.
//   From mutter 44 on (Debian 13) the frames of X11 windows are drawn by a
//   client of mutter's own (mutter-x11-frames), and each frame window carries
//   the title of the window it frames: a search by title alone finds the
//   frame first, so the tests find the game's windows by its process too.
//   GNOME 49 and later have no X11 session: their mutter (51 in Debian's
//   unstable) is built for Wayland alone and refuses --x11. Where the
//   installed mutter runs but knows no --x11, GNOME on X11 is no desktop of
//   the release and no case is made for it; a missing mutter still fails.
// - kwin_x11 (KDE): compositing off (KWIN_COMPOSE=N), as there is no GPU;
//   its title bars come from the Breeze decoration (kwin-style-breeze), and
//   without it kwin draws no frame at all. It leaves a modal box on screen
//   when its window is minimised, and the box brings the window back.
// - xfwm4 (Xfce): compositor and session management off. It does not
//   keep a window with a modal box up minimised: it puts it straight back.
// - GNOME Shell on Wayland: the whole shell, as Debian's GNOME session runs
//   it (XDG_CURRENT_DESKTOP=GNOME, so the session's settings apply: modal
//   boxes attached to their window, new windows centred), headless with one
//   virtual monitor. It is mutter inside, so what is said of mutter on
//   Wayland holds, and it wants a system bus: a private one, with none of the
//   machine's services, will do. It opens its overview when it starts; the
//   session closes it (through the shell's OverviewActive on the session
//   bus) before the game starts, as a player would. Its top bar keeps
//   windows below it: a window mutter hands back a title bar higher lands
//   just below the bar, and the game puts it back (PlaceHold). Bare mutter
//   stays beside it: without the bar such a window lands a whole title bar
//   up, a fault the shell's bar half hides.
//   On Debian 12: GNOME Shell 43.9.
// - kwin_wayland (Plasma on Wayland): with Xwayland and a virtual output, as
//   Plasma's Wayland session starts it, with the session's settings
//   (XDG_CURRENT_DESKTOP=KDE). Run from a copy of its own, since the
//   installed one carries a file capability a container may not grant
//   (XSession::startKwinOnWayland). Its Xwayland takes no key. It draws
//   Breeze frames, as kwin_x11 does; kwin_x11 stays beside it, as the X11
//   session Debian 12's Plasma still offers at login.
namespace {

struct DesktopEntry {
    Desktop desktop;
    const char* name;
    ManagerLaunch launch;
};

const std::vector<DesktopEntry>& entries()
{
    static const std::vector<DesktopEntry> table{
        {Desktop::None, "WithoutWindowManager", {}},
        {Desktop::Openbox, "UnderOpenbox", {{"openbox"}, {}}},
        {Desktop::GnomeWayland, "UnderGnomeOnWayland",
            {{"mutter", "--wayland", "--headless", "--virtual-monitor", "1280x1024"}, {},
                XServer::MutterWayland}},
        {Desktop::GnomeX11, "UnderGnomeOnX11", {{"mutter", "--x11", "--replace", "--sm-disable"}, {}}},
        {Desktop::Kde, "UnderKde", {{"kwin_x11", "--replace"}, {"KWIN_COMPOSE=N"}}},
        {Desktop::Xfce, "UnderXfce", {{"xfwm4", "--compositor=off", "--sm-client-disable"}, {}}},
        {Desktop::GnomeShell, "UnderGnomeShellOnWayland",
            {{"gnome-shell", "--wayland", "--headless", "--virtual-monitor", "1600x1200"},
                {"XDG_CURRENT_DESKTOP=GNOME", "XDG_SESSION_TYPE=wayland"}, XServer::MutterWayland, true}},
        {Desktop::PlasmaWayland, "UnderPlasmaOnWayland",
            {{"kwin_wayland", "--virtual", "--xwayland", "--no-lockscreen", "--width", "1280", "--height", "1024"},
                {"XDG_CURRENT_DESKTOP=KDE", "XDG_SESSION_TYPE=wayland", "KDE_FULL_SESSION=true"},
                XServer::KwinWayland}},
    };
    return table;
}

bool mutterHasNoX11()
{
    return std::system("help=$(mutter --help 2>&1) && ! printf '%s' \"$help\" | grep -qE -- '--x11( |$)'") == 0;
}

const DesktopEntry& entryOf(Desktop desktop)
{
    for (const DesktopEntry& entry : entries())
        if (entry.desktop == desktop)
            return entry;
    return entries().front();
}

} // namespace

ManagerLaunch managerLaunch(Desktop desktop) { return entryOf(desktop).launch; }

std::string desktopName(Desktop desktop) { return entryOf(desktop).name; }

const std::vector<Desktop>& allDesktops()
{
    static const std::vector<Desktop> desktops = [] {
        std::vector<Desktop> all;
        for (const DesktopEntry& entry : entries())
            if (entry.desktop != Desktop::GnomeX11 || !mutterHasNoX11())
                all.push_back(entry.desktop);
        return all;
    }();
    return desktops;
}

std::vector<Desktop> windowManagerDesktops()
{
    std::vector<Desktop> desktops;
    for (Desktop desktop : allDesktops())
        if (desktop != Desktop::None)
            desktops.push_back(desktop);
    return desktops;
}

} // namespace zubble::testing
