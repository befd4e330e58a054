#pragma once

// The window and launcher icon: a yellow face with a black outline, two
// upright oval eyes and a short straight mouth. The two window sizes are
// drawn pixel by pixel so they stay sharp in a 16-colour palette; the
// launcher sizes are drawn smooth, with soft edges on a clear background.

#include <QImage>

#include <array>

QImage drawIcon32();
QImage drawIcon16();

// Every size a desktop's icon theme, dock or software centre asks for
// besides the two window sizes.
inline constexpr std::array kLauncherIconSizes{22, 24, 48, 64, 128, 256};

QImage drawLauncherIcon(int size);
