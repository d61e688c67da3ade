#include "skin/MainLayout.h"

#include "support/LayoutTable.h"

#include <gtest/gtest.h>

TEST(MainLayout, WorkedExampleWithEveryPicture195TwipsSquare) {
    const Layout layout = MainLayout::of(square(195));
    expectPlaces(layout, {
                             {"ImgTitleLeft", 0, 0, 195, 195},
                             {"ImgTitleRight", 5730, 0, 195, 195},
                             {"ImgTitleMain", 195, 0, 5535, 195},
                             {"ImgWindowsLeft", 0, 195, 195, 5255},
                             {"ImgWindowsRight", 5730, 195, 195, 5255},
                             {"ImgBottonLeft", 0, 5255, 195, 195},
                             {"ImgBottonRight", 5730, 5255, 195, 195},
                             {"ImgBottonMain", 195, 5255, 5535, 195},
                             {"ImgTitleClose", 5530, 0, 195, 195},
                             {"ImgTitleMin", 5285, 0, 195, 195},
                             {"ImgFrmLO1", 300, 800, 195, 195},
                             {"ImgFrmLL1", 300, 995, 195, 700},
                             {"ImgFrmLB1", 300, 1695, 195, 195},
                             {"ImgFrmRO1", 2100, 800, 195, 195},
                             {"ImgFrmBL1", 495, 1695, 1605, 195},
                             {"ImgFrmRB1", 2100, 1695, 195, 195},
                             {"ImgFrmRL1", 2100, 995, 195, 700},
                             {"ImgFrmOL1", 1600, 800, 500, 195},
                             {"LabFra1Head", 500, 650, -1, -1},
                             {"ImgFrmTxtL1", 500, 1000, 195, 195},
                             {"ImgFrmTxtR1", 1705, 1000, 195, 195},
                             {"ImgFrmTxtM1", 695, 1000, 1020, 195},
                             {"ImgFra1ComAdd", 500, 1295, 650, 255},
                             {"ImgFra1ComDel", 1360, 1295, 650, 255},
                             {"ImgFrmLO2", 2200, 800, 195, 195},
                             {"ImgFrmLL2", 2200, 995, 195, 700},
                             {"ImgFrmLB2", 2200, 1695, 195, 195},
                             {"ImgFrmRO2", 4000, 800, 195, 195},
                             {"ImgFrmBL2", 2395, 1695, 1605, 195},
                             {"ImgFrmRB2", 4000, 1695, 195, 195},
                             {"ImgFrmRL2", 4000, 995, 195, 700},
                             {"ImgFrmOL2", 3600, 800, 400, 195},
                             {"LabFra2Head", 2595, 650, -1, -1},
                             {"ImgFrmTxtL2", 2400, 1000, 195, 195},
                             {"ImgFrmTxtR2", 3605, 1000, 195, 195},
                             {"ImgFrmTxtM2", 2595, 1000, 1010, 195},
                             {"ImgFra2ComAdd", 2320, 1295, 500, 255},
                             {"ImgFra2ComDel", 2920, 1295, 500, 255},
                             {"ImgFra2ComName", 3520, 1295, 500, 255},
                             {"ImgTextL", 300, 1845, 195, 195},
                             {"ImgTextR", 5430, 1845, 195, 195},
                             {"ImgTextM", 495, 1845, 4935, 195},
                             {"ImgComBar", 300, 2090, 195, 195},
                             {"ImgComSave", 595, 2090, 195, 195},
                             {"ImgComOpt", 890, 2090, 195, 195},
                             {"ImgComSkin", 1185, 2090, 195, 195},
                             {"ImgComMin", 1480, 2090, 195, 195},
                             {"ImgFrmLO3", 300, 2335, 195, 195},
                             {"ImgFrmLL3", 300, 2530, 195, 1950},
                             {"ImgFrmLB3", 300, 4480, 195, 195},
                             {"ImgFrmRO3", 5430, 2335, 195, 195},
                             {"ImgFrmRB3", 5430, 4480, 195, 195},
                             {"ImgFrmRL3", 5430, 2530, 195, 1950},
                             {"ImgFrmOL3", 495, 2335, 4935, 195},
                             {"ImgFrmBL3", 495, 4480, 4935, 195},
                             {"Picture1", 310, 2550, 4935, 2020},
                             {"List2", -10, -10, 4965, 2070},
                             {"LabFra1ComAdd", 650, 1335, -1, -1},
                             {"LabFra2ComName", 3600, 1335, -1, -1},
                             {"LabComBar", 550, 2160, -1, -1},
                             {"LabComMin", 1630, 2160, -1, -1},
                             {"TxtWZ", 495, 1875, 4935, 145},
                             {"TxtFile", 695, 1030, 1010, 145},
                             {"TxtFL", 2595, 1030, 1010, 145},
                             {"LabMsg", 35, 5305, -1, -1},
                             {"WebBro", -100, -30, 4980, 800},
                             {"PicMsg", 1380, 5160, 4485, 255},
                         });
}

TEST(MainLayout, PlacementsFollowTheDressingOrder) {
    const Layout layout = MainLayout::of(square(195));
    QStringList order;
    for (const Placement& p : layout.placements())
        order.append(p.control);
    EXPECT_EQ(order.indexOf("ImgTitleRight"), order.indexOf("ImgTitleLeft") + 1);
    EXPECT_LT(order.indexOf("ImgFrmOL1"), order.indexOf("LabFra1Head"));
    EXPECT_LT(order.indexOf("LabFra1Head"), order.indexOf("ImgFrmTxtL1"));
    EXPECT_LT(order.indexOf("List2"), order.indexOf("LabFra1ComAdd"));
    EXPECT_EQ(order.last(), "LabMsg");
    EXPECT_EQ(order.removeDuplicates(), 0);

    const auto stretchOf = [&](const char* control) {
        return layout.placements()[order.indexOf(control)].stretch;
    };
    for (const char* stretched : {"ImgTitleMain", "ImgWindowsLeft", "ImgFrmLL1", "ImgFrmTxtM2",
                                  "ImgFra2ComName", "ImgTextM", "ImgFrmBL3"})
        EXPECT_TRUE(stretchOf(stretched)) << stretched;
    for (const char* own : {"ImgTitleLeft", "ImgTitleClose", "ImgFrmLO3", "ImgComBar", "ImgComSave",
                            "ImgFrmTxtR1", "ImgTextR"})
        EXPECT_FALSE(stretchOf(own)) << own;
}

TEST(MainLayout, TallerTitleLeftMovesBothEdgesButShortensOnlyTheLeft) {
    SkinSizes sizes = square(195);
    setSize(sizes, SkinKey::title1, {195, 420});
    const Layout layout = MainLayout::of(sizes);
    expectPlaces(layout, {
                             {"ImgWindowsLeft", 0, 420, 195, 5030},
                             {"ImgWindowsRight", 5730, 420, 195, 5255},
                             {"ImgTitleMain", 195, 0, 5535, 420},
                         });
}

TEST(MainLayout, FrameOneCornersAndLeftEdgeAreFixed) {
    const SkinSizes variants[] = {square(195), square(90), square(405)};
    for (const SkinSizes& sizes : variants) {
        SCOPED_TRACE(sizes[0].width());
        const Layout layout = MainLayout::of(sizes);
        EXPECT_EQ(layout["ImgFrmLO1"].left, 300);
        EXPECT_EQ(layout["ImgFrmLO1"].top, 800);
        EXPECT_EQ(layout["ImgFrmRO1"].left, 2100);
        EXPECT_EQ(layout["ImgFrmLL1"].height, 700);
    }
}

TEST(MainLayout, TallerCommandButtonMovesFrameThreeButNotTheListHeight) {
    const struct {
        int button;
        int cape3;
        int onLine;
    } cases[] = {{195, 195, 195}, {450, 195, 195}, {450, 300, 60}, {195, 90, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        SkinSizes sizes = square(195);
        setSize(sizes, SkinKey::win_button1, {195, c.button});
        setSize(sizes, SkinKey::win_cape3, {195, c.cape3});
        setSize(sizes, SkinKey::win_on_line, {195, c.onLine});
        const Layout layout = MainLayout::of(sizes);
        const int commandTop = layout["ImgTextL"].bottom() + 50;
        EXPECT_EQ(layout["ImgComBar"].top, commandTop);
        EXPECT_EQ(layout["ImgFrmLO3"].top, commandTop + c.button + 50);
        EXPECT_EQ(layout["Picture1"].top, layout["ImgFrmOL3"].bottom() + 20);
        EXPECT_EQ(layout["Picture1"].height, 2020 + c.cape3 - c.onLine);
    }
}

TEST(TwipRect, ConvertsFifteenTwipsToAPixelRounded) {
    EXPECT_EQ((TwipRect{-10, -30, 4965, 2070}.toPixels()), QRect(-1, -2, 331, 138));
    EXPECT_EQ((TwipRect{5730, 22, 7, 8}.toPixels()), QRect(382, 1, 0, 1));
}
