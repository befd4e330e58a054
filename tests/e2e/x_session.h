#pragma once

#include "desktops.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <sys/types.h>

namespace zubble::testing {

// Whether the condition holds, or comes to within `seconds`; it is looked at
// every 50 ms.
bool waitUntil(const std::function<bool()>& condition, double seconds);
// What the file holds; empty if there is none.
std::string contentsOf(const std::string& path);
// The last thing a test asked of its desktop (an X command, a wait for a
// program): where a case that hangs stands.
void noteStep(const std::string& step);
std::string lastStep();

// A private desktop for one test: an X server, a session bus and the chosen
// window manager, each a process group of its own that ends with the session,
// and a folder made for the run that stands in for home and is removed at the
// end. And the few things a player does with it: find windows, press keys,
// click, look at them.
class XSession final {
public:
    explicit XSession(Desktop desktop = Desktop::None);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Empty once the desktop is up; otherwise why not, with the logs.
    const std::string& failure() const { return failure_; }
    bool hasWindowManager() const { return desktop_ != Desktop::None; }
    // The folder of this run, removed with the session.
    const std::string& folder() const { return folder_; }

    // Starts a program on this desktop; returns its process id. Its standard
    // error goes to `errorLog` when one is given.
    pid_t launch(const std::string& program, const std::string& errorLog = {});
    // Waits up to `seconds` for the process to end; its exit status, or -1
    // (and then it is killed, unless told otherwise).
    int waitForExit(pid_t pid, double seconds, bool killAtTheEnd = true);

    // Whether the process has ended, and if so its exit status (it is
    // reaped: ask once).
    std::optional<int> ended(pid_t pid);

    // The windows of process `owner` whose name matches exactly (an extended
    // regular expression), visible ones only if asked. By their process,
    // since a window manager may put windows of the same name on screen:
    // mutter draws X11 frames through a client of its own, whose frame
    // window carries the title of the window it frames.
    std::vector<unsigned long> windowsOf(pid_t owner, const std::string& name, bool visibleOnly = true);
    // The first visible one, once one shows within `seconds` (0: as things
    // stand now), or 0.
    unsigned long findWindow(pid_t owner, const std::string& name, double seconds);
    // Every named window on the screen with its process, one a line: what a
    // failure shows when a window was not found.
    std::string namedWindows();
    // The window's frame: its ancestor that is a child of the root window.
    unsigned long topLevelOf(unsigned long window);
    // The window manager's word on it: "Normal", "Iconic" or "" (none).
    std::string state(unsigned long window);
    // Waits up to `seconds` for that word; whether it came.
    bool waitForState(unsigned long window, const std::string& wanted, double seconds);
    QRect geometry(unsigned long window);
    // The window without and with the decoration its window manager gave it.
    QRect inside(unsigned long window);
    QRect frame(unsigned long window);
    // The window that has the keyboard, and the one the window manager calls
    // active; or 0.
    unsigned long focus();
    unsigned long active();
    // Asks the window manager to activate the window, and waits until it has
    // (a few seconds at most: a window with a box open may not be).
    void activate(unsigned long window);
    void key(const std::string& keys);
    void click(int x, int y);
    // What the window shows, as the player sees it there. A window of its own
    // rather than the whole screen: under Xwayland the root window has no
    // picture. (xwd, as ImageMagick takes fifty times longer.)
    QImage picture(unsigned long window);

    // What the program started here last wrote, standard error included
    // unless it went to a log of its own.
    std::string programOutput() const;

    // GNOME Shell's overview: shown or not, as a player's Super key does;
    // whether it came to be so.
    bool setOverview(bool open);

    // Runs an X client command on this desktop and returns what it printed.
    std::string run(const std::string& command);

    // Windows mapped and unmapped at the top level, in the X server's order,
    // from the moment watchMaps() was first called; from event `from` on.
    // The count so far marks a moment to read from later.
    struct MapEvent {
        bool mapped = false;
        unsigned long window = 0;
    };
    void watchMaps();
    std::vector<MapEvent> mapEvents(std::size_t from = 0);

private:
    struct Started {
        pid_t pid = -1;
        std::string log;
    };
    Started spawn(const std::vector<std::string>& command, const std::string& logName,
        const std::string& errorLog = {}, const std::vector<std::string>& extraEnvironment = {});
    std::optional<std::string> startService(const std::vector<std::string>& command,
        const std::string& logName, const std::string& errorLog = {});
    std::optional<Started> startManager();
    bool startBus();
    bool startSystemBus();
    bool closeOverview();
    // Whether the shell shows its overview, or comes to within the time it
    // may take to answer.
    bool overviewOpen();
    bool startXvfb();
    bool startMutterOnWayland();
    bool startKwinOnWayland();
    bool startWindowManager();
    bool waitForWindowManager(const std::string& log);
    void fail(const std::string& why, const std::string& log = {});
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    std::vector<std::string> environment() const;

    Desktop desktop_;
    std::string folder_;
    std::string failure_;
    std::string display_;
    std::string xauthority_;
    std::string bus_;
    std::string systemBus_;
    std::string shellAnswer_; // what the shell last said of its overview, for a failure
    std::vector<pid_t> groups_; // started in this order, ended the other way
    pid_t watcher_ = -1;
};

} // namespace zubble::testing
