#pragma once

#include "Layout.h"
#include "SkinKey.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

// The image store: one picture per picture key of the current skin, reachable by key or by
// the documented store control name and index (ImgPic(1), Image9(2), ImgTxtR(3) ...).
class SkinImages {
public:
    void set(SkinKey key, const QPixmap& picture) { pictures_[SkinKeys::slot(key)] = picture; }
    const QPixmap& operator[](SkinKey key) const { return pictures_[SkinKeys::slot(key)]; }
    // Null picture for a name and index that no key fills.
    const QPixmap& control(QStringView name, int index = 0) const;

    QSize twips(SkinKey key) const;
    SkinSizes sizes() const;

private:
    std::array<QPixmap, SkinKeys::count> pictures_;
};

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
