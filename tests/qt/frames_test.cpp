#include "platform/key_codes.h"
#include "platform/qt/form_painter.h"
#include "platform/qt/qt_desktop.h"
#include "qt_app.h"
#include "game/game.h"
#include "screen/level_screen.h"

#include <QEventLoop>
#include <QImage>
#include <QMainWindow>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace zubble {
namespace {

using platform::FormPainter;

// Keeps two pictures of the level window's client area at device-pixel
// ratios 1, 1.5 and 2, each repainted only where the window's paint events
// ask: one as the game paints now, the backdrop restored under the changed
// rectangles only; one the old way, the whole backdrop drawn through the
// clip. At every paint the two must be equal. Once play has stopped and the
// last paint is done, at ratios 1 and 2 they must equal the whole frame
// painted afresh, which shows that the rectangles asked for covered
// everything that changed.
// (While a handler waits in a box, the window may paint a state the handler
// has not finished: the whole frame is compared only once all is settled.)
class FrameWatcher final : public QObject {
public:
    FrameWatcher(platform::QtDesktop& desktop, const platform::Form& form)
        : desktop_(desktop), form_(form)
    {
    }

    int frames = 0;
    int partialFrames = 0; // paints of less than the whole window
    std::string firstDifference;

    // With nothing left to repaint, the pieces must add up to the whole.
    void compareWithWhole()
    {
        for (std::size_t i = 0; i < kRatios.size(); ++i) {
            // At a ratio of 1.5 an edge between two rectangles falls inside
            // a device pixel, and the old way's pieces already differed from
            // a whole frame there by such slivers.
            if (kRatios[i] != std::round(kRatios[i]))
                continue;
            QImage whole = blank(kRatios[i]);
            QPainter painter(&whole);
            FormPainter(desktop_.pictures()).paint(painter, form_, kRatios[i]);
            painter.end();
            note(now_[i] == whole, "a whole repaint", kRatios[i]);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            ++frames;
            if (region != QRegion(static_cast<QWidget*>(watched)->rect()))
                ++partialFrames;
            compare(region);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr std::array<qreal, 3> kRatios{1, 1.5, 2};

    QImage blank(qreal ratio) const
    {
        QImage image(QSize(width(), height()) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        return image;
    }
    int width() const { return int(form_.clientWidth / 15); }
    int height() const { return int(form_.clientHeight / 15); }

    void compare(const QRegion& region)
    {
        for (std::size_t i = 0; i < kRatios.size(); ++i) {
            const qreal ratio = kRatios[i];
            if (now_[i].isNull()) {
                now_[i] = blank(ratio);
                oldWay_[i] = blank(ratio);
            }
            if (!region.isEmpty()) {
                QPainter now(&now_[i]);
                now.setClipRegion(region);
                nowPainter_[i].paint(now, form_, ratio, region);
                QPainter old(&oldWay_[i]);
                old.setClipRegion(region);
                oldPainter_[i].paint(old, form_, ratio);
            }
            note(now_[i] == oldWay_[i], "the old way", ratio);
        }
    }
    void note(bool same, const char* what, qreal ratio)
    {
        if (!same && firstDifference.empty())
            firstDifference = "frame " + std::to_string(frames) + " differs from " + what
                + " at ratio " + QString::number(ratio).toStdString();
    }

    platform::QtDesktop& desktop_;
    const platform::Form& form_;
    std::array<FormPainter, kRatios.size()> nowPainter_{FormPainter(desktop_.pictures()),
        FormPainter(desktop_.pictures()), FormPainter(desktop_.pictures())};
    std::array<FormPainter, kRatios.size()> oldPainter_{FormPainter(desktop_.pictures()),
        FormPainter(desktop_.pictures()), FormPainter(desktop_.pictures())};
    std::array<QImage, kRatios.size()> now_;
    std::array<QImage, kRatios.size()> oldWay_;
};

// A life lost opens a box; a player answers it at once.
class BoxAnswerer final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show)
            QTimer::singleShot(0, box, [box] { box->accept(); });
        return QObject::eventFilter(watched, event);
    }
};

// Seconds of real play, the ghosts roaming and the player turning every
// few tenths of a second, eating dots as it goes.
constexpr int kPlayMs = 4000;
constexpr int kTurnMs = 300;
constexpr int kSettleMs = 300;

TEST(Frames, RepaintingOnlyWhatChangedShowsWhatAWholeRepaintShows)
{
    testing::QtAppReady ready;
    platform::QtDesktop desktop;
    Game game(desktop);
    BoxAnswerer answerer;
    QApplication::instance()->installEventFilter(&answerer);
    game.start();
    LevelScreen& level = game.frmLevel1();
    QMainWindow* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("frmLevel1"))
            window = qobject_cast<QMainWindow*>(widget);
    ASSERT_NE(window, nullptr);
    FrameWatcher watcher(desktop, level.form);
    window->centralWidget()->installEventFilter(&watcher);
    desktop.startClock();

    const int keys[] = {platform::kKeyUp, platform::kKeyLeft, platform::kKeyDown,
        platform::kKeyRight};
    int turn = 0;
    QTimer turner;
    QObject::connect(&turner, &QTimer::timeout, [&] {
        desktop.dispatch([&] { level.form.KeyDown(keys[turn++ % 4], 0); });
    });
    turner.start(kTurnMs);
    QEventLoop loop;
    QTimer::singleShot(kPlayMs, &loop, &QEventLoop::quit);
    loop.exec();
    turner.stop();
    // Paused, nothing moves any more; the last changes are painted.
    desktop.dispatch([&] { level.form.KeyDown(platform::kKeyEscape, 0); });
    QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(level.mnuPauseGame().Checked);
    watcher.compareWithWhole();
    QApplication::instance()->removeEventFilter(&answerer);

    EXPECT_EQ(watcher.firstDifference, "");
    // Most frames are the few rectangles that moved; at 64 ticks a second
    // nearly every tick paints one.
    EXPECT_GT(watcher.partialFrames, kPlayMs / 1000 * 64 / 2);
    EXPECT_GT(watcher.frames - watcher.partialFrames, 0);
}

} // namespace
} // namespace zubble
