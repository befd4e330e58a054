#pragma once

// Fills an opaque 24-bit picture by asking a colour function about many
// points inside every pixel, so that texture edges come out smooth.

#include "colour_math.h"

#include <QImage>

#include <functional>

// x and y are in the picture's own pixels whatever the scale, so one colour
// function draws the picture at its own size and, finer, at twice it.
using ColourAt = std::function<RgbF(double x, double y)>;

// The result is size x scale image pixels wide and high; samplesPerAxis
// counts samples per image pixel.
QImage shadePixels(QSize size, int scale, int samplesPerAxis, const ColourAt& colourAt);
