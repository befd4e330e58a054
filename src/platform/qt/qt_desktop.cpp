#include "platform/qt/qt_desktop.h"

#include "platform/program_ended.h"
#include "platform/qt/form_window.h"
#include "platform/qt/message_box.h"

#include <QApplication>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace zubble::platform {
namespace {

// Counts a game handler as running for as long as it runs, however it ends.
class HandlerRunning final {
public:
    explicit HandlerRunning(int& count) : count_(count) { ++count_; }
    ~HandlerRunning() { --count_; }
    HandlerRunning(const HandlerRunning&) = delete;
    HandlerRunning& operator=(const HandlerRunning&) = delete;

private:
    int& count_;
};

} // namespace

QtDesktop::QtDesktop() : clock_(timers, [this](const std::function<void()>& h) { runHandler(h); })
{
    lookAgain_.setSingleShot(true);
    lookAgain_.setInterval(kAppearPollMs);
    QObject::connect(&lookAgain_, &QTimer::timeout, [this] { applyWindowChanges(); });
    // The game decides when it ends, not the last window: a closing message
    // box must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    Randomize();
}

QtDesktop::~QtDesktop() { clock_.stop(); }

std::unique_ptr<WindowPeer> QtDesktop::createWindow(Form& form)
{
    return std::make_unique<FormWindowPeer>(*this, form);
}

void QtDesktop::forget(FormWindow& window)
{
    windows_.erase(std::remove(windows_.begin(), windows_.end(), &window), windows_.end());
}

void QtDesktop::applyWindowChangesOutsideHandlers()
{
    if (handlersRunning_ == 0)
        applyWindowChanges();
}

// Shows first: the window that takes over is on screen before the one it
// replaces goes. Under a window manager a shown window appears only once the
// manager has framed it, so hiding waits for that, a short while at most.
void QtDesktop::applyWindowChanges()
{
    if (ended_)
        return;
    const std::vector<FormWindow*> windows = windows_;
    bool appearing = false;
    for (FormWindow* window : windows) {
        if (window->wantsShown() && !window->isVisible()) {
            window->showNow();
            appearingSince_.start();
        }
        appearing = appearing || window->appearing();
    }
    if (appearing && appearingSince_.elapsed() < kMaxWaitToAppearMs) {
        lookAgain_.start();
    } else {
        for (FormWindow* window : windows)
            if (!window->wantsShown() && window->isVisible())
                window->hideNow();
    }
    for (FormWindow* window : windows)
        window->focusIfAsked();
}

QMargins QtDesktop::frameGuess() const
{
    for (const FormWindow* window : windows_)
        if (const auto frame = window->knownFrame())
            return *frame;
    return {};
}

// The level window in play: the one visible window that takes the keys. A box
// opens centred over it.
FormWindow* QtDesktop::boxOwner() const
{
    for (FormWindow* window : windows_)
        if (window->wantsShown() && !window->testAttribute(Qt::WA_ShowWithoutActivating))
            return window;
    return nullptr;
}

void QtDesktop::MsgBox(std::string_view text, std::string_view title)
{
    if (ended_)
        throw ProgramEnded{};
    // The box opens over the windows as the handler left them so far, and
    // over their objects so: a lost life's sprites stand at their new places
    // while the player reads the box.
    applyWindowChanges();
    for (FormWindow* window : windows_)
        window->refresh();
    FormWindow* owner = boxOwner();
    box_.run(owner, QString::fromUtf8(title.data(), qsizetype(title.size())),
        QString::fromUtf8(text.data(), qsizetype(text.size()))
            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // exec() also returns when the program ended while the box was open.
    if (ended_)
        throw ProgramEnded{};
    // The keyboard goes back to the board, also where no window manager
    // hands it on.
    if (owner)
        owner->askFocus();
}

// Seconds since midnight with their fraction, as the game seeds its ghosts.
void QtDesktop::Randomize()
{
    random_.seed(std::uint64_t(QTime::currentTime().msecsSinceStartOfDay()));
}

// Never 1: the game scales these to whole directions 1..4.
double QtDesktop::Rnd()
{
    const double value = uniform_(random_);
    return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}

void QtDesktop::End()
{
    ended_ = true;
    timers.disableAll();
    clock_.stop();
    for (FormWindow* window : windows_)
        window->hide();
    // Leaves the main loop and every nested one (an open message box).
    QCoreApplication::exit(0);
    throw ProgramEnded{};
}

// A handler that waits in a message box has run in part: the window
// followers may tick while it waits, and again once it ends.
void QtDesktop::dispatch(const std::function<void()>& handler)
{
    runHandler([this, &handler] {
        timers.noteChange();
        handler();
        timers.noteChange();
    });
}

void QtDesktop::windowsChanged()
{
    timers.noteChange();
    clock_.reschedule();
}

void QtDesktop::runHandler(const std::function<void()>& handler)
{
    if (ended_)
        return;
    try {
        const HandlerRunning running(handlersRunning_);
        handler();
    } catch (const ProgramEnded&) {
        return;
    }
    if (ended_)
        return;
    clock_.reschedule();
    applyWindowChanges();
    for (FormWindow* window : windows_) {
        window->settlePlace();
        window->refresh();
    }
}

} // namespace zubble::platform
