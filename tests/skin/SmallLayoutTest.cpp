/*
 * Checks SmallLayout's arithmetic, which turns three inputs into a twip rectangle for every
 * control of the small window, the picture each control shows and the strip's width. The inputs
 * are the picture size of each skin key, a strip height and the search-mode switch. Sizes start
 * with every slot at one square size, and single widths are then changed to see what moves.
 * Rectangles read as left, top, width, height, and some are relative to the panel that holds them,
 * such as imgSmaTxt1Ra at 1140 = 1335 − 195 inside picture1.
 */
#include "skin/SmallLayout.h"

#include "skin/SmallNames.h"
#include "support/ControlNameOutput.h"

#include <gtest/gtest.h>

namespace {

namespace N = SmallNames;

SkinSizes square(int twips) {
    SkinSizes sizes;
    // Fills every slot, so any key the layout looks up has the same size.
    sizes.fill(QSize(twips, twips));
    return sizes;
}

void setWidth(SkinSizes& sizes, SkinKey key, int twips) {
    // Changes only the width; the height stays as square gave it.
    sizes[SkinKeys::slot(key)].setWidth(twips);
}

struct Expected {
    ControlName control;
    TwipRect place;
};

void expectPlaces(const Layout& layout, std::initializer_list<Expected> cases) {
    for (const Expected& c : cases) {
        // Names the control in a failure message, through the ControlName printer included above.
        SCOPED_TRACE(c.control);
        EXPECT_EQ(layout[c.control], c.place);
    }
}

constexpr int height = 750;

// Returns the picture key of the first placement for the control, or nullopt when the control is
// not placed at all.
std::optional<SkinKey> pictureOf(const Layout& layout, ControlName control) {
    for (const Placement& placement : layout.placements())
        if (placement.control == control)
            return placement.picture;
    return std::nullopt;
}

} // namespace

TEST(SmallLayout, BrowseModeWithEveryPicture195TwipsSquare) {
    // Trace at 195: two pieces fill 0–390, picture1 runs to 390+1335=1725, one piece to 1920,
    // picture2 to 1920+2805=4725, two pieces to 5115. In browse mode the right end starts where
    // picture3 does, so the width is 5115+195=5310. Close sits at 5310−130 and min at 5310−135.
    const Layout layout = SmallLayout::of(square(195), height, false);
    expectPlaces(
        layout,
        {
            {N::smaWebBro, {-100, -30, 4980, 800}},   {N::picSmaMsg, {230, 455, 4485, 255}},
            {N::imgSmaLa, {0, 0, 195, 195}},          {N::imgSmaMnua, {195, 0, 195, 195}},
            {N::picture1, {390, 0, 1335, 750}},       {N::imgSmaTxt1La, {0, 0, 195, 195}},
            {N::imgSmaTxt1Ra, {1140, 0, 195, 195}},   {N::imgSmaTxt1Ma, {195, 0, 945, 195}},
            {N::combo1, {390, 110, 1335, 640}},       {N::txtFenLai, {40, 90, 1000, 230}},
            {N::imgSmaMa, {1725, 0, 195, 195}},       {N::picture2, {1920, 0, 2805, 750}},
            {N::imgSmaTxt2Ra, {2610, 0, 195, 195}},   {N::imgSmaTxt2Ma, {195, 0, 2415, 195}},
            {N::txtWaZi, {30, 90, 2415, 230}},        {N::combo2, {1920, 110, 2805, 640}},
            {N::imgSmaBra, {4725, 0, 195, 195}},      {N::imgSmaJla, {4920, 0, 195, 195}},
            {N::picture3, {5115, 0, 1395, 750}},      {N::imgSmaTxt3Ra, {1200, 0, 195, 195}},
            {N::txtSoS, {30, 90, 1005, 230}},         {N::combo3, {5115, 110, 1395, 640}},
            {N::imgSmaRa, {5115, 0, 195, 195}},       {N::imgSmaClosea, {5180, 60, 195, 195}},
            {N::imgSmaMina, {5175, 275, 195, 195}},   {N::imgSmaTopa, {0, 0, 10000, 110}},
            {N::imgSmaBottona, {0, 400, 10000, 350}},
        });
    EXPECT_EQ(SmallLayout::width(layout), 5310);
}

TEST(SmallLayout, AWiderRightEndWidensTheStripAndTheButtonsKeepTheirDistanceFromTheRight) {
    for (const bool searchMode : {false, true}) {
        SCOPED_TRACE(searchMode);
        SkinSizes wide = square(195);
        // Only the right end grows, by 600 twips.
        setWidth(wide, SkinKey::small_win_right, 195 + 600);
        const Layout narrowLayout = SmallLayout::of(square(195), height, searchMode);
        const Layout wideLayout = SmallLayout::of(wide, height, searchMode);
        const int width = SmallLayout::width(wideLayout);
        EXPECT_EQ(width, SmallLayout::width(narrowLayout) + 600);
        EXPECT_EQ(wideLayout[N::imgSmaClosea].left, width - 130);
        EXPECT_EQ(wideLayout[N::imgSmaMina].left, width - 135);
        // The right end's left edge does not move, so all growth is to the right, and the buttons
        // keep their offsets of 130 and 135 from the right edge.
        EXPECT_EQ(wideLayout[N::imgSmaRa].left, narrowLayout[N::imgSmaRa].left);
    }
}

TEST(SmallLayout, SearchModePutsThePanelBehindTheSwitchAndTheRightEndBehindThePanel) {
    SkinSizes sizes = square(195);
    // The search-mode switch picture is wider than the browse-mode one.
    setWidth(sizes, SkinKey::small_win_coml1, 300);
    const Layout browse = SmallLayout::of(sizes, height, false);
    const Layout search = SmallLayout::of(sizes, height, true);
    // Trace: the switch at 4920 is 300 wide, so picture3 starts at 5220, the right end at
    // 5220+1395=6615 and the width is 6615+195=6810. Browse mode still ends at 5310 because it
    // shows comr1, whose width stayed 195.
    expectPlaces(search, {
                             {N::imgSmaJla, {4920, 0, 300, 195}},
                             {N::picture3, {5220, 0, 1395, 750}},
                             {N::image1, {0, 0, 195, 195}},
                             {N::combo3, {5220, 110, 1395, 640}},
                             {N::imgSmaRa, {6615, 0, 195, 195}},
                             {N::imgSmaClosea, {6680, 60, 195, 195}},
                             {N::imgSmaMina, {6675, 275, 195, 195}},
                         });
    EXPECT_EQ(SmallLayout::width(search), 6810);
    EXPECT_EQ(SmallLayout::width(browse), 5310);
    EXPECT_EQ(search[N::picture2], browse[N::picture2]);
    EXPECT_EQ(pictureOf(browse, N::imgSmaJla), SkinKey::small_win_comr1);
    EXPECT_EQ(pictureOf(search, N::imgSmaJla), SkinKey::small_win_coml1);
}

TEST(SmallLayout, TheNewsPaneAndTheBottomStripFollowTheWindowHeight) {
    const Layout layout = SmallLayout::of(square(195), 900, false);
    // Both keep a fixed distance from the bottom, 295 and 350 twips, matching tops of 455 and 400
    // at height 750.
    EXPECT_EQ(layout[N::picSmaMsg].top, 900 - 295);
    EXPECT_EQ(layout[N::imgSmaBottona].top, 900 - 350);
}
