#pragma once

// The soft second backgrounds shown behind the maze, one per level. Sizes are
// in picture pixels; scale gives the image pixels per picture pixel.

#include <QImage>

QImage drawOrangeSwirl(int scale); // level 1, 440 x 440
QImage drawGreenClouds(int scale); // level 2, 440 x 440, repeats seamlessly
