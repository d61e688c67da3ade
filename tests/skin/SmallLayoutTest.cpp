#include "skin/SmallLayout.h"

#include <gtest/gtest.h>

namespace {

SkinSizes square(int twips) {
    SkinSizes sizes;
    sizes.fill(QSize(twips, twips));
    return sizes;
}

void setWidth(SkinSizes& sizes, SkinKey key, int twips) {
    sizes[SkinKeys::slot(key)].setWidth(twips);
}

struct Expected {
    const char* control;
    TwipRect place;
};

void expectPlaces(const Layout& layout, std::initializer_list<Expected> cases) {
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(layout[c.control], c.place);
    }
}

constexpr int height = 750;

std::optional<SkinKey> pictureOf(const Layout& layout, const char* control) {
    for (const Placement& placement : layout.placements())
        if (placement.control == QLatin1String(control))
            return placement.picture;
    return std::nullopt;
}

} // namespace

TEST(SmallLayout, BrowseModeWithEveryPicture195TwipsSquare) {
    const Layout layout = SmallLayout::of(square(195), height, false);
    expectPlaces(
        layout, {
                    {"SmaWebBro", {-100, -30, 4980, 800}},   {"PicSmaMsg", {230, 455, 4485, 255}},
                    {"ImgSmaLa", {0, 0, 195, 195}},          {"ImgSmaMnua", {195, 0, 195, 195}},
                    {"Picture1", {390, 0, 1335, 750}},       {"ImgSmaTxt1La", {0, 0, 195, 195}},
                    {"ImgSmaTxt1Ra", {1140, 0, 195, 195}},   {"ImgSmaTxt1Ma", {195, 0, 945, 195}},
                    {"Combo1", {390, 110, 1335, 640}},       {"TxtFenLai", {40, 90, 1000, 230}},
                    {"ImgSmaMa", {1725, 0, 195, 195}},       {"Picture2", {1920, 0, 2805, 750}},
                    {"ImgSmaTxt2Ra", {2610, 0, 195, 195}},   {"ImgSmaTxt2Ma", {195, 0, 2415, 195}},
                    {"TxtWaZi", {30, 90, 2415, 230}},        {"Combo2", {1920, 110, 2805, 640}},
                    {"ImgSmaBra", {4725, 0, 195, 195}},      {"ImgSmaJla", {4920, 0, 195, 195}},
                    {"Picture3", {5115, 0, 1395, 750}},      {"ImgSmaTxt3Ra", {1200, 0, 195, 195}},
                    {"TxtSoS", {30, 90, 1005, 230}},         {"Combo3", {5115, 110, 1395, 640}},
                    {"ImgSmaRa", {5115, 0, 195, 195}},       {"ImgSmaClosea", {5180, 60, 195, 195}},
                    {"ImgSmaMina", {5175, 275, 195, 195}},   {"ImgSmaTopa", {0, 0, 10000, 110}},
                    {"ImgSmaBottona", {0, 400, 10000, 350}},
                });
    EXPECT_EQ(SmallLayout::width(layout), 5310);
}

TEST(SmallLayout, AWiderRightEndWidensTheStripAndTheButtonsKeepTheirDistanceFromTheRight) {
    for (const bool searchMode : {false, true}) {
        SCOPED_TRACE(searchMode);
        SkinSizes wide = square(195);
        setWidth(wide, SkinKey::small_win_right, 195 + 600);
        const Layout narrowLayout = SmallLayout::of(square(195), height, searchMode);
        const Layout wideLayout = SmallLayout::of(wide, height, searchMode);
        const int width = SmallLayout::width(wideLayout);
        EXPECT_EQ(width, SmallLayout::width(narrowLayout) + 600);
        EXPECT_EQ(wideLayout["ImgSmaClosea"].left, width - 130);
        EXPECT_EQ(wideLayout["ImgSmaMina"].left, width - 135);
        EXPECT_EQ(wideLayout["ImgSmaRa"].left, narrowLayout["ImgSmaRa"].left);
    }
}

TEST(SmallLayout, SearchModePutsThePanelBehindTheSwitchAndTheRightEndBehindThePanel) {
    SkinSizes sizes = square(195);
    // The search-mode switch picture is wider than the browse-mode one.
    setWidth(sizes, SkinKey::small_win_coml1, 300);
    const Layout browse = SmallLayout::of(sizes, height, false);
    const Layout search = SmallLayout::of(sizes, height, true);
    expectPlaces(search, {
                             {"ImgSmaJla", {4920, 0, 300, 195}},
                             {"Picture3", {5220, 0, 1395, 750}},
                             {"Image1", {0, 0, 195, 195}},
                             {"Combo3", {5220, 110, 1395, 640}},
                             {"ImgSmaRa", {6615, 0, 195, 195}},
                             {"ImgSmaClosea", {6680, 60, 195, 195}},
                             {"ImgSmaMina", {6675, 275, 195, 195}},
                         });
    EXPECT_EQ(SmallLayout::width(search), 6810);
    EXPECT_EQ(SmallLayout::width(browse), 5310);
    EXPECT_EQ(search["Picture2"], browse["Picture2"]);
    EXPECT_EQ(pictureOf(browse, "ImgSmaJla"), SkinKey::small_win_comr1);
    EXPECT_EQ(pictureOf(search, "ImgSmaJla"), SkinKey::small_win_coml1);
}

TEST(SmallLayout, TheNewsPaneAndTheBottomStripFollowTheWindowHeight) {
    const Layout layout = SmallLayout::of(square(195), 900, false);
    EXPECT_EQ(layout["PicSmaMsg"].top, 900 - 295);
    EXPECT_EQ(layout["ImgSmaBottona"].top, 900 - 350);
}
