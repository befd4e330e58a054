#include "platform/qt/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTimer>

namespace zubble::platform {
namespace {

// Room a title bar takes besides the title: the window icon and up to three
// buttons, with their spacing, in the common window managers' themes.
constexpr int kTitleBarExtrasPx = 130;
// Window managers draw titles in bold, often a little larger than the text.
constexpr double kTitleFontScale = 1.2;

int titleBarWidth(const QString& title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * kTitleFontScale);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarExtrasPx;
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
    ~KeepWithOwner() override
    {
        if (owner_)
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
        QTimer::singleShot(kSettleMs, &box_, [this, up] {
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
// the title makes the box.
void evenTheMargins(QMessageBox& box, int minimumWidth)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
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
    grid->addItem(new QSpacerItem(minimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

void runMessageBox(QWidget* owner, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint);
    // A plain OK: some styles put a picture on dialog buttons.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    const int margins = box.layout()->contentsMargins().left() + box.layout()->contentsMargins().right();
    evenTheMargins(box, titleBarWidth(title) - margins);
    const KeepWithOwner keeper(box, owner);
    box.exec();
}

} // namespace zubble::platform
