#pragma once

#include "platform/desktop.h"
#include "platform/qt/message_box.h"
#include "platform/qt/picture_set.h"
#include "platform/qt/tick_clock.h"

#include <QElapsedTimer>
#include <QMargins>
#include <QTimer>

#include <functional>
#include <random>
#include <vector>

namespace zubble::platform {

class FormWindow;

// The real desktop: Qt windows, menus, message boxes and the master clock.
// Construct it after the QApplication.
class QtDesktop final : public Desktop {
public:
    QtDesktop();
    ~QtDesktop() override;

    std::unique_ptr<WindowPeer> createWindow(Form& form) override;
    void MsgBox(std::string_view text, std::string_view title) override;
    void Randomize() override;
    double Rnd() override;
    [[noreturn]] void End() override;
    bool ended() const override { return ended_; }

    // Runs a game handler for a player's action (a key, a menu, a close box)
    // as a handler boundary: an End inside it stops it there, and no
    // exception reaches Qt's event loop. Afterwards the clock and the windows
    // are brought up to date.
    void dispatch(const std::function<void()>& handler);
    // The window system moved, resized, showed or hid one of our windows:
    // the timers that follow windows have work again.
    void windowsChanged();

    // Starts the timers' clock; call once the first window is up. The
    // message box is built first, while no tick can wait for it.
    void startClock()
    {
        box_.prepare();
        clock_.start();
    }
    PictureSet& pictures() { return pictures_; }

    void forget(FormWindow& window);
    void remember(FormWindow& window) { windows_.push_back(&window); }

    // While a game handler runs, windows change on screen only when it ends
    // (or before it opens a box), all together, showing before hiding.
    void applyWindowChangesOutsideHandlers();
    // The decoration the window manager gives our windows, as far as known.
    QMargins frameGuess() const;

private:
    // The boundary itself, also for the clock's rounds.
    void runHandler(const std::function<void()>& handler);
    FormWindow* boxOwner() const;
    void applyWindowChanges();

    PictureSet pictures_;
    TickClock clock_;
    GameMessageBox box_;
    std::vector<FormWindow*> windows_;
    std::mt19937_64 random_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
    bool ended_ = false;
    int handlersRunning_ = 0;

    // How long a hidden window may stay up while the one replacing it waits
    // for the window manager, and how often a window on its way to the screen
    // is looked at (to hide the one it replaces, to give it the focus). A
    // compositor that draws without a GPU (mutter) can take a few hundred
    // milliseconds on a busy machine; the wait costs nothing but the old
    // window staying up that long.
    static constexpr int kMaxWaitToAppearMs = 1000;
    static constexpr int kAppearPollMs = 5;
    QElapsedTimer appearingSince_;
    QTimer lookAgain_;
};

} // namespace zubble::platform
