#include "SmallLayout.h"

#include "LayoutBuilder.h"

namespace {

// A panel at the top of the strip with its three pieces, placed from its own left edge: the
// left piece, the drop-down arrow at the right and the middle piece stretched between them.
void panel(LayoutBuilder& at, const QString& name, int left, int width, int height) {
    using K = SkinKey;
    const QString pieces = QStringLiteral("ImgSmaTxt") + name.back();
    at.box(name, {left, 0, width, height});
    const TwipRect leftPiece =
        at.image(pieces + QStringLiteral("La"), K::small_win_text_left, 0, 0);
    const TwipRect arrow = at.image(pieces + QStringLiteral("Ra"), K::small_win_text_right1,
                                    width - at.size(K::small_win_text_right1).width(), 0);
    at.stretched(pieces + QStringLiteral("Ma"), K::small_win_text_mid,
                 {leftPiece.right(), 0, arrow.left - leftPiece.right(),
                  at.size(K::small_win_text_mid).height()});
}

// A panel's text box: inside the panel between its left piece and its arrow.
void textBox(LayoutBuilder& at, const QString& control, QChar panelNumber) {
    const QString pieces = QStringLiteral("ImgSmaTxt") + panelNumber;
    const TwipRect leftPiece = at[pieces + QStringLiteral("La")];
    at.box(control, {leftPiece.left + 30, 90,
                     at[pieces + QStringLiteral("Ra")].left - leftPiece.right(), 230});
}

// A combo box lies behind its panel; its list drops below the strip.
void comboBehind(LayoutBuilder& at, const QString& control, const QString& panelName,
                 int windowHeight) {
    const TwipRect behind = at[panelName];
    at.box(control, {behind.left, 110, behind.width, windowHeight - 110});
}

} // namespace

Layout SmallLayout::of(const SkinSizes& pictures, int windowHeight, bool searchMode) {
    using K = SkinKey;
    LayoutBuilder at(pictures);

    // The news pane near the bottom (SmaWebBro lies inside PicSmaMsg).
    at.box("SmaWebBro", {-100, -30, 4980, 800});
    at.box("PicSmaMsg", {230, windowHeight - 255 - 40, 4485, 255});

    // Left end, menu button, category panel, divider, address panel.
    at.image("ImgSmaLa", K::small_win_left, 0, 0);
    at.image("ImgSmaMnua", K::small_win_mnu1, at["ImgSmaLa"].width, 0);
    panel(at, QStringLiteral("Picture1"), at["ImgSmaMnua"].right(), categoryPanelWidth,
          windowHeight);
    comboBehind(at, QStringLiteral("Combo1"), QStringLiteral("Picture1"), windowHeight);
    at.box("TxtFenLai", {40, 90, 1000, 230});
    at.image("ImgSmaMa", K::small_win_min, at["Picture1"].right(), 0);
    panel(at, QStringLiteral("Picture2"), at["ImgSmaMa"].right(), addressPanelWidth, windowHeight);
    textBox(at, QStringLiteral("TxtWaZi"), u'2');
    comboBehind(at, QStringLiteral("Combo2"), QStringLiteral("Picture2"), windowHeight);

    // Browse button and search switch, whose picture tells the mode.
    at.image("ImgSmaBra", K::small_win_browse1, at["Picture2"].right(), 0);
    at.image("ImgSmaJla", searchMode ? K::small_win_coml1 : K::small_win_comr1,
             at["ImgSmaBra"].right(), 0);

    // Ahead of the right end that follows it in search mode: the search panel right
    // of the switch (shown in search mode only), its engine box and the engine combo.
    panel(at, QStringLiteral("Picture3"), at["ImgSmaJla"].right(), searchPanelWidth, windowHeight);
    textBox(at, QStringLiteral("TxtSoS"), u'3');
    at.box("Image1", at["ImgSmaTxt3La"]);
    comboBehind(at, QStringLiteral("Combo3"), QStringLiteral("Picture3"), windowHeight);

    // The right end sets the width; close and back buttons against it.
    at.image("ImgSmaRa", K::small_win_right,
             searchMode ? at["Picture3"].right() : at["ImgSmaJla"].right(), 0);
    const int windowWidth = at["ImgSmaRa"].right();
    at.image("ImgSmaClosea", K::small_win_close1, windowWidth - closeFromRight, 60);
    at.image("ImgSmaMina", K::small_win_min1, windowWidth - backFromRight,
             at.size(K::small_win_min1).height() + 80);

    // The drag strips along the top and bottom edges.
    at.box("ImgSmaTopa", {0, 0, 10000, 110});
    at.box("ImgSmaBottona", {0, windowHeight - 350, 10000, 350});
    return at.layout();
}

int SmallLayout::width(const Layout& layout) {
    return layout["ImgSmaRa"].right();
}
