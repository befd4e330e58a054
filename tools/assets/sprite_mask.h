#pragma once

// Which pixels of a sprite belong to its body. Each pixel is either in or out,
// tested once at its centre, so sprite edges stay crisp: no half-transparent
// pixels, and the picture fits a palette exactly.

#include <QSize>

#include <functional>
#include <vector>

// x and y are in the sprite's own pixels whatever the scale.
using ShapeTest = std::function<bool(double x, double y)>;

class SpriteMask final {
public:
    // A mask of size x scale image pixels, each asking `inside` about its centre.
    SpriteMask(QSize size, const ShapeTest& inside, int scale = 1);

    // Where image pixel (x, y) has its centre, in the sprite's own pixels.
    double spriteX(int x) const { return (x + 0.5) / scale_; }
    double spriteY(int y) const { return (y + 0.5) / scale_; }

    bool contains(int x, int y) const;

    // A body pixel with the outside within one sprite pixel straight left,
    // right, up or down: where the outline goes, equally thick at every scale.
    bool isEdge(int x, int y) const;

private:
    QSize imageSize_;
    int scale_;
    std::vector<bool> bits_;
};
