#pragma once

#include "Layout.h"

// The small window's layout from the skin's picture sizes and the window's height, every rule
// in the order the strip is dressed. In search mode the search panel follows the search
// switch and the right end follows the search panel.
namespace SmallLayout {

// The panels' widths as designed: category, address and search panel.
constexpr int categoryPanelWidth = 1335;
constexpr int addressPanelWidth = 2805;
constexpr int searchPanelWidth = 1395;
// The close and back buttons keep these distances from the window's right edge.
constexpr int closeFromRight = 130;
constexpr int backFromRight = 135;

Layout of(const SkinSizes& pictures, int windowHeight, bool searchMode);

// The window's width: the right edge of its right end ImgSmaRa.
int width(const Layout& layout);

} // namespace SmallLayout
