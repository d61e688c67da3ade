/*
 * Answers lookups from the slot array. control scans every slot for a picture key whose store name
 * and index both match. twips scales a picture's pixel size by twipsPerPixel, and sizes does this
 * for every slot, colour slots included.
 */
#include "Skin.h"

const QPixmap& SkinImages::control(QStringView name, int index) const {
    // A static null pixmap lets a miss still return a reference.
    static const QPixmap none;
    for (int slot = 0; slot < SkinKeys::count; ++slot) {
        const SkinKey key = SkinKeys::at(slot);
        if (SkinKeys::isPicture(key) && SkinKeys::storeControl(key) == name &&
            SkinKeys::storeIndex(key) == index)
            return pictures_[slot];
    }
    return none;
}

QSize SkinImages::twips(SkinKey key) const {
    return (*this)[key].size() * twipsPerPixel;
}

SkinSizes SkinImages::sizes() const {
    SkinSizes result;
    for (int slot = 0; slot < SkinKeys::count; ++slot)
        result[slot] = twips(SkinKeys::at(slot));
    return result;
}
