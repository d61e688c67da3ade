#pragma once

#include "Layout.h"

#include <QSize>

// The quick-save dialog's three layouts from the skin's picture sizes, every rule in the order
// the dialog is dressed. Captions and the category box keep their own sizes, so the layouts
// take them as measured.
namespace DialogLayout {

constexpr int addWidth = 4800;
constexpr int addHeight = 4800;
constexpr int editWidth = 4200;
constexpr int editHeight = 2200;
// From the top corners' top to the bottom corners' top of each group border.
constexpr int groupCornerDrop = 1090;

// Sizes in twips of the controls that are not pictures.
struct Measures {
    QSize heading;        // Label1
    QSize addressCaption; // Label2
    QSize nameCaption;    // Label3
    QSize categoryBox;    // Combo1
};

// A dialog's size and its placements.
struct Sized {
    int width;
    int height;
    Layout layout;
};

// Two groups of harvested titles and addresses, the address and name rows, the category box.
Sized adding(const SkinSizes& pictures, const Measures& measures);
// The address and name rows only.
Sized editing(const SkinSizes& pictures, const Measures& measures);
// Nothing but the about picture, the dialog as large as the picture.
Sized about(QSize pictureTwips);

} // namespace DialogLayout
