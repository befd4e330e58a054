#pragma once

#include <QImage>
#include <QRect>

#include <string>
#include <vector>
#include <sys/types.h>

namespace zubble::testing {

// A private X server (Xvfb) for one test, and the few things a player does
// with it: find windows, press keys, click, look at the screen.
class XSession final {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool ready() const { return display_ >= 0; }
    std::string display() const { return ":" + std::to_string(display_); }

    // Starts a program on this display; returns its process id. Its standard
    // error goes to `errorLog` when one is given.
    pid_t launch(const std::string& program, const std::string& errorLog = {});
    // Waits up to `seconds` for the process to end; its exit status, or -1
    // (and then it is killed, unless told otherwise).
    int waitForExit(pid_t pid, double seconds, bool killAtTheEnd = true);

    // Starts a window manager (openbox) that decorates and places windows as
    // a desktop does; false when there is none here.
    bool startWindowManager();

    // The first visible window whose name matches exactly (an extended
    // regular expression), or 0.
    unsigned long findWindow(const std::string& name, double seconds);
    // The window's frame: its ancestor that is a child of the root window.
    unsigned long topLevelOf(unsigned long window);
    // The window manager's word on it: "Normal" or "Iconic".
    std::string state(unsigned long window);
    QRect geometry(unsigned long window);
    // The window without and with the decoration its window manager gave it.
    QRect inside(unsigned long window);
    QRect frame(unsigned long window);
    void key(const std::string& keys);
    void click(int x, int y);
    QImage screen();

    // Runs an X client command on this display and returns what it printed.
    std::string run(const std::string& command);

    // Windows mapped and unmapped at the top level, in the X server's order,
    // from the moment watchMaps() is called.
    struct MapEvent {
        bool mapped = false;
        unsigned long window = 0;
    };
    void watchMaps();
    std::vector<MapEvent> mapEvents();

private:
    pid_t spawn(const std::vector<std::string>& command, const std::string& outputLog,
        const std::string& errorLog);
    std::string scratch(const char* what) const;
    pid_t watcher_ = -1;
    int display_ = -1;
    pid_t server_ = -1;
    pid_t manager_ = -1;
};

} // namespace zubble::testing
