#pragma once

// The side panel beside the maze: marble with three raised frames titled
// SCORE, LIVES and LEVEL. The game writes the numbers inside the frames.

#include <QImage>
#include <QString>

// The titles' face, DejaVu Sans Bold, and the Debian package that brings it.
inline constexpr const char* kPanelTitleFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kPanelTitleFontPackage = "fonts-dejavu-core";

// 138 x 435 picture pixels, drawn at scale image pixels per picture pixel,
// with the titles set in titleFamily (loaded from kPanelTitleFontFile).
QImage drawPanel(const QString& titleFamily, int scale);
