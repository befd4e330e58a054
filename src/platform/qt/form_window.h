#pragma once

#include "platform/qt/window_frame.h"
#include "platform/window_peer.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QMargins>
#include <QPoint>
#include <QTimer>

#include <memory>
#include <optional>

namespace zubble::platform {

class Form;
class FormCanvas;
class QtDesktop;

// A form's real window: fixed border, caption, icon, menu bar and canvas. It
// receives the keys itself and hands them, and its close box, to the game.
//
// The game's view of the window (shown or hidden, where its frame stands)
// changes at once; what reaches the screen is applied by the desktop when the
// game's handler ends, so that a level switch never shows a frame without a
// level window.
class FormWindow final : public QMainWindow {
public:
    FormWindow(QtDesktop& desktop, Form& form);
    ~FormWindow() override;

    void refresh();

    bool wantsShown() const { return wantShown_; }
    void setWanted(bool shown) { wantShown_ = shown; }
    void askFocus() { wantFocus_ = true; }
    // The outer window's top-left corner, frame included, as the game sees it.
    QPoint framePosition() const;
    int frameWidth() const;
    void moveFrameTo(QPoint position);

    // What reaches the screen: shows (placing a window on its first show),
    // hides, focus, and a first place checked once the frame is known.
    void showNow();
    void hideNow();
    // Shown, but not yet on screen.
    bool appearing() const;
    void focusIfAsked();
    void settlePlace();
    // The decoration the window manager gave this window, if it has one yet.
    std::optional<QMargins> knownFrame() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void syncChecks(QMenu& menu, int menuIndex);
    // Whether the game chose the place (the window manager chooses otherwise).
    bool placeForFirstShow();
    // After the window moved: puts it back where the game holds it, unless
    // the player moved it.
    void answerMove();
    // The pointer stands on the title bar, where the player drags a window.
    bool draggedByThePlayer() const;
    QPoint clientFor(QPoint frame) const;
    // The frame's width on each side: known, or guessed from our other windows.
    QMargins decoration() const;

    QtDesktop& desktop_;
    Form& form_;
    FormCanvas* canvas_ = nullptr;
    bool wantShown_ = false;
    bool wantFocus_ = false;
    bool shownOnce_ = false;
    // Where the game put the frame while the window was off screen or the
    // window manager had not yet framed it; the game reads it back until the
    // real frame stands there.
    std::optional<QPoint> wantedFrame_;
    // The place of a window just shown, kept against the window manager; a
    // move is looked at once the events it came with are in.
    PlaceHold hold_;
    QElapsedTimer clock_;
    QTimer lookAtMove_;
    static constexpr int kMoveLookMs = 10;
};

// The game's handle on a FormWindow: outer position in twips, visibility, focus.
class FormWindowPeer final : public WindowPeer {
public:
    FormWindowPeer(QtDesktop& desktop, Form& form);
    ~FormWindowPeer() override;

    float left() const override;
    float top() const override;
    float width() const override;
    void setLeft(float twips) override;
    void setTop(float twips) override;
    bool visible() const override;
    void setVisible(bool visible) override;
    void setFocus() override;

private:
    QtDesktop& desktop_;
    std::unique_ptr<FormWindow> window_;
    bool takesFocus_;
};

} // namespace zubble::platform
