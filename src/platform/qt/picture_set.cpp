#include "platform/qt/picture_set.h"

#include <QDebug>
#include <QImage>

namespace zubble::platform {
namespace {

// The one place that reads a picture file.
QPixmap load(PictureName name)
{
    const QImage image(QString::fromUtf8(name.data(), qsizetype(name.size())));
    if (image.isNull()) {
        qWarning("No picture %.*s among the resources", int(name.size()), name.data());
        return {};
    }
    return QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace

const QPixmap& PictureSet::pixmap(PictureName name)
{
    if (name.empty())
        return none_;
    auto found = loaded_.find(name);
    if (found == loaded_.end())
        found = loaded_.emplace(std::string(name), load(name)).first;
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
