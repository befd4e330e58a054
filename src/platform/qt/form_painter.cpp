#include "platform/qt/form_painter.h"

#include "platform/control.h"
#include "platform/form.h"
#include "platform/qt/fingerprint.h"
#include "platform/qt/picture_set.h"
#include "platform/qt/twips.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <cmath>
#include <cstring>

namespace zubble::platform {
namespace {

// An object's box in whole logical pixels: walls and dots sit on the twip
// grid, so each covers exactly its rectangle.
QRect pixelBox(const Control& c)
{
    return {toWholePixels(c.Left), toWholePixels(c.Top), toWholePixels(c.Width),
        toWholePixels(c.Height)};
}

QRectF exactBox(const Control& c)
{
    return {toPixels(c.Left), toPixels(c.Top), toPixels(c.Width), toPixels(c.Height)};
}

// The whole pixels a box touches, as QRectF::toAlignedRect gives them,
// worked out in place: every object is measured at every paint.
QRect touchedPixels(double left, double top, double width, double height)
{
    const auto x0 = int(std::floor(left));
    const auto y0 = int(std::floor(top));
    return {x0, y0, int(std::ceil(left + width)) - x0, int(std::ceil(top + height)) - y0};
}

bool overlaps(const QRect& a, const QRect& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom()
        && b.top() <= a.bottom();
}

// Outline and fill as two filled boxes: one logical pixel of outline at every
// device-pixel ratio, and nothing outside the object's rectangle.
void paintRectangle(QPainter& painter, const Shape& shape)
{
    const QRect box = pixelBox(shape);
    painter.fillRect(box, FormPainter::colour(shape.BorderColor));
    painter.fillRect(box.adjusted(1, 1, -1, -1), FormPainter::colour(shape.FillColor));
}

void drawCircle(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& border)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(border);
    painter.drawEllipse(box);
    painter.setBrush(fill);
    painter.drawEllipse(box.adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace

QColor FormPainter::colour(Colour c)
{
    const QPalette palette = QGuiApplication::palette();
    switch (c.system) {
    case SystemColour::WindowFrame: return Qt::black;
    case SystemColour::WindowBackground: return palette.color(QPalette::Base);
    case SystemColour::WindowText: return palette.color(QPalette::WindowText);
    case SystemColour::ButtonFace: return palette.color(QPalette::Window);
    case SystemColour::None: break;
    }
    return {c.red, c.green, c.blue};
}

QFont FormPainter::font(const FontSpec& wanted)
{
    QFont font;
    font.setFamilies({QString::fromLatin1(wanted.face), QString::fromLatin1(wanted.substitute)});
    // Points at 96 dots per inch, so the panel looks the same on any screen.
    font.setPixelSize(int(std::lround(wanted.points * 96.0 / 72.0)));
    font.setBold(wanted.bold);
    return font;
}

// A label's font is made once and kept, and holds the face Qt found for
// it. Made anew at each paint, a label repainted after a while (the window
// shown again after a box) had its face found again through fontconfig:
// 13 million instructions in one paint, as much as 90 ticks of play.
const QFont& FormPainter::labelFont(const FontSpec& wanted)
{
    for (const LabelFont& known : fonts_)
        if (known.wanted.points == wanted.points && known.wanted.bold == wanted.bold
            && std::strcmp(known.wanted.face, wanted.face) == 0
            && std::strcmp(known.wanted.substitute, wanted.substitute) == 0)
            return known.font;
    fonts_.push_back({wanted, font(wanted)});
    return fonts_.back().font;
}

std::uint64_t FormPainter::sceneryKey(const Form& form)
{
    Fingerprint print;
    print.add(form.Picture);
    print.add(form.BackColor);
    for (const Control* control : form.frontToBack) {
        if (!control->scenery)
            continue;
        print.add(control->Visible);
        print.add(control->Left);
        print.add(control->Top);
        print.add(control->Width);
        print.add(control->Height);
    }
    return print.value();
}

// The scenery is drawn again only when any of it changed.
const QPixmap& FormPainter::backdrop(const Form& form, qreal ratio)
{
    const QSize size(toWholePixels(form.clientWidth), toWholePixels(form.clientHeight));
    const std::uint64_t key = sceneryKey(form);
    if (backdrop_.isNull() || key != backdropKey_ || backdrop_.devicePixelRatio() != ratio) {
        backdrop_ = QPixmap(size * ratio);
        backdrop_.setDevicePixelRatio(ratio);
        QPainter cache(&backdrop_);
        cache.setRenderHint(QPainter::Antialiasing, false);
        cache.fillRect(QRect(QPoint(0, 0), size), colour(form.BackColor));
        const QPixmap& picture = pictures_.pixmap(form.Picture, ratio);
        if (!picture.isNull())
            cache.drawPixmap(0, 0, picture);
        for (auto it = form.frontToBack.rbegin(); it != form.frontToBack.rend(); ++it)
            if ((*it)->scenery && (*it)->Visible)
                paintControl(cache, **it, ratio);
        backdropKey_ = key;
    }
    return backdrop_;
}

// Where an object may leave pixels: its box, and a picture drawn at its own
// size from the box's corner.
QRect FormPainter::reach(const Control& control, qreal ratio)
{
    const double left = toPixels(control.Left);
    const double top = toPixels(control.Top);
    double width = toPixels(control.Width);
    double height = toPixels(control.Height);
    if (control.kind() == ControlKind::Image && !static_cast<const Image&>(control).Stretch) {
        const QPixmap& pixmap = pictures_.pixmap(static_cast<const Image&>(control).Picture, ratio);
        const QSizeF size = pixmap.deviceIndependentSize();
        width = std::max(width, size.width());
        height = std::max(height, size.height());
    }
    return touchedPixels(left, top, width, height);
}

// The backdrop picture is drawn where it lies, each device pixel onto its
// own, at any device-pixel ratio.
void FormPainter::paint(QPainter& painter, const Form& form, qreal ratio, const QRegion& dirty)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPixmap& scenery = backdrop(form, ratio);
    if (dirty.isEmpty()) {
        painter.drawPixmap(0, 0, scenery);
        for (auto it = form.frontToBack.rbegin(); it != form.frontToBack.rend(); ++it)
            if (!(*it)->scenery && (*it)->Visible)
                paintControl(painter, **it, ratio);
        return;
    }
    // The objects that reach into any changed rectangle, back to front. Most
    // lie far from them: the region's bounds, in twips and a pixel wider on
    // each side, turn those away before their pixels are worked out. A
    // picture drawn at its own size may reach beyond its box, and is always
    // measured.
    const QRect bounds = dirty.boundingRect();
    const double boundsLeft = (bounds.left() - 1) * kTwipsPerPixel;
    const double boundsTop = (bounds.top() - 1) * kTwipsPerPixel;
    const double boundsRight = (bounds.right() + 2) * kTwipsPerPixel;
    const double boundsBottom = (bounds.bottom() + 2) * kTwipsPerPixel;
    nearby_.clear();
    for (auto it = form.frontToBack.rbegin(); it != form.frontToBack.rend(); ++it) {
        const Control& control = **it;
        if (control.scenery || !control.Visible)
            continue;
        const bool naturalSize =
            control.kind() == ControlKind::Image && !static_cast<const Image&>(control).Stretch;
        if (!naturalSize
            && (control.Left > boundsRight || control.Left + control.Width < boundsLeft
                || control.Top > boundsBottom || control.Top + control.Height < boundsTop))
            continue;
        const QRect box = reach(control, ratio);
        for (const QRect& rect : dirty) {
            if (overlaps(rect, box)) {
                nearby_.push_back({&control, box});
                break;
            }
        }
    }
    if (ratio != std::round(ratio)) {
        // At a ratio such as 1.5 an edge between two rectangles falls inside
        // a device pixel, which a rectangle's clip and the region's share
        // out differently: there the objects are drawn through the region.
        for (const QRect& rect : dirty) {
            painter.save();
            painter.setClipRect(rect, Qt::IntersectClip);
            painter.drawPixmap(0, 0, scenery);
            painter.restore();
        }
        for (const Nearby& object : nearby_)
            paintControl(painter, *object.control, ratio);
        return;
    }
    // Painted one rectangle at a time, each whole from the back to the front
    // under a clip of that rectangle alone. So clipped, every picture is a
    // plain copy or blend of its rows; through the region's many bands Qt
    // fills span by span, and shares a tall fill out among its worker
    // threads, which would then wake every frame. The region's rectangles do
    // not overlap: each pixel is painted once, as through the region. Each
    // rectangle's clip replaces the one before (the paint event's own clip
    // stays), which spares a saved painter state a rectangle.
    for (const QRect& rect : dirty) {
        painter.setClipRect(rect, Qt::ReplaceClip);
        painter.drawPixmap(0, 0, scenery);
        for (const Nearby& object : nearby_)
            if (overlaps(rect, object.box))
                paintControl(painter, *object.control, ratio);
    }
    painter.setClipping(false);
}

// Dots are many and alike: each size is drawn once and then stamped.
void FormPainter::paintCircle(QPainter& painter, const Shape& shape, qreal ratio)
{
    const QRect box = pixelBox(shape);
    const QColor fill = colour(shape.FillColor);
    const QColor border = colour(shape.BorderColor);
    if (box.width() != box.height()) {
        drawCircle(painter, QRectF(box), fill, border);
        return;
    }
    for (const Stamp& stamp : stamps_) {
        if (stamp.size == box.width() && stamp.fill == fill.rgba()
            && stamp.border == border.rgba() && stamp.ratio == ratio) {
            painter.drawPixmap(box.topLeft(), stamp.pixmap);
            return;
        }
    }
    QPixmap pixmap(QSize(box.width(), box.height()) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter stampPainter(&pixmap);
    drawCircle(stampPainter, QRectF(0, 0, box.width(), box.height()), fill, border);
    stampPainter.end();
    stamps_.push_back({box.width(), fill.rgba(), border.rgba(), ratio, pixmap});
    painter.drawPixmap(box.topLeft(), pixmap);
}

void FormPainter::paintControl(QPainter& painter, const Control& control, qreal ratio)
{
    switch (control.kind()) {
    case ControlKind::Shape: {
        const auto& shape = static_cast<const Shape&>(control);
        if (shape.Kind == ShapeKind::Rectangle)
            paintRectangle(painter, shape);
        else
            paintCircle(painter, shape, ratio);
        break;
    }
    case ControlKind::Image: {
        const auto& image = static_cast<const Image&>(control);
        const QPixmap& pixmap = pictures_.pixmap(image.Picture, ratio);
        if (pixmap.isNull())
            break;
        if (image.Stretch) {
            painter.drawPixmap(exactBox(image), pixmap, QRectF(pixmap.rect()));
        } else {
            painter.drawPixmap(exactBox(image).topLeft(), pixmap);
        }
        break;
    }
    case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(control);
        painter.setFont(labelFont(label.Font));
        painter.setPen(colour(label.ForeColor));
        painter.drawText(exactBox(label), Qt::AlignHCenter | Qt::AlignTop,
            QString::fromStdString(label.Caption));
        break;
    }
    }
}

} // namespace zubble::platform
