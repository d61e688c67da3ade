/*
 * Checks MainLayout::of, which turns the skin's picture sizes in twips into the main window's
 * placements. The worked example fixes every rect for 195-twip pictures. The later tests change
 * single sizes through setSize and check which rects follow and which stay fixed. They also check
 * the order of the placement list and which pieces are stretched.
 */
#include "skin/MainLayout.h"

#include "skin/MainNames.h"
#include "support/ControlNameOutput.h"
#include "support/LayoutTable.h"

#include <gtest/gtest.h>

namespace N = MainNames;

TEST(MainLayout, WorkedExampleWithEveryPicture195TwipsSquare) {
    // With every picture 195 square, the title bar runs from 0 to 5925. The right pieces sit at
    // 5925 - 195 = 5730, and the stretched middles fill the space between the ends, 5730 - 195 =
    // 5535. The command buttons step by 295 from 300. The text row's bottom, 1845 + 195 = 2040,
    // plus 50 puts the command row at 2090, and frame three starts at 2090 + 195 + 50 = 2335.
    const Layout layout = MainLayout::of(square(195));
    // picture1 starts 20 below the bottom of frame three's top edge, 2335 + 195 + 20 = 2550, and
    // is 2020 tall while cape3 and on-line are the same height.
    expectPlaces(layout, {
                             {N::imgTitleLeft, 0, 0, 195, 195},
                             {N::imgTitleRight, 5730, 0, 195, 195},
                             {N::imgTitleMain, 195, 0, 5535, 195},
                             {N::imgWindowsLeft, 0, 195, 195, 5255},
                             {N::imgWindowsRight, 5730, 195, 195, 5255},
                             {N::imgBottonLeft, 0, 5255, 195, 195},
                             {N::imgBottonRight, 5730, 5255, 195, 195},
                             {N::imgBottonMain, 195, 5255, 5535, 195},
                             {N::imgTitleClose, 5530, 0, 195, 195},
                             {N::imgTitleMin, 5285, 0, 195, 195},
                             {N::imgFrmLO1, 300, 800, 195, 195},
                             {N::imgFrmLL1, 300, 995, 195, 700},
                             {N::imgFrmLB1, 300, 1695, 195, 195},
                             {N::imgFrmRO1, 2100, 800, 195, 195},
                             {N::imgFrmBL1, 495, 1695, 1605, 195},
                             {N::imgFrmRB1, 2100, 1695, 195, 195},
                             {N::imgFrmRL1, 2100, 995, 195, 700},
                             {N::imgFrmOL1, 1600, 800, 500, 195},
                             {N::labFra1Head, 500, 650, -1, -1},
                             {N::imgFrmTxtL1, 500, 1000, 195, 195},
                             {N::imgFrmTxtR1, 1705, 1000, 195, 195},
                             {N::imgFrmTxtM1, 695, 1000, 1020, 195},
                             {N::imgFra1ComAdd, 500, 1295, 650, 255},
                             {N::imgFra1ComDel, 1360, 1295, 650, 255},
                             {N::imgFrmLO2, 2200, 800, 195, 195},
                             {N::imgFrmLL2, 2200, 995, 195, 700},
                             {N::imgFrmLB2, 2200, 1695, 195, 195},
                             {N::imgFrmRO2, 4000, 800, 195, 195},
                             {N::imgFrmBL2, 2395, 1695, 1605, 195},
                             {N::imgFrmRB2, 4000, 1695, 195, 195},
                             {N::imgFrmRL2, 4000, 995, 195, 700},
                             {N::imgFrmOL2, 3600, 800, 400, 195},
                             {N::labFra2Head, 2595, 650, -1, -1},
                             {N::imgFrmTxtL2, 2400, 1000, 195, 195},
                             {N::imgFrmTxtR2, 3605, 1000, 195, 195},
                             {N::imgFrmTxtM2, 2595, 1000, 1010, 195},
                             {N::imgFra2ComAdd, 2320, 1295, 500, 255},
                             {N::imgFra2ComDel, 2920, 1295, 500, 255},
                             {N::imgFra2ComName, 3520, 1295, 500, 255},
                             {N::imgTextL, 300, 1845, 195, 195},
                             {N::imgTextR, 5430, 1845, 195, 195},
                             {N::imgTextM, 495, 1845, 4935, 195},
                             {N::imgComBar, 300, 2090, 195, 195},
                             {N::imgComSave, 595, 2090, 195, 195},
                             {N::imgComOpt, 890, 2090, 195, 195},
                             {N::imgComSkin, 1185, 2090, 195, 195},
                             {N::imgComMin, 1480, 2090, 195, 195},
                             {N::imgFrmLO3, 300, 2335, 195, 195},
                             {N::imgFrmLL3, 300, 2530, 195, 1950},
                             {N::imgFrmLB3, 300, 4480, 195, 195},
                             {N::imgFrmRO3, 5430, 2335, 195, 195},
                             {N::imgFrmRB3, 5430, 4480, 195, 195},
                             {N::imgFrmRL3, 5430, 2530, 195, 1950},
                             {N::imgFrmOL3, 495, 2335, 4935, 195},
                             {N::imgFrmBL3, 495, 4480, 4935, 195},
                             {N::picture1, 310, 2550, 4935, 2020},
                             {N::list2, -10, -10, 4965, 2070},
                             {N::labFra1ComAdd, 650, 1335, -1, -1},
                             {N::labFra2ComName, 3600, 1335, -1, -1},
                             {N::labComBar, 550, 2160, -1, -1},
                             {N::labComMin, 1630, 2160, -1, -1},
                             {N::txtWZ, 495, 1875, 4935, 145},
                             {N::txtFile, 695, 1030, 1010, 145},
                             {N::txtFL, 2595, 1030, 1010, 145},
                             {N::labMsg, 35, 5305, -1, -1},
                             {N::webBro, -100, -30, 4980, 800},
                             {N::picMsg, 1380, 5160, 4485, 255},
                         });
}

TEST(MainLayout, PlacementsFollowTheDressingOrder) {
    // The checks compare indices against each other, not absolute positions in the list.
    const Layout layout = MainLayout::of(square(195));
    QStringList order;
    for (const Placement& p : layout.placements())
        order.append(p.control);
    EXPECT_EQ(order.indexOf(N::imgTitleRight), order.indexOf(N::imgTitleLeft) + 1);
    EXPECT_LT(order.indexOf(N::imgFrmOL1), order.indexOf(N::labFra1Head));
    EXPECT_LT(order.indexOf(N::labFra1Head), order.indexOf(N::imgFrmTxtL1));
    EXPECT_LT(order.indexOf(N::list2), order.indexOf(N::labFra1ComAdd));
    EXPECT_EQ(order.last(), N::labMsg);
    // removeDuplicates returns how many entries it dropped, so 0 means each control is placed
    // once. This also means indexOf in stretchOf finds the only placement of a name.
    EXPECT_EQ(order.removeDuplicates(), 0);

    // Indices in order match indices in placements, because order was filled from that list in the
    // same sequence.
    const auto stretchOf = [&](ControlName control) {
        return layout.placements()[order.indexOf(control)].stretch;
    };
    // Middles and long edges are stretched; ends, corners and buttons keep their own picture size.
    for (ControlName stretched : {N::imgTitleMain, N::imgWindowsLeft, N::imgFrmLL1, N::imgFrmTxtM2,
                                  N::imgFra2ComName, N::imgTextM, N::imgFrmBL3})
        EXPECT_TRUE(stretchOf(stretched)) << stretched;
    for (ControlName own : {N::imgTitleLeft, N::imgTitleClose, N::imgFrmLO3, N::imgComBar,
                            N::imgComSave, N::imgFrmTxtR1, N::imgTextR})
        EXPECT_FALSE(stretchOf(own)) << own;
}

TEST(MainLayout, TallerTitleLeftMovesBothEdgesButShortensOnlyTheLeft) {
    SkinSizes sizes = square(195);
    // With title1 420 tall, the title middle takes that height and both side edges start at 420.
    // The left edge keeps its bottom at 5450, so its height falls from 5255 to 5450 - 420 = 5030.
    // The right edge keeps its height of 5255.
    setSize(sizes, SkinKey::title1, {195, 420});
    const Layout layout = MainLayout::of(sizes);
    expectPlaces(layout, {
                             {N::imgWindowsLeft, 0, 420, 195, 5030},
                             {N::imgWindowsRight, 5730, 420, 195, 5255},
                             {N::imgTitleMain, 195, 0, 5535, 420},
                         });
}

// Frame one's top corners, right corner position and left edge length stay at fixed twip values
// whatever size its pictures have, here 90, 195 or 405.
TEST(MainLayout, FrameOneCornersAndLeftEdgeAreFixed) {
    const SkinSizes variants[] = {square(195), square(90), square(405)};
    for (const SkinSizes& sizes : variants) {
        // sizes[0] is the first slot, so the trace names the side of the square.
        SCOPED_TRACE(sizes[0].width());
        const Layout layout = MainLayout::of(sizes);
        EXPECT_EQ(layout[N::imgFrmLO1].left, 300);
        EXPECT_EQ(layout[N::imgFrmLO1].top, 800);
        EXPECT_EQ(layout[N::imgFrmRO1].left, 2100);
        EXPECT_EQ(layout[N::imgFrmLL1].height, 700);
    }
}

TEST(MainLayout, TallerCommandButtonMovesFrameThreeButNotTheListHeight) {
    // Each case sets the command button's height, the frame-three cape height and the on-line
    // height. picture1's height is 2020 + cape3 - on-line, so {450, 300, 60} gives 2260, while the
    // button height only moves tops.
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
        // The command row sits 50 below the text row's bottom whatever the button height.
        const int commandTop = layout[N::imgTextL].bottom() + 50;
        EXPECT_EQ(layout[N::imgComBar].top, commandTop);
        // Frame three starts 50 below the button, e.g. 2090 + 450 + 50 = 2590 for a 450-tall
        // button.
        EXPECT_EQ(layout[N::imgFrmLO3].top, commandTop + c.button + 50);
        EXPECT_EQ(layout[N::picture1].top, layout[N::imgFrmOL3].bottom() + 20);
        EXPECT_EQ(layout[N::picture1].height, 2020 + c.cape3 - c.onLine);
    }
}

// Each field rounds by itself. For example, -10/15 = -0.67 gives -1, 4965/15 = 331 and 2070/15 =
// 138. Likewise 22/15 = 1.47 gives 1, 7/15 gives 0 and 8/15 gives 1.
TEST(TwipRect, ConvertsFifteenTwipsToAPixelRounded) {
    EXPECT_EQ((TwipRect{-10, -30, 4965, 2070}.toPixels()), QRect(-1, -2, 331, 138));
    EXPECT_EQ((TwipRect{5730, 22, 7, 8}.toPixels()), QRect(382, 1, 0, 1));
}
