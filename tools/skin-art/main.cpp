// skin_art: draws the shipped skins and the about picture.
//   skin_art <assets folder>                      writes Skin/海蓝, Skin/琥珀 and About.png
//   skin_art --preview <assets folder> <folder>   composes window previews of those skins

#include "AboutArt.h"
#include "LayoutPreview.h"
#include "MainWindowArt.h"
#include "SkinPackageWriter.h"
#include "SkinPalette.h"
#include "SmallWindowArt.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <stdexcept>

namespace {

// Both modes walk these palettes, and writePreviews reads each package back from the same
// Skin/<name> folder that writeAssets writes, so the previews need the assets written first.
const SkinPalette Skins[] = {SkinPalette::seaBlue(), SkinPalette::amber()};

void writeAssets(const QString& assets) {
    for (const SkinPalette& palette : Skins) {
        QMap<QString, QImage> pictures = MainWindowArt(palette).pictures();
        // The small window's pictures are merged into the main window's map. Where a key is in
        // both, the small window's picture replaces the other.
        pictures.insert(SmallWindowArt(palette).pictures());
        SkinPackageWriter::write(assets + "/Skin/" + palette.name, palette, pictures);
    }
    // QImage::save reports failure by returning false. The exception is caught in main, which then
    // exits with 1.
    if (!AboutArt::draw().save(assets + "/About.png", "PNG"))
        throw std::runtime_error("cannot write About.png");
}

void save(const QImage& image, const QString& path, int zoom) {
    // FastTransformation scales by nearest neighbour, so every skin pixel becomes a crisp zoom ×
    // zoom block; at zoom 2 a 50 px strip comes out 100 px tall.
    const QImage shown = zoom == 1 ? image
                                   : image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio,
                                                  Qt::FastTransformation);
    if (!shown.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writePreviews(const QString& assets, const QString& folder) {
    // The result of mkpath is not checked. A folder that cannot be made shows up when the first
    // save throws.
    QDir().mkpath(folder);
    for (const SkinPalette& palette : Skins) {
        const LayoutPreview preview(assets + "/Skin/" + palette.name);
        // For example, skinIndex 0 gives names like "<folder>/0-dialog-add.png".
        const QString stem = folder + '/' + QString::number(palette.skinIndex) + '-';
        save(preview.addDialog(), stem + "dialog-add.png", 2);
        save(preview.editDialog(), stem + "dialog-edit.png", 2);
        save(preview.smallWindow(false), stem + "small.png", 2);
        save(preview.smallWindow(true), stem + "small-search.png", 2);
        save(preview.stateSheet(4), stem + "states.png", 1);
    }
    // This reads About.png back from the assets folder. If it is missing, the QImage is null and
    // save throws.
    save(QImage(assets + "/About.png"), folder + "/about.png", 2);
}

} // namespace

int main(int argc, char** argv) {
    // Without a display the tool falls back to the offscreen platform, but a platform already set
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // mid(1) drops the program name.
    const QStringList args = app.arguments().mid(1);
    try {
        // A single argument that starts with "--" is refused, so a mistyped option is never taken
        // as the assets folder.
        if (args.size() == 1 && !args[0].startsWith("--")) {
            writeAssets(args[0]);
        } else if (args.size() == 3 && args[0] == "--preview") {
            writePreviews(args[1], args[2]);
        } else {
            std::fprintf(stderr, "usage: skin_art <assets folder>\n"
                                 "       skin_art --preview <assets folder> <output folder>\n");
            // The exit codes are 2 for bad usage, 1 for a failed write and 0 for success.
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "skin_art: %s\n", error.what());
        return 1;
    }
    return 0;
}
