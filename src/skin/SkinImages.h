#pragma once

#include "Layout.h"
#include "SkinKey.h"

#include <QPixmap>
#include <QSize>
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
