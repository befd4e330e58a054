#include "tiling_noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {
constexpr double kStretch = 0.75;
} // namespace

TilingNoise::TilingNoise(std::uint32_t seed, int cellsPerUnit)
    : cells_(cellsPerUnit)
{
    const std::size_t corners = std::size_t(cellsPerUnit) * std::size_t(cellsPerUnit);
    cosines_.reserve(corners);
    sines_.reserve(corners);
    // mt19937's raw output is the same everywhere, unlike the std distributions.
    std::mt19937 random(seed);
    for (std::size_t corner = 0; corner < corners; ++corner) {
        const double angle = 2 * std::numbers::pi * double(random()) / double(std::mt19937::max());
        cosines_.push_back(std::cos(angle));
        sines_.push_back(std::sin(angle));
    }
}

inline double TilingNoise::slopeToward(int i, int j, double dx, double dy) const
{
    const std::size_t corner = std::size_t(j) * std::size_t(cells_) + std::size_t(i);
    return cosines_[corner] * dx + sines_[corner] * dy;
}

double TilingNoise::at(double u, double v) const
{
    const double x = u * cells_;
    const double y = v * cells_;
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    // The grid corner at or left of (above) the point, and the next one,
    // wrapped into the tile: one division per axis, not one per corner.
    const auto wrap = [this](int k) {
        k %= cells_;
        return k < 0 ? k + cells_ : k;
    };
    const int i = wrap(int(fx));
    const int j = wrap(int(fy));
    const int nextI = i + 1 == cells_ ? 0 : i + 1;
    const int nextJ = j + 1 == cells_ ? 0 : j + 1;
    const double rx = x - fx;
    const double ry = y - fy;
    // Quintic easing hides the grid that plain linear blending would show.
    auto ease = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const double tx = ease(rx);
    const double ty = ease(ry);
    const double topLeft = slopeToward(i, j, rx, ry);
    const double topRight = slopeToward(nextI, j, rx - 1, ry);
    const double bottomLeft = slopeToward(i, nextJ, rx, ry - 1);
    const double bottomRight = slopeToward(nextI, nextJ, rx - 1, ry - 1);
    const double top = topLeft + (topRight - topLeft) * tx;
    const double bottom = bottomLeft + (bottomRight - bottomLeft) * tx;
    // Gradient noise stays within about +-0.7; stretch it to fill 0..1.
    return std::clamp(0.5 + (top + (bottom - top) * ty) * kStretch, 0.0, 1.0);
}

double TilingNoise::fractal(double u, double v, int octaves) const
{
    double sum = 0;
    double amplitude = 1;
    double total = 0;
    double frequency = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Whole-number frequencies keep every octave wrapping at the tile edge;
        // the shift keeps the octaves from lining up with each other.
        const double shift = 0.37 * octave;
        sum += amplitude * at(u * frequency + shift, v * frequency + shift);
        total += amplitude;
        amplitude *= 0.5;
        frequency *= 2;
    }
    return sum / total;
}
