#include "x_session.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/prctl.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ; // NOLINT: the environment the test was given

namespace zubble::testing {
namespace {

constexpr double kServerStartSeconds = 20;
constexpr double kEndSeconds = 5;

void sleepFor(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The window ids xdotool lists, one a line.
std::vector<unsigned long> windowIds(const std::string& listing)
{
    std::vector<unsigned long> windows;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            windows.push_back(std::stoul(line));
    return windows;
}

// Where a launched program's output goes, in the session's folder.
constexpr const char* kProgramLog = "program";
// What a Wayland compositor's first program writes before the X display it
// was given.
constexpr const char* kDisplayAnnouncement = "zubble-x-display=";

// A window dump as xwd writes it: a header of big-endian 32-bit fields, the
// window's name, a colour map, then the rows of pixels. Only what an X server
// of true colour at 32 bits a pixel gives; an empty image otherwise.
QImage fromXwd(const std::string& dump)
{
    const auto field = [&](int index) {
        const auto* at = reinterpret_cast<const unsigned char*>(dump.data()) + 4 * index;
        return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
    };
    constexpr int kFields = 25;
    constexpr std::size_t kColourSize = 12;
    if (dump.size() < 4 * kFields)
        return {};
    const std::uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7),
                        bitsPerPixel = field(11), bytesPerLine = field(12), redMask = field(14),
                        colours = field(19);
    const std::size_t pixels = headerSize + colours * kColourSize;
    if (bitsPerPixel != 32 || redMask != 0xff0000 || pixels + std::size_t(bytesPerLine) * height > dump.size())
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (std::uint32_t y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(dump.data()) + pixels + y * bytesPerLine;
        for (std::uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = row + 4 * x;
            const std::uint32_t value = byteOrder == 0
                ? std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]
                : std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
            image.setPixel(int(x), int(y), 0xff000000u | (value & 0xffffffu));
        }
    }
    return image;
}

// Where a program of that name runs from: the first such file on the PATH.
std::string programPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string file = folder + "/" + name;
        if (!folder.empty() && access(file.c_str(), X_OK) == 0)
            return file;
    }
    return {};
}

bool running(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

// A word that a shell takes as it is.
std::string quoted(const std::string& word)
{
    std::string text = "'";
    for (const char c : word)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

// Ends a process group: politely, then for sure. Its leader is ours to reap.
void endGroup(pid_t leader)
{
    kill(-leader, SIGTERM);
    for (double waited = 0; waited < kEndSeconds && running(leader); waited += 0.02)
        sleepFor(0.02);
    kill(-leader, SIGKILL); // what the leader left behind, or the leader itself
    waitpid(leader, nullptr, 0);
}

} // namespace

XSession::XSession(Desktop desktop) : desktop_(desktop)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zubble-e2e-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        failure_ = "no folder for the run: " + std::string(std::strerror(errno));
        return;
    }
    folder_ = pattern;
    for (const char* folder : {"home", "home/.cache", "home/.config", "runtime"})
        mkdir(path(folder).c_str(), 0700);
    if (!startBus())
        return;
    if (managerLaunch(desktop).isShell && !startSystemBus())
        return;
    switch (managerLaunch(desktop).server) {
    case XServer::Xvfb:
        if (startXvfb())
            startWindowManager();
        break;
    case XServer::MutterWayland: startMutterOnWayland(); break;
    case XServer::KwinWayland: startKwinOnWayland(); break;
    }
}

XSession::~XSession()
{
    if (watcher_ > 0)
        endGroup(watcher_);
    for (auto group = groups_.rbegin(); group != groups_.rend(); ++group)
        endGroup(*group);
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

void XSession::fail(const std::string& why, const std::string& log)
{
    failure_ = why;
    if (!log.empty())
        failure_ += "\n--- " + log + ":\n" + contentsOf(path(log));
}

// The session's own home, folders and bus for every program it starts, and
// its display; nothing of the caller's desktop.
std::vector<std::string> XSession::environment() const
{
    static const char* const kOurs[] = {"DISPLAY=", "XAUTHORITY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
        "HOME=", "XDG_CACHE_HOME=", "XDG_CONFIG_HOME=", "XDG_RUNTIME_DIR=", "DBUS_SESSION_BUS_ADDRESS=",
        "DBUS_SYSTEM_BUS_ADDRESS=", "XDG_CURRENT_DESKTOP=", "XDG_SESSION_TYPE="};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool ours = false;
        for (const char* name : kOurs)
            ours = ours || entry.rfind(name, 0) == 0;
        if (!ours)
            env.push_back(entry);
    }
    env.push_back("HOME=" + path("home"));
    env.push_back("XDG_CACHE_HOME=" + path("home/.cache"));
    env.push_back("XDG_CONFIG_HOME=" + path("home/.config"));
    env.push_back("XDG_RUNTIME_DIR=" + path("runtime"));
    env.push_back("QT_QPA_PLATFORM=xcb");
    if (!bus_.empty())
        env.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus_);
    if (!systemBus_.empty())
        env.push_back("DBUS_SYSTEM_BUS_ADDRESS=" + systemBus_);
    if (!display_.empty())
        env.push_back("DISPLAY=" + display_);
    if (!xauthority_.empty())
        env.push_back("XAUTHORITY=" + xauthority_);
    return env;
}

XSession::Started XSession::spawn(const std::vector<std::string>& command, const std::string& logName,
    const std::string& errorLog, const std::vector<std::string>& extraEnvironment)
{
    std::vector<std::string> env = environment();
    env.insert(env.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    const std::string log = path(logName);
    const std::string& errors = errorLog.empty() ? log : errorLog;
    // Only calls that are safe between fork and exec below.
    const pid_t pid = fork();
    if (pid == 0) {
        // A group of its own, so that what it starts ends with it; and it
        // ends when the test does, however the test ends.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            _exit(127);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return {pid, logName};
}

// Starts a service that says it is ready by writing a first line, and waits
// for that line; nothing if it ends or takes too long first.
std::optional<std::string> XSession::startService(
    const std::vector<std::string>& command, const std::string& logName, const std::string& errorLog)
{
    const Started service = spawn(command, logName, errorLog);
    if (service.pid <= 0)
        return std::nullopt;
    groups_.push_back(service.pid);
    for (double waited = 0; waited < kServerStartSeconds && running(service.pid); waited += 0.02) {
        const std::string text = contentsOf(path(service.log));
        const std::size_t end = text.find('\n');
        if (end != std::string::npos)
            return text.substr(0, end);
        sleepFor(0.02);
    }
    return std::nullopt;
}

// A session bus of its own, as dbus-run-session gives, shared by the window
// manager and the game: without one, a program that asks for the bus starts
// one that outlives the test.
bool XSession::startBus()
{
    const auto address = startService({"dbus-daemon", "--session", "--nofork", "--print-address=1"}, "bus");
    if (!address) {
        fail("the session bus did not start", "bus");
        return false;
    }
    bus_ = *address;
    return true;
}

// GNOME Shell asks the system bus for the machine's services (logins,
// accounts, power); a private one, with none of them, lets it start without
// touching the real machine's.
bool XSession::startSystemBus()
{
    std::ofstream config(path("system-bus.conf"));
    config << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
              "<busconfig><type>system</type><listen>unix:path="
           << path("system-bus-socket") << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
              "<allow user=\"*\"/><allow own=\"*\"/><allow send_type=\"method_call\"/>"
              "<allow send_type=\"signal\"/><allow send_type=\"method_return\"/><allow send_type=\"error\"/>"
              "<allow receive_type=\"method_call\"/><allow receive_type=\"signal\"/>"
              "<allow receive_type=\"method_return\"/><allow receive_type=\"error\"/>"
              "</policy></busconfig>\n";
    config.close();
    const auto address = startService(
        {"dbus-daemon", "--config-file=" + path("system-bus.conf"), "--nofork", "--print-address=1"},
        "system-bus");
    if (!address) {
        fail("the private system bus did not start", "system-bus");
        return false;
    }
    systemBus_ = *address;
    return true;
}

// The shell opens its overview once it has started; a player closes it
// before playing. Asked on the session bus, as the shell offers it. As it
// starts, the shell may leave its bus unanswered for as long as a call of its
// own waits for an answer (25 s): each question gets a short while, and the
// shell the time of two such waits.
bool XSession::closeOverview()
{
    const bool opened = overviewOpen();
    const bool closed = opened && setOverview(false);
    if (!closed)
        fail(std::string(opened ? "GNOME Shell's overview stayed open" : "GNOME Shell never showed its overview")
                + "; its last answer: " + shellAnswer_,
            "manager");
    return closed;
}

namespace {

constexpr double kShellBusSeconds = 60;
const char* const kOverviewProperty = "gdbus call --session --timeout 3 --dest org.gnome.Shell"
                                      " --object-path /org/gnome/Shell --method org.freedesktop.DBus.Properties.";

// Whether the condition holds, or comes to within the time the shell may
// take to answer, by the clock: each look may itself wait for the shell.
bool shellAnswers(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kShellBusSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        sleepFor(0.05);
    }
    return true;
}

} // namespace

// What the shell answers is kept, its errors too (run() drops the standard
// error of the last command only, here the empty `:`).
bool XSession::overviewOpen()
{
    return shellAnswers([&] {
        shellAnswer_ = run(std::string(kOverviewProperty) + "Get org.gnome.Shell OverviewActive 2>&1; :");
        return shellAnswer_.find("true") != std::string::npos;
    });
}

bool XSession::setOverview(bool open)
{
    const std::string value = open ? "true" : "false";
    return shellAnswers([&] {
        run(std::string(kOverviewProperty) + "Set org.gnome.Shell OverviewActive '<" + value + ">'");
        shellAnswer_ = run(std::string(kOverviewProperty) + "Get org.gnome.Shell OverviewActive 2>&1; :");
        return shellAnswer_.find(value) != std::string::npos;
    });
}

// Xvfb writes the display number it took once it accepts clients.
bool XSession::startXvfb()
{
    const auto number = startService(
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-noreset", "-nolisten", "tcp"}, "display",
        path("xvfb"));
    if (!number) {
        fail("Xvfb is installed here, but no X server started", "xvfb");
        return false;
    }
    display_ = ":" + *number;
    return true;
}

// The manager's process, started with what it needs; nothing (and the reason
// given) when it could not be.
std::optional<XSession::Started> XSession::startManager()
{
    const ManagerLaunch launch = managerLaunch(desktop_);
    const Started manager = spawn(launch.command, "manager", {}, launch.environment);
    if (manager.pid <= 0) {
        fail(launch.command.front() + " could not be started");
        return std::nullopt;
    }
    groups_.push_back(manager.pid);
    return manager;
}

bool XSession::startWindowManager()
{
    if (desktop_ == Desktop::None)
        return true;
    const auto manager = startManager();
    return manager && waitForWindowManager(manager->log);
}

bool XSession::startMutterOnWayland()
{
    const auto mutter = startManager();
    if (!mutter)
        return false;
    const std::string announcement = "Using public X11 display ";
    for (double waited = 0; waited < kServerStartSeconds && running(mutter->pid) && xauthority_.empty();
         waited += 0.05) {
        const std::string log = contentsOf(path(mutter->log));
        const std::size_t at = log.find(announcement);
        if (at != std::string::npos) {
            const std::size_t from = at + announcement.size();
            display_ = log.substr(from, log.find_first_of(", \n", from) - from);
            for (const auto& entry : std::filesystem::directory_iterator(path("runtime")))
                if (entry.path().filename().string().rfind(".mutter-Xwaylandauth.", 0) == 0)
                    xauthority_ = entry.path().string();
        }
        if (xauthority_.empty())
            sleepFor(0.05);
    }
    if (xauthority_.empty()) {
        fail("mutter started no Xwayland", mutter->log);
        return false;
    }
    if (managerLaunch(desktop_).isShell && !closeOverview())
        return false;
    return waitForWindowManager(mutter->log);
}

// kwin_wayland runs from a copy in the session's folder: the installed one
// carries a file capability (cap_sys_resource, for its real-time
// scheduling) that a container's bounding set may lack, and then the kernel
// refuses to run it at all ("Operation not permitted"); the copy carries
// none and runs the same. It starts Xwayland on a socket it makes in
// /tmp/.X11-unix, a folder it does not make itself, as Xvfb and mutter do, so
// the session makes it when no X server has yet. Once Xwayland is up it runs
// the program it was given with the display named; ours writes the name to
// the log. That Xwayland takes no key.
bool XSession::startKwinOnWayland()
{
    ManagerLaunch launch = managerLaunch(desktop_);
    const std::string installed = programPath(launch.command.front());
    const std::string copy = path(launch.command.front());
    std::error_code error;
    if (installed.empty() || !std::filesystem::copy_file(installed, copy, error)) {
        fail(launch.command.front() + " is not installed here, or could not be copied: " + error.message());
        return false;
    }
    if (mkdir("/tmp/.X11-unix", 01777) == 0)
        chmod("/tmp/.X11-unix", 01777); // the umask took the sticky bit and the others' write
    const std::string announcer = path("name-display");
    std::ofstream(announcer) << "#!/bin/sh\necho \"" << kDisplayAnnouncement << "$DISPLAY\"\n";
    chmod(announcer.c_str(), 0755);
    launch.command.front() = copy;
    launch.command.push_back(announcer);
    const Started kwin = spawn(launch.command, "manager", {}, launch.environment);
    if (kwin.pid <= 0) {
        fail(copy + " could not be started");
        return false;
    }
    groups_.push_back(kwin.pid);
    for (double waited = 0; waited < kServerStartSeconds && running(kwin.pid) && display_.empty(); waited += 0.05) {
        const std::string log = contentsOf(path(kwin.log));
        const std::size_t at = log.find(kDisplayAnnouncement);
        if (at != std::string::npos) {
            const std::size_t from = at + std::strlen(kDisplayAnnouncement);
            display_ = log.substr(from, log.find('\n', from) - from);
        } else {
            sleepFor(0.05);
        }
    }
    if (display_.empty()) {
        fail("kwin_wayland started no Xwayland", kwin.log);
        return false;
    }
    return waitForWindowManager(kwin.log);
}

// A manager is ready once it has claimed the screen and puts windows on it.
// openbox claims the screen before it has finished starting, and a window
// mapped in between may never come up: on a fresh system now and then, the
// game's windows stayed unmapped. So a small window of our own is shown, and
// shown again, until the manager has put one on screen.
bool XSession::waitForWindowManager(const std::string& log)
{
    const pid_t manager = groups_.back();
    const auto claimed = [&] {
        return run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
    };
    const std::string probe = "zubble-wm-probe";
    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    bool ready = false;
    while (!ready && seconds() < kServerStartSeconds && running(manager)) {
        if (!claimed()) {
            sleepFor(0.1);
            continue;
        }
        const Started window = spawn({"xev", "-name", probe, "-geometry", "10x10"}, "probe");
        // The client window, not a frame that carries its name (mutter 44 on).
        ready = waitUntil(
            [&] {
                const auto found = windowIds(run("xdotool search --onlyvisible --name '^" + probe + "$'"));
                return std::any_of(found.begin(), found.end(),
                    [&](unsigned long window) { return state(window) == "Normal"; });
            },
            2);
        endGroup(window.pid);
    }
    if (!ready)
        fail(managerLaunch(desktop_).command.front() + " did not take the screen and show a window", log);
    return ready;
}

pid_t XSession::launch(const std::string& program, const std::string& errorLog)
{
    const Started started = spawn({program}, kProgramLog, errorLog);
    return started.pid;
}

int XSession::waitForExit(pid_t pid, double seconds, bool killAtTheEnd)
{
    noteStep("waiting up to " + std::to_string(seconds) + " s for process " + std::to_string(pid) + " to end");
    for (double waited = 0; waited < seconds; waited += 0.05) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        sleepFor(0.05);
    }
    if (killAtTheEnd) {
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return -1;
}

std::string XSession::run(const std::string& command)
{
    noteStep("asked of the desktop: " + command);
    std::string line = "env";
    const std::vector<std::string> env = environment();
    for (const char* name :
        {"DISPLAY", "XAUTHORITY", "HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "DBUS_SESSION_BUS_ADDRESS"})
        for (const std::string& entry : env)
            if (entry.rfind(std::string(name) + "=", 0) == 0)
                line += " " + quoted(entry);
    line += " sh -c " + quoted(command + " 2>/dev/null");
    std::string output;
    if (FILE* pipe = popen(line.c_str(), "r")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

std::string XSession::programOutput() const { return contentsOf(path(kProgramLog)); }

std::optional<int> XSession::ended(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid)
        return std::nullopt;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<unsigned long> XSession::windowsOf(pid_t owner, const std::string& name, bool visibleOnly)
{
    return windowIds(run(std::string("xdotool search --all") + (visibleOnly ? " --onlyvisible" : "")
        + " --pid " + std::to_string(owner) + " --name " + quoted("^" + name + "$")));
}

unsigned long XSession::findWindow(pid_t owner, const std::string& name, double seconds)
{
    unsigned long window = 0;
    waitUntil(
        [&] {
            const auto found = windowsOf(owner, name);
            window = found.empty() ? 0 : found.front();
            return window != 0;
        },
        seconds);
    return window;
}

std::string XSession::namedWindows()
{
    return run("for w in $(xdotool search --name .); do"
               " echo \"$w pid $(xdotool getwindowpid $w) $(xwininfo -id $w | grep -o 'Map State: .*')"
               " '$(xdotool getwindowname $w)'\"; done");
}

unsigned long XSession::topLevelOf(unsigned long window)
{
    for (int depth = 0; depth < 8; ++depth) {
        const std::string tree = run("xwininfo -tree -id " + std::to_string(window));
        const auto idAfter = [&](const char* label) {
            const std::size_t at = tree.find(label);
            return at == std::string::npos ? 0ul : std::strtoul(tree.c_str() + at + std::strlen(label), nullptr, 16);
        };
        const unsigned long root = idAfter("Root window id: ");
        const unsigned long parent = idAfter("Parent window id: ");
        if (parent == 0 || parent == root)
            return window;
        window = parent;
    }
    return window;
}

std::string XSession::state(unsigned long window)
{
    const std::string text = run("xprop -id " + std::to_string(window) + " WM_STATE");
    const std::string label = "window state: ";
    const std::size_t at = text.find(label);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + label.size();
    return text.substr(from, text.find('\n', from) - from);
}

namespace {
std::mutex stepGuard;
std::string step;
} // namespace

void noteStep(const std::string& what)
{
    const std::lock_guard lock(stepGuard);
    step = what;
}

std::string lastStep()
{
    const std::lock_guard lock(stepGuard);
    return step;
}

std::string contentsOf(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool waitUntil(const std::function<bool()>& condition, double seconds)
{
    for (double waited = 0; waited < seconds; waited += 0.05) {
        if (condition())
            return true;
        sleepFor(0.05);
    }
    return condition();
}

bool XSession::waitForState(unsigned long window, const std::string& wanted, double seconds)
{
    return waitUntil([&] { return state(window) == wanted; }, seconds);
}

void XSession::watchMaps()
{
    if (watcher_ > 0)
        return;
    watcher_ = spawn({"xev", "-root", "-event", "substructure"}, "maps").pid;
    // xev is listening once it has printed its first lines.
    waitUntil([&] { return !contentsOf(path("maps")).empty(); }, 5);
}

// xev prints each event as a header line naming its kind, then a line with
// the window it is about: "MapNotify event, ...", "    event 0x.., window 0x..".
std::vector<XSession::MapEvent> XSession::mapEvents(std::size_t from)
{
    std::vector<MapEvent> events;
    std::istringstream log(contentsOf(path("maps")));
    int pending = 0; // 1 mapped, -1 unmapped, 0 none
    for (std::string text; std::getline(log, text);) {
        if (text.rfind("MapNotify", 0) == 0)
            pending = 1;
        else if (text.rfind("UnmapNotify", 0) == 0)
            pending = -1;
        else if (pending != 0) {
            const std::size_t at = text.find(", window 0x");
            if (at != std::string::npos)
                events.push_back({pending > 0, std::strtoul(text.c_str() + at + 9, nullptr, 16)});
            pending = 0;
        }
    }
    events.erase(events.begin(), events.begin() + std::ptrdiff_t(std::min(from, events.size())));
    return events;
}

QRect XSession::geometry(unsigned long window)
{
    const std::string text = run("xdotool getwindowgeometry --shell " + std::to_string(window));
    auto value = [&](const char* key) {
        const std::size_t at = text.find(std::string(key) + "=");
        return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + std::strlen(key) + 1);
    };
    return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
}

QRect XSession::inside(unsigned long window)
{
    const std::string info = run("xwininfo -id " + std::to_string(window));
    auto value = [&](const char* label) {
        const std::size_t at = info.find(label);
        return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + std::strlen(label));
    };
    return {value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"),
        value("Height:")};
}

QRect XSession::frame(unsigned long window)
{
    const QRect client = inside(window);
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const std::string extents = run("xprop -id " + std::to_string(window) + " _NET_FRAME_EXTENTS");
    int left = 0, right = 0, top = 0, bottom = 0;
    const std::size_t at = extents.find('=');
    if (at != std::string::npos)
        std::sscanf(extents.c_str() + at + 1, "%d, %d, %d, %d", &left, &right, &top, &bottom);
    return client.adjusted(-left, -top, right, bottom);
}

unsigned long XSession::focus()
{
    return std::strtoul(run("xdotool getwindowfocus").c_str(), nullptr, 10);
}

unsigned long XSession::active()
{
    const std::string text = run("xprop -root _NET_ACTIVE_WINDOW");
    const std::size_t at = text.find("window id # ");
    return at == std::string::npos ? 0 : std::strtoul(text.c_str() + at + 12, nullptr, 16);
}

void XSession::activate(unsigned long window)
{
    run("timeout 5 xdotool windowactivate --sync " + std::to_string(window));
}

void XSession::key(const std::string& keys) { run("xdotool key " + keys); }

void XSession::click(int x, int y)
{
    run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

QImage XSession::picture(unsigned long window)
{
    return fromXwd(run("xwd -silent -id " + std::to_string(window)));
}

} // namespace zubble::testing
