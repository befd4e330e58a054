#pragma once

#include "platform/control.h"
#include "platform/qt/form_painter.h"

#include <QWidget>

#include <QRect>

#include <string>
#include <vector>

class QButtonGroup;

namespace zubble::platform {

class Form;
class Control;
class QtDesktop;

// The client area of a form: paints its objects and holds its option buttons.
class FormCanvas final : public QWidget {
public:
    FormCanvas(QtDesktop& desktop, Form& form, QWidget* parent);

    // Repaints when anything it shows has changed since the last paint.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What one object showed when it was last looked at: its place as the
    // game keeps it and what it shows, so that the look at every object
    // after each handler costs a few comparisons.
    struct Shown {
        float left = 0, top = 0, width = 0, height = 0;
        bool visible = false;
        PictureName picture;
        std::string caption;
    };
    static Shown shownNow(const Control& control);
    static bool stillShows(const Control& control, const Shown& shown);
    static QRect pixelBox(const Shown& shown);
    void snapshot();
    void buildOptionButtons();
    void syncOptionButtons();

    QtDesktop& desktop_;
    Form& form_;
    FormPainter painter_;
    QButtonGroup* buttons_ = nullptr;
    // The game's choice the buttons were last made to show; a click makes
    // it unknown, since Qt checks the clicked button before the game decides.
    static constexpr int kUnknownChoice = -2;
    int shownChoice_ = kUnknownChoice;
    std::vector<Shown> shown_; // by drawing order
    PictureName shownPicture_;
    bool wholeAsked_ = false; // the next paint shows everything anew
    bool painted_ = false;
};

} // namespace zubble::platform
