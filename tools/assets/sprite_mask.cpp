/*
 * Samples the shape test once per image pixel into a row-major table, then answers every query
 * from it; contains reports anything off the image as outside, so isEdge marks body pixels on the
 * image's border as edge.
 */
#include "sprite_mask.h"

SpriteMask::SpriteMask(QSize size, const ShapeTest& inside, int scale)
    : imageSize_(size * scale),
      scale_(scale),
      bits_(std::size_t(imageSize_.width()) * std::size_t(imageSize_.height()))
{
    for (int y = 0; y < imageSize_.height(); ++y)
        for (int x = 0; x < imageSize_.width(); ++x)
            bits_[std::size_t(y) * std::size_t(imageSize_.width()) + std::size_t(x)] = inside(spriteX(x), spriteY(y));
}

bool SpriteMask::contains(int x, int y) const
{
    if (x < 0 || y < 0 || x >= imageSize_.width() || y >= imageSize_.height())
        return false;
    return bits_[std::size_t(y) * std::size_t(imageSize_.width()) + std::size_t(x)];
}

bool SpriteMask::isEdge(int x, int y) const
{
    if (!contains(x, y))
        return false;
    // At scale 2, reach checks one and then two image pixels away, which together make one sprite
    // pixel.
    for (int reach = 1; reach <= scale_; ++reach) {
        if (!contains(x - reach, y) || !contains(x + reach, y) || !contains(x, y - reach) || !contains(x, y + reach))
            return true;
    }
    return false;
}
