#include "SmallLayout.h"

#include "Layout.h"
#include "SmallNames.h"

namespace {

namespace N = SmallNames;

// A panel at the top of the strip with its three pieces, placed from its own left edge: the
// left piece, the drop-down arrow at the right and the middle piece stretched between them.
void panel(LayoutBuilder& at, const N::Panel& names, int left, int width, int height) {
    using K = SkinKey;
    at.box(names.panel, {left, 0, width, height});
    const TwipRect leftPiece = at.image(names.left, K::small_win_text_left, 0, 0);
    const TwipRect arrow = at.image(names.arrow, K::small_win_text_right1,
                                    width - at.size(K::small_win_text_right1).width(), 0);
    at.stretched(names.middle, K::small_win_text_mid,
                 {leftPiece.right(), 0, arrow.left - leftPiece.right(),
                  at.size(K::small_win_text_mid).height()});
}

// A panel's text box: inside the panel between its left piece and its arrow.
void textBox(LayoutBuilder& at, const N::Panel& names) {
    const TwipRect leftPiece = at[names.left];
    at.box(names.textBox, {leftPiece.left + 30, 90, at[names.arrow].left - leftPiece.right(), 230});
}

// A combo box lies behind its panel; its list drops below the strip.
void comboBehind(LayoutBuilder& at, const N::Panel& names, int windowHeight) {
    const TwipRect behind = at[names.panel];
    at.box(names.list, {behind.left, 110, behind.width, windowHeight - 110});
}

} // namespace

Layout SmallLayout::of(const SkinSizes& pictures, int windowHeight, bool searchMode) {
    using K = SkinKey;
    LayoutBuilder at(pictures);

    // The news pane near the bottom (SmaWebBro lies inside PicSmaMsg).
    at.box(N::smaWebBro, {-100, -30, 4980, 800});
    at.box(N::picSmaMsg, {230, windowHeight - 255 - 40, 4485, 255});

    // Left end, menu button, category panel, divider, address panel.
    at.image(N::imgSmaLa, K::small_win_left, 0, 0);
    at.image(N::imgSmaMnua, K::small_win_mnu1, at[N::imgSmaLa].width, 0);
    panel(at, N::categoryPanel, at[N::imgSmaMnua].right(), categoryPanelWidth, windowHeight);
    comboBehind(at, N::categoryPanel, windowHeight);
    at.box(N::txtFenLai, {40, 90, 1000, 230});
    at.image(N::imgSmaMa, K::small_win_min, at[N::picture1].right(), 0);
    panel(at, N::entryPanel, at[N::imgSmaMa].right(), addressPanelWidth, windowHeight);
    textBox(at, N::entryPanel);
    comboBehind(at, N::entryPanel, windowHeight);

    // Browse button and search switch, whose picture tells the mode.
    at.image(N::imgSmaBra, K::small_win_browse1, at[N::picture2].right(), 0);
    at.image(N::imgSmaJla, searchMode ? K::small_win_coml1 : K::small_win_comr1,
             at[N::imgSmaBra].right(), 0);

    // Ahead of the right end that follows it in search mode: the search panel right
    // of the switch (shown in search mode only), its engine box and the engine combo.
    panel(at, N::searchPanel, at[N::imgSmaJla].right(), searchPanelWidth, windowHeight);
    textBox(at, N::searchPanel);
    at.box(N::image1, at[N::imgSmaTxt3La]);
    comboBehind(at, N::searchPanel, windowHeight);

    // The right end sets the width; close and back buttons against it.
    at.image(N::imgSmaRa, K::small_win_right,
             searchMode ? at[N::picture3].right() : at[N::imgSmaJla].right(), 0);
    const int windowWidth = at[N::imgSmaRa].right();
    at.image(N::imgSmaClosea, K::small_win_close1, windowWidth - closeFromRight, 60);
    at.image(N::imgSmaMina, K::small_win_min1, windowWidth - backFromRight,
             at.size(K::small_win_min1).height() + 80);

    // The drag strips along the top and bottom edges.
    at.box(N::imgSmaTopa, {0, 0, 10000, 110});
    at.box(N::imgSmaBottona, {0, windowHeight - 350, 10000, 350});
    return at.layout();
}

int SmallLayout::width(const Layout& layout) {
    return layout[N::imgSmaRa].right();
}
