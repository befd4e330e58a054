// zubble-assets OUTDIR: draws every picture of the game into OUTDIR as PNG.

#include "app_icon.h"
#include "backdrops.h"
#include "font_file.h"
#include "ghost_sprites.h"
#include "palette_image.h"
#include "panel.h"
#include "player_sprites.h"
#include "window_textures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

// Sprites and window icons keep a see-through background in a palette; the
// launcher icons need soft edges, so they keep a full alpha channel;
// everything else is opaque.
enum class Storage { Opaque, Palette, Translucent };

bool save(const QImage& picture, Storage storage, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    QImage stored;
    if (storage == Storage::Opaque) {
        stored = picture.convertToFormat(QImage::Format_RGB888);
    } else if (storage == Storage::Translucent) {
        stored = picture.convertToFormat(QImage::Format_ARGB32);
    } else {
        const auto indexed = toPaletteImage(picture);
        if (!indexed) {
            std::fprintf(stderr, "%s: does not fit a palette with one clear entry\n", qPrintable(name));
            return false;
        }
        stored = *indexed;
    }
    if (!stored.save(path, "PNG")) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
        return false;
    }
    return true;
}

// Every picture of the board comes also drawn afresh at twice its size, named
// by Qt's high-DPI convention (name@2x.png) for screens at device-pixel ratio 2.
bool saveAtBothSizes(const std::function<QImage(int scale)>& draw, Storage storage, const QDir& folder,
    const QString& name)
{
    const bool savedOwnSize = save(draw(1), storage, folder, name + ".png");
    return save(draw(2), storage, folder, name + "@2x.png") && savedOwnSize;
}

} // namespace

int main(int argc, char* argv[])
{
    // Fonts need a GUI application, but no screen is needed to draw into images.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: zubble-assets OUTDIR\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "%s: cannot create folder\n", argv[1]);
        return 1;
    }

    // A missing font stops everything before a file is written: the panel
    // must never come out in whatever face the machine offers instead.
    const std::optional<QString> titleFamily = loadFontFile(
        QString::fromLatin1(kPanelTitleFontFile), QString::fromLatin1(kPanelTitleFontPackage));
    if (!titleFamily)
        return 1;

    bool ok = true;
    ok &= saveAtBothSizes(drawPyramidTexture, Storage::Opaque, folder, "window_level1");
    ok &= saveAtBothSizes(drawCubeTexture, Storage::Opaque, folder, "window_level2");
    ok &= saveAtBothSizes(drawOrangeSwirl, Storage::Opaque, folder, "back2_level1");
    ok &= saveAtBothSizes(drawGreenClouds, Storage::Opaque, folder, "back2_level2");
    const auto drawTitledPanel = [&titleFamily](int scale) { return drawPanel(*titleFamily, scale); };
    ok &= saveAtBothSizes(drawTitledPanel, Storage::Opaque, folder, "panel");
    for (int frame = 0; frame < kPlayerFrameCount; ++frame) {
        const auto draw = [frame](int scale) { return drawPlayerFrame(frame, scale); };
        ok &= saveAtBothSizes(draw, Storage::Palette, folder, QString("zub%1").arg(frame));
    }
    for (int ghost = 0; ghost < kGhostCount; ++ghost) {
        const auto draw = [ghost](int scale) { return drawGhost(ghost, scale); };
        ok &= saveAtBothSizes(draw, Storage::Palette, folder, QString("ghost%1").arg(ghost));
    }
    ok &= save(drawIcon32(), Storage::Palette, folder, "icon32.png");
    ok &= save(drawIcon16(), Storage::Palette, folder, "icon16.png");
    for (const int size : kLauncherIconSizes)
        ok &= save(drawLauncherIcon(size), Storage::Translucent, folder, QString("icon%1.png").arg(size));
    return ok ? 0 : 1;
}
