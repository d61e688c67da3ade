#include "SkinPackageWriter.h"

#include <QDir>
#include <QSaveFile>
#include <stdexcept>

QStringList SkinPackageWriter::imageKeys() {
    QStringList keys{"title1",    "title2",  "title3",  "win_left",
                     "win_right", "botton1", "botton2", "botton3"};
    const auto states = [&keys](const QString& stem, int count) {
        for (int i = 1; i <= count; ++i)
            keys << stem + QString::number(i);
    };
    states("win_close", 3);
    states("win_min", 3);
    states("win_button", 3);
    states("win_buttons", 3);
    states("win_cape", 4);
    keys << "win_left_line"
         << "win_on_line"
         << "win_text_left"
         << "win_text_mid";
    states("win_text_right", 4);
    keys << "small_win_left";
    states("small_win_mnu", 3);
    keys << "small_win_text_left"
         << "small_win_text_mid";
    states("small_win_text_right", 3);
    keys << "small_win_min";
    states("small_win_browse", 2);
    states("small_win_comr", 3);
    states("small_win_coml", 3);
    keys << "small_win_right";
    states("small_win_close", 3);
    states("small_win_min", 3);
    keys << "botton4";
    return keys;
}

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
    for (const QString& key : imageKeys())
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
    for (const QString& key : imageKeys()) {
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
