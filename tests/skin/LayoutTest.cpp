/*
 * Checks the layout builder, the twip-to-pixel conversion and the screen-fit rule. A LayoutBuilder
 * starts from per-slot picture sizes, and each rule call appends one Placement. Later rules read
 * earlier rects back through the builder's index, so positions chain, and layout() then gives both
 * the list and a lookup by name. ScriptFit is not involved; ScreenFit::within gets a free area
 * from the local Screen helper and a strip rectangle. Each result is checked against a table and
 * against the rule that a strip which fits lies wholly inside the area.
 */
#include "skin/Layout.h"

#include <gtest/gtest.h>

namespace {

// Every slot starts at 195 twips square, so only the one key under test differs. SkinKeys::slot
// maps that key to its index in the size array.
SkinSizes sizesWith(SkinKey key, QSize twips) {
    SkinSizes sizes;
    sizes.fill(QSize(195, 195));
    sizes[SkinKeys::slot(key)] = twips;
    return sizes;
}

constexpr ControlName controlA{"A"}, controlB{"B"}, controlC{"C"}, controlD{"D"};

} // namespace

TEST(LayoutBuilder, EachRuleAddsOnePlacementOfItsKindInOrder) {
    // A takes title1's overridden size of 300 x 450, because an image rule given only a position
    // uses its picture's size.
    LayoutBuilder at(sizesWith(SkinKey::title1, QSize(300, 450)));
    at.image(controlA, SkinKey::title1, 10, 20);
    // B starts at A's right edge, 10 + 300 = 310, keeps the given width of 900 and borrows A's
    // height of 450. The stretched rule keeps that rect rather than title2's 195 size.
    at.stretched(controlB, SkinKey::title2, {at[controlA].right(), 0, 900, at[controlA].height});
    // A label gets a position and a 0 x 0 rect: 310 + 5 = 315 across, and B's bottom, 0 + 450 =
    // 450, down.
    at.label(controlC, at[controlB].left + 5, at[controlB].bottom());
    // A box may start at negative coordinates; its width is B's 900 + 30 = 930.
    at.box(controlD, {-10, -10, at[controlB].width + 30, 40});

    const struct {
        ControlName control;
        Placement::Kind kind;
        std::optional<SkinKey> picture;
        bool stretch;
        TwipRect rect;
    } expected[] = {
        {controlA, Placement::Kind::Image, SkinKey::title1, false, {10, 20, 300, 450}},
        {controlB, Placement::Kind::Image, SkinKey::title2, true, {310, 0, 900, 450}},
        {controlC, Placement::Kind::Label, std::nullopt, false, {315, 450, 0, 0}},
        {controlD, Placement::Kind::Box, std::nullopt, false, {-10, -10, 930, 40}},
    };
    // Placements come back one per rule, in the order the rules ran.
    const QList<Placement>& placements = at.layout().placements();
    ASSERT_EQ(placements.size(), std::size(expected));
    for (int i = 0; i < placements.size(); ++i) {
        SCOPED_TRACE(expected[i].control.latin1());
        EXPECT_EQ(placements[i].control, expected[i].control);
        EXPECT_EQ(placements[i].kind, expected[i].kind);
        EXPECT_EQ(placements[i].picture, expected[i].picture);
        EXPECT_EQ(placements[i].stretch, expected[i].stretch);
        EXPECT_EQ(placements[i].rect, expected[i].rect);
        // The lookup by control name must agree with the rect in the placement list.
        EXPECT_EQ(at.layout()[expected[i].control], expected[i].rect);
    }
}

TEST(TwipRect, FifteenTwipsMakeOneLogicalPixelRounded) {
    const struct {
        int twips;
        int pixels;
    } cases[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {5925, 395}, {-30, -2}, {-100, -7}};
    for (const auto& c : cases)
        EXPECT_EQ(TwipRect::toPixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ((TwipRect{15, 30, 45, 60}.toPixels()), QRect(1, 2, 3, 4));
}

namespace {

// The strip of the shipped skins in logical pixels: 394 x 50 browsing, 487 x 50 searching.
constexpr int browseWidth = 394;
constexpr int searchWidth = 487;
constexpr int stripHeight = 50;

// A screen as the desktop reports it in device pixels, with its scale factor and the part
// that panels take from its top; Qt lays windows out in logical pixels, the screen's size
// divided by the scale from its unchanged origin.
struct Screen {
    QRect device;
    double scale;
    int panelTop;

    // The origin stays in device coordinates while the size is divided by the scale. The panel
    // height is added to the top and taken from the scaled height without being scaled. For
    // example, fullHd gives {0, 32, 1920, 1048} and laptopAt2 gives {0, 0, 640, 400}.
    QRect freeArea() const {
        return {device.x(), device.y() + panelTop, int(device.width() / scale),
                int(device.height() / scale) - panelTop};
    }
};

// Near the right edge while searching, 1500 + 487 = 1987 passes 1920, so x becomes 1920 - 487 =
// 1433; browsing's 1500 + 394 = 1894 stays. At the bottom, 1070 + 50 passes the free bottom of 32
// + 1048 = 1080, so y becomes 1030. On the second screen, 3000 + 487 passes 1920 + 1280 = 3200,
// giving 2713, and 1800 is pulled up to that screen's left edge at 1920.
TEST(ScreenFitTest, TheStripKeepsItsPlaceWhenItFitsAndMovesJustEnoughWhenItDoesNot) {
    const Screen fullHd{{0, 0, 1920, 1080}, 1, 32};
    const Screen laptopAt2{{0, 0, 1280, 800}, 2, 0};         // 640 x 400 logical
    const Screen smallAt2{{0, 0, 800, 600}, 2, 0};           // 400 x 300: narrower than the strip
    const Screen fullHdAt15{{0, 0, 1920, 1080}, 1.5, 0};     // 1280 x 720
    const Screen rightOfFullHd{{1920, 0, 1280, 1024}, 1, 0}; // a second screen
    const struct {
        const char* what;
        Screen screen;
        QPoint userPlace;
        bool searchMode;
        QPoint placed;
    } cases[] = {
        {"fits browsing", fullHd, {300, 32}, false, {300, 32}},
        {"fits searching", fullHd, {300, 32}, true, {300, 32}},
        {"near the right edge, browsing", fullHd, {1500, 32}, false, {1500, 32}},
        {"near the right edge, searching", fullHd, {1500, 32}, true, {1920 - searchWidth, 32}},
        {"exactly at the right edge", fullHd, {1920 - searchWidth, 32}, true, {1433, 32}},
        {"left of the screen", fullHd, {-50, 32}, false, {0, 32}},
        {"under the top panel", fullHd, {100, 0}, false, {100, 32}},
        {"below the bottom", fullHd, {100, 1070}, true, {100, 1080 - stripHeight}},
        {"scale 2, centred, searching", laptopAt2, {123, 0}, true, {123, 0}},
        {"scale 2, right of centre, searching", laptopAt2, {200, 0}, true, {640 - searchWidth, 0}},
        {"scale 2, right of centre, browsing", laptopAt2, {200, 0}, false, {200, 0}},
        {"scale 2, narrower than the strip, browsing", smallAt2, {3, 0}, false, {3, 0}},
        {"scale 2, narrower than the strip, searching", smallAt2, {3, 0}, true, {0, 0}},
        {"scale 1.5, searching", fullHdAt15, {1000, 0}, true, {1280 - searchWidth, 0}},
        {"scale 1.5, browsing", fullHdAt15, {800, 0}, false, {800, 0}},
        {"second screen, near its right edge", rightOfFullHd, {3000, 0}, true, {2713, 0}},
        {"moved onto the second screen from the first", rightOfFullHd, {1800, 0}, false, {1920, 0}},
        {"second screen, inside", rightOfFullHd, {2000, 500}, true, {2000, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect free = c.screen.freeArea();
        // The strip width depends on the mode, 487 when searching and 394 when browsing, while the
        // height is always 50.
        const QSize strip(c.searchMode ? searchWidth : browseWidth, stripHeight);
        const QPoint placed = ScreenFit::within(free, QRect(c.userPlace, strip));
        EXPECT_EQ(placed, c.placed);
        // When the strip is wider than the free area, as 487 is against smallAt2's 400, it cannot
        // fit, so only pinning to the left edge is required.
        if (strip.width() <= free.width())
            EXPECT_TRUE(free.contains(QRect(placed, strip)));
        else
            EXPECT_EQ(placed.x(), free.left());
    }
}

} // namespace
