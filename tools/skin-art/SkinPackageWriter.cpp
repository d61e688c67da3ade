#include "SkinPackageWriter.h"

#include "skin/SkinKey.h"

#include <QDir>
#include <QSaveFile>
#include <stdexcept>

// Colours are stored as 0x00BBGGRR, red in the low byte.
QByteArray SkinPackageWriter::colourValue(const QColor& colour, bool hex) {
    const quint32 value =
        quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
    return hex ? "&H" + QByteArray::number(value, 16).toUpper() : QByteArray::number(value);
}

QByteArray SkinPackageWriter::skinIni(const SkinPalette& palette) {
    QByteArray text;
    const auto line = [&text](const QByteArray& content) { text += content + "\r\n"; };
    line("[main]");
    line("Edition=3.1");
    line("[folder]");
    for (const QString& key : SkinKeys::pictureNames())
        line(key.toLatin1() + '=' + key.toLatin1() + ".png");
    line("[color]");
    line("win_forecolor=" + colourValue(palette.fore, palette.hexColours));
    line("win_comcolor=" + colourValue(palette.com, palette.hexColours));
    line("win_backcolor=" + colourValue(palette.back, palette.hexColours));
    line("[SkinInfo]");
    line("SkinIndex=" + QByteArray::number(palette.skinIndex));
    return text;
}

void SkinPackageWriter::write(const QString& folder, const SkinPalette& palette,
                              const QMap<QString, QImage>& pictures) {
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());
    for (const QString& key : SkinKeys::pictureNames()) {
        const QString path = folder + '/' + key + ".png";
        if (!pictures.contains(key))
            throw std::runtime_error("no picture drawn for " + key.toStdString());
        if (!pictures[key].save(path, "PNG"))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
    QSaveFile ini(folder + "/skin.ini");
    if (!ini.open(QIODevice::WriteOnly) || ini.write(skinIni(palette)) < 0 || !ini.commit())
        throw std::runtime_error("cannot write " + ini.fileName().toStdString());
}
