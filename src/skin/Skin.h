#pragma once

#include "SkinImages.h"

#include <QColor>
#include <QString>
#include <QStringList>

// The current skin as loaded from its folder: the raw skin.ini values, the pictures and the
// three colours. Replaced as a whole whenever a skin is applied.
struct Skin {
    QString name;
    // Program folder + "/Skin/" + name + "/"; always ends with "/".
    QString folder;
    QString iniPath;
    // The 61 value texts in slot order (SkinKeys).
    QStringList values;
    // [SkinInfo] SkinIndex: the number of the news page shown with this skin.
    QString newsIndex;
    SkinImages images;
    QColor forecolor; // win_forecolor: frame headings
    QColor comcolor;  // win_comcolor: command captions, text boxes, URL list
    QColor backcolor; // win_backcolor: window background, highlighted drop-down row

    QString value(SkinKey key) const { return values.value(SkinKeys::slot(key)); }
};
