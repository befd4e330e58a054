#include "platform/qt/message_box.h"
#include "qt_app.h"

#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace zubble::platform {
namespace {

// What one box showed: its size and title, and whether its text was the one asked.
struct Shown {
    QSize size;
    QString title;
    QString text;
};

// Answers every box as soon as it shows, noting what it showed.
class Answerer final : public QObject {
public:
    std::vector<Shown> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show) {
            QTimer::singleShot(0, box, [this, box] {
                shown.push_back({box->size(), box->windowTitle(), box->text()});
                box->accept();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

// One box serves every call: what an earlier box showed (a long title, a
// long text) must not stay with the next, which looks as a box built for
// it alone would.
TEST(GameMessageBox, ALaterBoxLooksAsIfBuiltForItAlone)
{
    testing::QtAppReady ready;
    Answerer answerer;
    QApplication::instance()->installEventFilter(&answerer);
    QWidget owner;
    owner.resize(500, 400);
    owner.show();
    const QString longTitle = QStringLiteral("Only 1 life left! Only 1 life left! Only 1 life left!");
    const QString longText = QStringLiteral("You leave with a whopping \n123456789 points!\nand more");

    GameMessageBox reused;
    reused.prepare();
    reused.run(&owner, longTitle, longText);
    reused.run(&owner, QStringLiteral("Game Over"), QStringLiteral("Try to avoid the ghosts!"));
    GameMessageBox fresh;
    fresh.run(&owner, QStringLiteral("Game Over"), QStringLiteral("Try to avoid the ghosts!"));
    QApplication::instance()->removeEventFilter(&answerer);

    ASSERT_EQ(answerer.shown.size(), 3u);
    const Shown& first = answerer.shown[0];
    const Shown& later = answerer.shown[1];
    const Shown& alone = answerer.shown[2];
    EXPECT_EQ(later.title, QStringLiteral("Game Over"));
    EXPECT_EQ(later.text, QStringLiteral("Try to avoid the ghosts!"));
    EXPECT_EQ(later.size, alone.size);
    // The long title and text did make the first box larger.
    EXPECT_GT(first.size.width(), alone.size.width());
    EXPECT_GT(first.size.height(), alone.size.height());
}

} // namespace
} // namespace zubble::platform
