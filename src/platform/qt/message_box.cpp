#include "platform/qt/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTimer>

#include <xcb/xcb.h>

namespace zubble::platform {
namespace {

// Room a title bar takes besides the title: the window icon and up to three
// buttons, with their spacing, in the common window managers' themes.
constexpr int kTitleBarExtrasPx = 130;
// Window managers draw titles in bold, often a little larger than the text.
constexpr double kTitleFontScale = 1.2;

// The title font as a window manager would draw it, looked up once.
const QFontMetrics& titleMetrics()
{
    static const QFontMetrics metrics = [] {
        QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * kTitleFontScale);
        return QFontMetrics(font);
    }();
    return metrics;
}

int titleBarWidth(const QString& title)
{
    return titleMetrics().horizontalAdvance(title) + kTitleBarExtrasPx;
}

// A box never stands alone on the screen: one that opens while its level
// window is minimised brings the window back with it (a lost life stops the
// game until the player answers), and so does one that the player restores
// from a task bar (the window manager hands that to the box, being modal).
// A box can also open while the window manager is taking the window down,
// before the game has heard of it; the box stays up alone then, and brings
// the window back once the news arrives.
class KeepWithOwner final : public QObject {
public:
    // A box without an owner has nothing to keep, and watches nothing.
    KeepWithOwner(QWidget& box, QWidget* owner) : box_(box), owner_(owner)
    {
        if (!owner_)
            return;
        box_.installEventFilter(this);
        owner_->installEventFilter(this);
    }
    // The box outlives its watch (one box serves every call): the watch and
    // its waits end when the box is answered.
    ~KeepWithOwner() override
    {
        if (!owner_)
            return;
        box_.removeEventFilter(this);
        owner_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == owner_) {
            // Minimising the owner minimises the box a moment later; a box
            // still up by then was left alone.
            if (event->type() == QEvent::WindowStateChange && owner_->isMinimized())
                afterSettling([this] { return !box_.isMinimized(); });
        } else if (event->type() == QEvent::Show) {
            restoreOwner();
        } else if (event->type() == QEvent::WindowActivate) {
            // A box that stays up and active meanwhile is one the player
            // brought back.
            afterSettling([this] { return !box_.isMinimized() && box_.isActiveWindow(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kSettleMs = 200;

    // Brings the owner back if the box is still `up` once the window
    // manager has had its moment.
    template <typename Up>
    void afterSettling(Up up)
    {
        QTimer::singleShot(kSettleMs, this, [this, up] {
            if (up())
                restoreOwner();
        });
    }

    void restoreOwner()
    {
        if (owner_->isMinimized())
            owner_->setWindowState(owner_->windowState() & ~Qt::WindowMinimized);
    }

    QWidget& box_;
    QWidget* owner_;
};

// Without an icon the box still keeps a spacer in the icon's column, which
// leaves a wide left margin; the text stands in the middle of however wide
// the title makes the box, held open by the spacer returned.
QSpacerItem* evenTheMargins(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return nullptr;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        if (column == 0 && columns == 1 && grid->itemAt(i)->spacerItem()) {
            delete grid->takeAt(i);
            break;
        }
    }
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        grid->removeWidget(text);
        grid->addWidget(text, 0, 0, 1, grid->columnCount(), Qt::AlignHCenter);
    }
    auto* width = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    grid->addItem(width, grid->rowCount(), 0, 1, grid->columnCount());
    return width;
}

constexpr Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace

GameMessageBox::GameMessageBox() = default;

// The box may have gone with the window it last stood over.
GameMessageBox::~GameMessageBox() { delete box_.data(); }

QMessageBox* GameMessageBox::build(QSpacerItem*& width)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
    box->setWindowFlags(kBoxFlags);
    // A plain OK: some styles put a picture on dialog buttons.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    // The game's texts are plain and only read: laid out as a document for
    // selecting, each would cost as much as building a box.
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    width = evenTheMargins(*box);
    // Style, fonts and sizes are looked up here rather than at the first box.
    box->ensurePolished();
    titleMetrics();
    return box;
}

void GameMessageBox::prepare()
{
    if (!box_)
        box_ = build(width_);
}

void GameMessageBox::run(QWidget* owner, const QString& title, const QString& text)
{
    // A box over a box (a rare timer's, say) gets one of its own.
    std::unique_ptr<QMessageBox> spare;
    QSpacerItem* width = nullptr;
    QMessageBox* box = nullptr;
    if (running_) {
        spare.reset(build(width));
        box = spare.get();
    } else {
        prepare();
        box = box_.data();
        width = width_;
    }
    if (box->parentWidget() != owner)
        box->setParent(owner, kBoxFlags);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(title);
    box->setText(text);
    if (width) {
        const QMargins margins = box->layout()->contentsMargins();
        width->changeSize(titleBarWidth(title) - margins.left() - margins.right(), 0,
            QSizePolicy::Minimum, QSizePolicy::Fixed);
        box->layout()->invalidate();
    }
    const KeepWithOwner keeper(*box, owner);
    const bool nested = running_;
    running_ = true;
    box->exec();
    // The program may have ended meanwhile, ending the box's loop with the
    // box still up.
    box->hide();
    running_ = nested;
    giveKeysBack(owner);
}

// The player steers on the moment a box is answered. Left to itself, a
// window manager may first hand the keyboard to none of the game's windows
// (mutter does, for a moment or, on a busy machine, a second or two), and an
// arrow pressed then is lost; asked at once, it hands the keyboard straight
// to the board.
void GameMessageBox::giveKeysBack(QWidget* owner)
{
    if (running_ || !owner || !owner->isVisible() || owner->isMinimized() || owner->isActiveWindow())
        return;
    owner->activateWindow();
    // The request alone may come too late: mutter inside GNOME Shell first
    // takes the keyboard to itself as the box goes and then turns down a
    // request made before that. The game had the keyboard in its box, so it
    // hands it on to its own window itself, as X lets the window that has it;
    // the window manager follows.
    // Only on X itself: the offscreen platform answers for X too, with no
    // connection of its own to hand anything over.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, owner->winId(), XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
}

} // namespace zubble::platform
