#include "platform/qt/form_canvas.h"

#include "platform/form.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/twips.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>

namespace zubble::platform {
namespace {

// Option buttons stand in small windows: a small font keeps their captions whole.
constexpr int kOptionFontPixels = 11;

} // namespace

FormCanvas::FormCanvas(QtDesktop& desktop, Form& form, QWidget* parent)
    : QWidget(parent), desktop_(desktop), form_(form), painter_(desktop.pictures())
{
    setFixedSize(toWholePixels(form.clientWidth), toWholePixels(form.clientHeight));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    if (form.options)
        buildOptionButtons();
}

void FormCanvas::buildOptionButtons()
{
    buttons_ = new QButtonGroup(this);
    buttons_->setExclusive(true);
    QFont font = this->font();
    font.setPixelSize(kOptionFontPixels);
    QWidget* previous = nullptr;
    const auto& options = form_.options->buttons;
    for (int i = 0; i < int(options.size()); ++i) {
        const OptionButton& option = options[i];
        auto* radio = new QRadioButton(QString::fromStdString(option.caption), this);
        radio->setFont(font);
        radio->setFocusPolicy(Qt::NoFocus); // the level screen keeps the keys
        radio->setGeometry(toWholePixels(option.Left), toWholePixels(option.Top),
            width() - toWholePixels(option.Left), toWholePixels(option.Height));
        radio->setObjectName(QString::fromStdString(option.name));
        buttons_->addButton(radio, i);
    }
    // Keyboard order follows the buttons' tab indexes, not their places.
    for (int tab = 1; tab <= int(options.size()); ++tab)
        for (int i = 0; i < int(options.size()); ++i)
            if (options[i].tabIndex == tab) {
                QWidget* radio = buttons_->button(i);
                if (previous)
                    setTabOrder(previous, radio);
                previous = radio;
            }
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int id) {
        shownChoice_ = kUnknownChoice;
        desktop_.dispatch([this, id] { form_.options->select(id); });
    });
    syncOptionButtons();
}

void FormCanvas::syncOptionButtons()
{
    // Looked at after every handler: the buttons are asked only when the
    // game's choice may differ from what they show.
    const int selected = form_.options->selected();
    if (selected == shownChoice_)
        return;
    shownChoice_ = selected;
    if (buttons_->checkedId() == selected)
        return;
    if (selected < 0) {
        buttons_->setExclusive(false);
        if (QAbstractButton* checked = buttons_->checkedButton())
            checked->setChecked(false);
        buttons_->setExclusive(true);
    } else {
        buttons_->button(selected)->setChecked(true);
    }
}

FormCanvas::Shown FormCanvas::shownNow(const Control& control)
{
    Shown shown{control.Left, control.Top, control.Width, control.Height, control.Visible, {}, {}};
    if (control.kind() == ControlKind::Image)
        shown.picture = static_cast<const Image&>(control).Picture;
    else if (control.kind() == ControlKind::Label)
        shown.caption = static_cast<const Label&>(control).Caption;
    return shown;
}

// Compared in place, without copying: most objects stand still.
bool FormCanvas::stillShows(const Control& control, const Shown& shown)
{
    if (control.Left != shown.left || control.Top != shown.top || control.Width != shown.width
        || control.Height != shown.height || control.Visible != shown.visible)
        return false;
    switch (control.kind()) {
    case ControlKind::Image: return static_cast<const Image&>(control).Picture == shown.picture;
    case ControlKind::Label: return static_cast<const Label&>(control).Caption == shown.caption;
    case ControlKind::Shape: break;
    }
    return true;
}

// One pixel more on each side covers the smoothed edges of round things.
QRect FormCanvas::pixelBox(const Shown& shown)
{
    return QRectF(toPixels(shown.left), toPixels(shown.top), toPixels(shown.width),
        toPixels(shown.height))
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

void FormCanvas::snapshot()
{
    shown_.clear();
    for (const Control* control : form_.frontToBack)
        shown_.push_back(shownNow(*control));
    shownPicture_ = form_.Picture;
}

// What changed since the last look is repainted; what was asked before and
// not yet painted stays asked, so each look compares with the one before.
void FormCanvas::refresh()
{
    if (buttons_)
        syncOptionButtons();
    if (!isVisible())
        return;
    if (!painted_ || shown_.size() != form_.frontToBack.size() || shownPicture_ != form_.Picture) {
        wholeAsked_ = true;
        update();
        return;
    }
    QRegion changed;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const Control& control = *form_.frontToBack[i];
        Shown& before = shown_[i];
        if (stillShows(control, before))
            continue;
        Shown now = shownNow(control);
        // A moving object is one rectangle, its old place and its new.
        QRect box;
        if (before.visible)
            box = pixelBox(before);
        if (now.visible)
            box = box.united(pixelBox(now));
        changed += box;
        before = std::move(now);
    }
    // Painted at once rather than asked for later: a later paint is a posted
    // event, which costs the event loop another round and the thread a
    // wake-up signal each tick.
    if (!changed.isEmpty())
        repaint(changed);
}

void FormCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter_.paint(painter, form_, devicePixelRatioF(), event->region());
    if (wholeAsked_ || !painted_) {
        snapshot();
        wholeAsked_ = false;
        painted_ = true;
    }
}

} // namespace zubble::platform
