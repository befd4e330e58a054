/*
 * Gives the headless desktop windows that keep only an outer position, width, visibility and
 * focus, and report real changes to the timer list. Game code runs behind one boundary, where the
 * ProgramEnded thrown by End stops the current handler. After End, boxes throw and no further
 * handler or round runs.
 */
#include "platform/headless/headless_desktop.h"

#include "platform/form.h"
#include "platform/program_ended.h"
#include "platform/window_peer.h"


namespace zubble::platform {
namespace {

class HeadlessWindow final : public WindowPeer {
public:
    HeadlessWindow(HeadlessDesktop& desktop, Form& form) : desktop_(desktop), form_(form)
    {
        // The outer position is the client position less the frame: with a menu, a client top of
        // 2000 gives a window top of 2000 - 345 - 300 = 1355.
        const float menuBar = form.menus.empty() ? 0 : HeadlessDesktop::kMenuBarTwips;
        if (form.firstClientPosition) {
            left_ = form.firstClientPosition->left - HeadlessDesktop::kBorderTwips;
            top_ = form.firstClientPosition->top - HeadlessDesktop::kCaptionTwips - menuBar;
        } else {
            left_ = HeadlessDesktop::kDefaultLeft;
            top_ = HeadlessDesktop::kDefaultTop;
        }
        // The width adds both side borders, so a client 4800 twips wide makes a window 4920 wide.
        width_ = float(form.clientWidth) + 2 * HeadlessDesktop::kBorderTwips;
    }
    ~HeadlessWindow() override { desktop_.forget(form_); }

    float left() const override { return left_; }
    float top() const override { return top_; }
    float width() const override { return width_; }
    void setLeft(float twips) override { place(left_, twips); }
    void setTop(float twips) override { place(top_, twips); }
    bool visible() const override { return visible_; }

    void setVisible(bool visible) override
    {
        if (visible != visible_)
            desktop_.windowsChanged();
        visible_ = visible;
        // Showing a window that takes focus focuses it, and hiding the focused one leaves no
        // window focused.
        if (visible && form_.takesFocus)
            desktop_.setFocused(&form_);
        if (!visible && desktop_.focused() == &form_)
            desktop_.setFocused(nullptr);
    }
    void setFocus() override
    {
        if (visible_)
            desktop_.setFocused(&form_);
    }

private:
    // A window system reports a move only where there was one.
    void place(float& edge, float twips)
    {
        if (twips != edge)
            desktop_.windowsChanged();
        edge = twips;
    }

    HeadlessDesktop& desktop_;
    Form& form_;
    float left_ = 0;
    float top_ = 0;
    float width_ = 0;
    bool visible_ = false;
};

} // namespace

std::unique_ptr<WindowPeer> HeadlessDesktop::createWindow(Form& form)
{
    return std::make_unique<HeadlessWindow>(*this, form);
}

void HeadlessDesktop::forget(Form& form)
{
    if (focused_ == &form)
        focused_ = nullptr;
}

void HeadlessDesktop::MsgBox(std::string_view text, std::string_view title)
{
    // A box asked for after End throws at once and is not recorded.
    if (ended_)
        throw ProgramEnded{};
    boxes.push_back({std::string(title), std::string(text)});
    if (onBox)
        onBox(boxes.back());
    // The box was dismissed, or the program ended while it was open.
    if (ended_)
        throw ProgramEnded{};
}

double HeadlessDesktop::Rnd()
{
    // An empty queue yields 0, so a test that queues nothing gets the same number every time.
    if (randomQueue_.empty())
        return 0;
    const double value = randomQueue_.front();
    randomQueue_.pop_front();
    return value;
}

void HeadlessDesktop::End()
{
    ended_ = true;
    timers.disableAll();
    throw ProgramEnded{};
}

// As a timer's tick: the window followers may tick while a player's action
// waits in a box, and again after it.
void HeadlessDesktop::deliver(const std::function<void()>& action)
{
    runHandler([this, &action] {
        timers.noteChange();
        action();
        timers.noteChange();
    });
}

void HeadlessDesktop::runHandler(const std::function<void()>& handler)
{
    if (ended_)
        return;
    // ProgramEnded is caught here, so an End anywhere in a handler or round returns control to the
    // caller of deliver, tick or anim.
    try {
        handler();
    } catch (const ProgramEnded&) {
    }
}

void HeadlessDesktop::tick(int rounds)
{
    // Rounds stop early once the program ends: tick(5) with an End in its second round runs two
    // rounds.
    for (int i = 0; i < rounds && !ended_; ++i)
        runHandler([this] { timers.runRound(true); });
}

void HeadlessDesktop::anim(int rounds)
{
    for (int i = 0; i < rounds && !ended_; ++i)
        runHandler([this] { timers.runRound(false); });
}

} // namespace zubble::platform
