#include "skin/Layout.h"

#include <gtest/gtest.h>

namespace {

SkinSizes sizesWith(SkinKey key, QSize twips) {
    SkinSizes sizes;
    sizes.fill(QSize(195, 195));
    sizes[SkinKeys::slot(key)] = twips;
    return sizes;
}

constexpr ControlName controlA{"A"}, controlB{"B"}, controlC{"C"}, controlD{"D"};

} // namespace

TEST(LayoutBuilder, EachRuleAddsOnePlacementOfItsKindInOrder) {
    LayoutBuilder at(sizesWith(SkinKey::title1, QSize(300, 450)));
    at.image(controlA, SkinKey::title1, 10, 20);
    at.stretched(controlB, SkinKey::title2, {at[controlA].right(), 0, 900, at[controlA].height});
    at.label(controlC, at[controlB].left + 5, at[controlB].bottom());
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
    const QList<Placement>& placements = at.layout().placements();
    ASSERT_EQ(placements.size(), std::size(expected));
    for (int i = 0; i < placements.size(); ++i) {
        SCOPED_TRACE(expected[i].control.latin1());
        EXPECT_EQ(placements[i].control, expected[i].control);
        EXPECT_EQ(placements[i].kind, expected[i].kind);
        EXPECT_EQ(placements[i].picture, expected[i].picture);
        EXPECT_EQ(placements[i].stretch, expected[i].stretch);
        EXPECT_EQ(placements[i].rect, expected[i].rect);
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
