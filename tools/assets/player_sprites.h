#pragma once

// Zub, the player: a yellow ball that chomps. Frame 0 has the mouth wide
// open, frame 4 has it shut; every frame faces right.

#include <QImage>

inline constexpr int kPlayerFrameCount = 5;

// 35 x 35 sprite pixels, transparent outside the ball, drawn at scale image
// pixels per sprite pixel.
QImage drawPlayerFrame(int frame, int scale);
