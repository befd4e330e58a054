#include "pixel_shader.h"

#include <algorithm>
#include <thread>
#include <vector>

QImage shadePixels(QSize size, int scale, int samplesPerAxis, const ColourAt& colourAt)
{
    QImage image(size * scale, QImage::Format_RGB888);
    const double step = 1.0 / samplesPerAxis;
    const double weight = 1.0 / (samplesPerAxis * samplesPerAxis);
    // Taken once, before the workers start: every row is then written
    // through its own pointer, never through QImage's shared bookkeeping.
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const auto shadeRow = [&](int y) {
        uchar* pixel = bits + y * bytesPerLine;
        for (int x = 0; x < image.width(); ++x) {
            RgbF sum;
            for (int sy = 0; sy < samplesPerAxis; ++sy) {
                for (int sx = 0; sx < samplesPerAxis; ++sx) {
                    const RgbF c = colourAt((x + (sx + 0.5) * step) / scale, (y + (sy + 0.5) * step) / scale);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            }
            const QRgb rgb = toQRgb(scaled(sum, weight));
            *pixel++ = uchar(qRed(rgb));
            *pixel++ = uchar(qGreen(rgb));
            *pixel++ = uchar(qBlue(rgb));
        }
    };
    // Every pixel depends on its own position alone, so the rows are shared
    // out among the processors; the picture comes out the same either way.
    const int workers = int(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    {
        std::vector<std::jthread> threads;
        for (int first = 0; first < workers; ++first)
            threads.emplace_back([&, first] {
                for (int y = first; y < image.height(); y += workers)
                    shadeRow(y);
            });
    } // every row is done when the threads are joined here
    return image;
}
