#pragma once

#include "SkinPalette.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>

// Writes one skin folder: every picture as <key>.png and the skin.ini that names them.
class SkinPackageWriter {
public:
    // skin.ini bytes: ASCII, CR LF, each section a header followed only by key lines.
    static QByteArray skinIni(const SkinPalette& palette);

    // Throws std::runtime_error when a picture is missing or a file cannot be written.
    static void write(const QString& folder, const SkinPalette& palette,
                      const QMap<QString, QImage>& pictures);

private:
    static QByteArray colourValue(const QColor& colour, bool hex);
};
