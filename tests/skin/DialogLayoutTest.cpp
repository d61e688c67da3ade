/*
 * Checks DialogLayout's three layouts against fixed numbers: the add dialog, the edit dialog and
 * the about box. The first two use square(195), which makes every skin picture 195 twips square,
 * and one set of measures; expectPlaces compares each listed control's left, top, width and height
 * in twips. The border test changes only the group corner pictures to show which places follow
 * them.
 */
#include "skin/DialogLayout.h"

#include "skin/DialogNames.h"
#include "support/ControlNameOutput.h"
#include "support/LayoutTable.h"

#include <gtest/gtest.h>

namespace {

namespace N = DialogNames;

// The four pairs come back as the sizes of label1, label2, label3 and combo1 in the add layout
// below.
const DialogLayout::Measures measures{{1200, 180}, {600, 180}, {600, 180}, {1335, 300}};

} // namespace

TEST(DialogLayout, AddLayoutWithEveryPicture195TwipsSquare) {
    const DialogLayout::Sized add = DialogLayout::adding(square(195), measures);
    EXPECT_EQ(add.width, 4800);
    EXPECT_EQ(add.height, 4800);
    // Worked numbers: the right title corner sits at 4800 − 195 = 4605, the middle title spans
    // 4800 − 2 × 195 = 4410, and the first group's left side runs from 525 + 195 = 720 down to its
    // bottom corner at 1615, 895 twips; listName and listURL are 30 twips wider and taller than
    // their 3910 × 1170 pictures and start at −10.
    expectPlaces(add.layout,
                 {
                     {N::imgOptTitleL, 0, 0, 195, 195},       {N::imgOptTitleR, 4605, 0, 195, 195},
                     {N::imgOptTitleM, 195, 0, 4410, 195},    {N::imgOptB, 0, 4605, 4800, 195},
                     {N::imgOptL, 0, 0, 195, 4800},           {N::imgOptR, 4605, 0, 195, 4800},
                     {N::imgOptClose, 4405, 0, 195, 195},     {N::imgOptMin, 4160, 0, 195, 195},
                     {N::label1, 200, 295, 1200, 180},        {N::imgFrmLO1, 200, 525, 195, 195},
                     {N::imgFrmRO1, 4305, 525, 195, 195},     {N::imgFrmLB1, 200, 1615, 195, 195},
                     {N::imgFrmRB1, 4305, 1615, 195, 195},    {N::imgFrmLL1, 200, 720, 195, 895},
                     {N::imgFrmRL1, 4305, 720, 195, 895},     {N::imgFrmOL1, 200, 525, 4105, 195},
                     {N::imgFrmBL1, 395, 1615, 3910, 195},    {N::imgFrmLO2, 200, 1860, 195, 195},
                     {N::imgFrmRB2, 4305, 2950, 195, 195},    {N::imgFrmBL2, 395, 2950, 3910, 195},
                     {N::picListName, 395, 720, 3910, 1170},  {N::listName, -10, -10, 3940, 1200},
                     {N::picListURL, 395, 2055, 3910, 1170},  {N::listURL, -10, -10, 3940, 1200},
                     {N::label2, 200, 3100, 600, 180},        {N::imgTxtL, 850, 3050, 195, 195},
                     {N::imgTxtR, 4305, 3050, 195, 195},      {N::imgTxtM, 1045, 3050, 3260, 195},
                     {N::txtUrl, 1045, 3080, 3260, 155},      {N::label3, 200, 3430, 600, 180},
                     {N::combo1, 3265, 3380, 1335, 300},      {N::imgTxtL1, 850, 3380, 195, 195},
                     {N::imgTxtR1, 2775, 3380, 195, 195},     {N::imgTxtM1, 1045, 3380, 1730, 195},
                     {N::txtSM, 1045, 3410, 1730, 155},       {N::imgComOK, 1200, 3865, 195, 195},
                     {N::imgComCancel, 3405, 3865, 195, 195},
                 });
    // Only the places of label4 and label5 are checked: each sits 55 twips right of its button
    // (1200 + 195 + 55 = 1450, 3405 + 195 + 55 = 3655) and 80 below the buttons' top of 3865.
    EXPECT_EQ(add.layout[N::label4].left, 1450);
    EXPECT_EQ(add.layout[N::label4].top, 3945);
    EXPECT_EQ(add.layout[N::label5].left, 3655);
    EXPECT_EQ(add.layout[N::label5].top, 3945);
}

TEST(DialogLayout, GroupBordersFollowTheirCornerPictures) {
    // In each case the span is 1090 plus the corner: at 195 the top corner starts at 525 and the
    // bottom one ends at 1615 + 195 = 1810, 1285 twips lower.
    const struct {
        int corner;
        int span;
    } cases[] = {{195, 1285}, {90, 1180}, {300, 1390}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corner);
        SkinSizes sizes = square(195);
        // All four win_cape pictures take the corner size, and they are what moves the group
        // borders here.
        for (SkinKey cape :
             {SkinKey::win_cape1, SkinKey::win_cape2, SkinKey::win_cape3, SkinKey::win_cape4})
            setSize(sizes, cape, {c.corner, c.corner});
        const Layout layout = DialogLayout::adding(sizes, measures).layout;
        const TwipRect& top = layout[N::imgFrmLO1];
        EXPECT_EQ(layout[N::imgFrmLB1].bottom() - top.top, c.span);
        EXPECT_EQ(layout[N::imgFrmRB1].bottom() - top.top, c.span);
        // The second group starts 50 twips under the first: 1810 + 50 = 1860 with 195-twip
        // corners.
        EXPECT_EQ(layout[N::imgFrmLO2].top, layout[N::imgFrmLB1].bottom() + 50);
        EXPECT_EQ(layout[N::imgFrmLL1].top, top.bottom());
        EXPECT_EQ(layout[N::imgFrmLL1].bottom(), layout[N::imgFrmLB1].top);
        EXPECT_EQ(layout[N::imgFrmRL1].right(), layout[N::imgFrmRO1].right());
        EXPECT_EQ(layout[N::imgFrmBL1].bottom(), layout[N::imgFrmLB1].bottom());
        // The title list starts a corner's height in from the left corner.
        EXPECT_EQ(layout[N::picListName].left, top.left + c.corner);
    }
}

// With no lists or combo, txtSM spans the same 2565 twips as txtUrl, where the add layout leaves
// it 1730 beside combo1.
TEST(DialogLayout, EditLayoutHasOnlyTheTwoRowsAndTheButtons) {
    const DialogLayout::Sized edit = DialogLayout::editing(square(195), measures);
    EXPECT_EQ(edit.width, 4200);
    EXPECT_EQ(edit.height, 2200);
    expectPlaces(edit.layout, {
                                  {N::imgOptTitleR, 4005, 0, 195, 195},
                                  {N::imgOptB, 0, 2005, 4200, 195},
                                  {N::imgOptR, 4005, 0, 195, 2200},
                                  {N::imgOptClose, 3805, 0, 195, 195},
                                  {N::imgOptMin, 3560, 0, 195, 195},
                                  {N::label2, 200, 545, 600, 180},
                                  {N::imgTxtL, 850, 495, 195, 195},
                                  {N::imgTxtR, 3610, 495, 195, 195},
                                  {N::imgTxtM, 1045, 495, 2565, 195},
                                  {N::txtUrl, 1045, 525, 2565, 155},
                                  {N::label3, 200, 975, 600, 180},
                                  {N::imgTxtL1, 850, 925, 195, 195},
                                  {N::imgTxtR1, 3610, 925, 195, 195},
                                  {N::txtSM, 1045, 955, 2565, 155},
                                  {N::imgComOK, 1000, 1410, 195, 195},
                                  {N::imgComCancel, 3005, 1410, 195, 195},
                              });
    // Streaming absent prints the control's name when the check fails.
    for (ControlName absent : {N::label1, N::imgFrmLO1, N::imgFrmOL2, N::picListName, N::listName,
                               N::picListURL, N::listURL, N::combo1})
        EXPECT_FALSE(edit.layout.contains(absent)) << absent;
}

TEST(DialogLayout, AboutBoxIsExactlyThePicture) {
    // The size is given straight in twips, 286 × 15 by 181 × 15, and comes back unchanged with
    // nothing placed inside.
    const DialogLayout::Sized about = DialogLayout::about({286 * 15, 181 * 15});
    EXPECT_EQ(about.width, 4290);
    EXPECT_EQ(about.height, 2715);
    EXPECT_TRUE(about.layout.placements().isEmpty());
}
