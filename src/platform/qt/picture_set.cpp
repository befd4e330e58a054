#include "platform/qt/picture_set.h"

#include <QDebug>
#include <QImage>

namespace zubble::platform {
namespace {

// From this device-pixel ratio on, a picture drawn at twice its size shows
// finer than the picture itself, pixel-doubled.
constexpr qreal kDoubleSizeFromRatio = 1.5;

// Qt's naming of a picture drawn at twice the size: "x@2x.png" beside "x.png".
std::string doubleSizeName(PictureName name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == PictureName::npos)
        return std::string(name) + "@2x";
    return std::string(name.substr(0, dot)) + "@2x" + std::string(name.substr(dot));
}

// The one place that reads a picture file. A picture at twice the size is
// optional; a named picture is not.
QPixmap load(PictureName name, qreal ratio)
{
    QImage image(QString::fromUtf8(name.data(), qsizetype(name.size())));
    if (image.isNull()) {
        if (ratio == 1)
            qWarning("No picture %.*s among the resources", int(name.size()), name.data());
        return {};
    }
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace

// Painting asks for pictures all the time: each is looked up by the name the
// game gave, at both sizes, and read from its file only the first time.
const QPixmap& PictureSet::pixmap(PictureName name, qreal deviceRatio)
{
    if (name.empty())
        return none_;
    if (deviceRatio >= kDoubleSizeFromRatio) {
        auto fine = doubleSize_.find(name);
        if (fine == doubleSize_.end())
            fine = doubleSize_.emplace(std::string(name), load(doubleSizeName(name), 2)).first;
        if (!fine->second.isNull())
            return fine->second;
    }
    auto found = loaded_.find(name);
    if (found == loaded_.end())
        found = loaded_.emplace(std::string(name), load(name, 1)).first;
    return found->second;
}

QIcon PictureSet::icon(const std::vector<PictureName>& sizes)
{
    QIcon icon;
    for (PictureName name : sizes)
        if (const QPixmap& size = pixmap(name); !size.isNull())
            icon.addPixmap(size);
    return icon;
}

} // namespace zubble::platform
