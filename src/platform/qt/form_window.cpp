#include "platform/qt/form_window.h"

#include "platform/form.h"
#include "platform/qt/form_canvas.h"
#include "platform/qt/key_map.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace zubble::platform {

FormWindow::FormWindow(QtDesktop& desktop, Form& form)
    : QMainWindow(nullptr,
        // Customised: the window manager offers no maximise for a fixed window.
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint),
      desktop_(desktop), form_(form)
{
    setWindowTitle(QString::fromStdString(form.Caption));
    setWindowIcon(desktop.pictures().icon(form.Icon));
    setObjectName(QString::fromStdString(form.name));
    canvas_ = new FormCanvas(desktop, form, this);
    setCentralWidget(canvas_);
    if (form.takesFocus) {
        // The board holds the keyboard focus for the window, so that the menu
        // bar hands it back when a menu closes; its keys reach keyPressEvent.
        canvas_->setFocusPolicy(Qt::StrongFocus);
        canvas_->setFocus();
        if (!form.menus.empty())
            menuBar()->installEventFilter(this);
    }
    if (!form.menus.empty())
        buildMenus();
    // A fixed border: the window is exactly its menu bar and client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    if (!form.takesFocus) {
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    clock_.start();
    lookAtMove_.setSingleShot(true);
    lookAtMove_.setInterval(kMoveLookMs);
    connect(&lookAtMove_, &QTimer::timeout, this, [this] { answerMove(); });
    desktop_.remember(*this);
}

FormWindow::~FormWindow() { desktop_.forget(*this); }

void FormWindow::buildMenus()
{
    for (int m = 0; m < int(form_.menus.size()); ++m) {
        const Menu& menu = form_.menus[m];
        QMenu* qmenu = menuBar()->addMenu(QString::fromStdString(menu.caption));
        for (int i = 0; i < int(menu.items.size()); ++i) {
            const MenuItem& item = menu.items[i];
            if (item.separator) {
                qmenu->addSeparator();
                continue;
            }
            QAction* action = qmenu->addAction(QString::fromStdString(item.caption));
            action->setObjectName(QString::fromStdString(item.name));
            action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
            connect(action, &QAction::triggered, this, [this, m, i] {
                desktop_.dispatch([this, m, i] {
                    if (auto& click = form_.menus[m].items[i].Click)
                        click();
                });
            });
        }
        connect(qmenu, &QMenu::aboutToShow, this, [this, qmenu, m] { syncChecks(*qmenu, m); });
    }
}

// The check marks live in the game's menu items; show them as they are.
void FormWindow::syncChecks(QMenu& menu, int menuIndex)
{
    for (QAction* action : menu.actions()) {
        for (const MenuItem& item : form_.menus[menuIndex].items) {
            if (!item.separator && action->objectName() == QString::fromStdString(item.name)) {
                action->setCheckable(item.Checked);
                action->setChecked(item.Checked);
            }
        }
    }
}

void FormWindow::refresh() { canvas_->refresh(); }

std::optional<QMargins> FormWindow::knownFrame() const
{
    const QWindow* handle = windowHandle();
    if (!shownOnce_ || !handle)
        return std::nullopt;
    return settledFrame(handle->frameMargins());
}

// The docking reads this several times a tick: the guess from the other
// windows is looked for only when this window's own frame is unknown.
QMargins FormWindow::decoration() const
{
    if (const auto frame = knownFrame())
        return *frame;
    return desktop_.frameGuess();
}

// Worked out from the client area, which Qt knows at once after a move, while
// its own idea of the frame follows the window manager's answer.
QPoint FormWindow::framePosition() const
{
    if (wantedFrame_)
        return *wantedFrame_;
    const QMargins frame = decoration();
    return geometry().topLeft() - QPoint(frame.left(), frame.top());
}

int FormWindow::frameWidth() const
{
    const QMargins frame = decoration();
    return width() + frame.left() + frame.right();
}

// A docked window is moved on every tick: ask the window system only when
// the place really changes.
void FormWindow::moveFrameTo(QPoint position)
{
    if (position == framePosition())
        return;
    if (!shownOnce_ || !isVisible()) {
        wantedFrame_ = position; // placed when shown
        return;
    }
    wantedFrame_.reset();
    const QPoint client = clientFor(position);
    hold_.follow(client);
    setGeometry(QRect(client, size()));
}

QPoint FormWindow::clientFor(QPoint frame) const
{
    const QMargins margins = decoration();
    return frame + QPoint(margins.left(), margins.top());
}

// A window never shown has no frame yet, so Qt would put its client area
// where the game meant its frame. Its frame will be like the others'. Client
// geometry is the one Qt reads alike before and after the window exists.
bool FormWindow::placeForFirstShow()
{
    adjustSize();
    QPoint client;
    if (wantedFrame_) {
        client = clientFor(*wantedFrame_);
    } else if (form_.firstClientPosition) {
        // The game gives the corner of the area below the menu bar.
        const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
        client = {toWholePixels(form_.firstClientPosition->left),
            toWholePixels(form_.firstClientPosition->top) - menuHeight};
    } else {
        return false;
    }
    setGeometry(QRect(client, size()));
    return true;
}

void FormWindow::showNow()
{
    bool placed = false;
    if (!shownOnce_) {
        placed = placeForFirstShow();
    } else if (wantedFrame_ && windowHandle()) {
        // Through the native window: Qt may not have heard that the window
        // manager moved it, and would then see nothing to change.
        windowHandle()->setGeometry(QRect(clientFor(*wantedFrame_), size()));
        placed = true;
    }
    if (placed)
        hold_.start(wantedFrame_ ? clientFor(*wantedFrame_) : geometry().topLeft(), clock_.elapsed());
    shownOnce_ = true;
    show();
}

// Some window managers (mutter) hand a window they let go back to the screen
// at their frame's corner, which moves it a title bar up; the game sees it
// stay where it was, and it comes back there.
void FormWindow::hideNow()
{
    wantedFrame_ = framePosition(); // the place still wanted, or where it stands
    hold_.release();
    hide();
}

// Where a window manager places a window again while it settles, the game
// puts it back; a window the player drags, or one the manager keeps moving
// back, stays where it went.
void FormWindow::answerMove()
{
    if (!isVisible())
        return;
    if (const auto back = hold_.answer(geometry().topLeft(), clock_.elapsed(), draggedByThePlayer())) {
        if (windowHandle())
            windowHandle()->setGeometry(QRect(*back, size()));
    }
}

bool FormWindow::draggedByThePlayer() const
{
    const QMargins frame = decoration();
    const QRect titleBar(geometry().left() - frame.left(), geometry().top() - frame.top(),
        width() + frame.left() + frame.right(), frame.top());
    return titleBar.contains(QCursor::pos());
}

bool FormWindow::appearing() const
{
    return isVisible() && windowHandle() && !windowHandle()->isExposed();
}

// The guessed frame is checked once the window manager has framed the window
// and put it on screen (at once where no window of ours has a frame); until
// then the game keeps reading the place it asked for. Before it is on screen,
// a window manager (mutter on a busy machine) may still move it elsewhere.
void FormWindow::settlePlace()
{
    if (!wantedFrame_ || !isVisible() || appearing())
        return;
    if (!knownFrame() && !desktop_.frameGuess().isNull())
        return;
    const QPoint wanted = *wantedFrame_;
    wantedFrame_.reset();
    moveFrameTo(wanted);
}

// A window can take the focus only once it is on screen; until then the wish
// waits for the next look.
void FormWindow::focusIfAsked()
{
    if (!wantFocus_ || !isVisible() || appearing())
        return;
    wantFocus_ = false;
    // Asked again, a window manager takes the focus away and gives it back,
    // and a key pressed meanwhile can miss its shortcut.
    if (isActiveWindow())
        return;
    raise();
    activateWindow();
}

// Whatever the window system does to a window's place, size or visibility
// (a drag, a new frame, a minimise) reaches the game's window followers.
bool FormWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
        if (isVisible() && hold_.holding(clock_.elapsed()))
            lookAtMove_.start();
        desktop_.windowsChanged();
        break;
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        desktop_.windowsChanged();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    const int code = virtualKeyCode(*event);
    if (code == 0 || !form_.KeyDown) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const int shift = shiftState(*event);
    desktop_.dispatch([this, code, shift] { form_.KeyDown(code, shift); });
}

// The menu bar keeps the keyboard only while the player walks its menus (an
// item is highlighted); any other key belongs to the board, so a plain letter
// never opens a menu.
bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == menuWidget() && event->type() == QEvent::KeyPress && !menuBar()->activeAction()) {
        canvas_->setFocus();
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The game decides what closing means; the window never closes by itself.
void FormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    desktop_.dispatch([this] {
        if (form_.Unload)
            form_.Unload();
    });
}

FormWindowPeer::FormWindowPeer(QtDesktop& desktop, Form& form)
    : desktop_(desktop), window_(std::make_unique<FormWindow>(desktop, form)),
      takesFocus_(form.takesFocus)
{
}

FormWindowPeer::~FormWindowPeer() = default;

float FormWindowPeer::left() const { return toTwips(window_->framePosition().x()); }
float FormWindowPeer::top() const { return toTwips(window_->framePosition().y()); }
float FormWindowPeer::width() const { return toTwips(window_->frameWidth()); }

void FormWindowPeer::setLeft(float twips)
{
    window_->moveFrameTo({toWholePixels(twips), window_->framePosition().y()});
}

void FormWindowPeer::setTop(float twips)
{
    window_->moveFrameTo({window_->framePosition().x(), toWholePixels(twips)});
}

bool FormWindowPeer::visible() const { return window_->wantsShown(); }

void FormWindowPeer::setVisible(bool visible)
{
    window_->setWanted(visible);
    if (visible && takesFocus_)
        window_->askFocus();
    desktop_.applyWindowChangesOutsideHandlers();
}

void FormWindowPeer::setFocus()
{
    window_->askFocus();
    desktop_.applyWindowChangesOutsideHandlers();
}

} // namespace zubble::platform
