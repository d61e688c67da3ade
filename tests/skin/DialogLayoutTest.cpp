#include "skin/DialogLayout.h"

#include "support/LayoutTable.h"

#include <gtest/gtest.h>

namespace {

const DialogLayout::Measures measures{{1200, 180}, {600, 180}, {600, 180}, {1335, 300}};

} // namespace

TEST(DialogLayout, AddLayoutWithEveryPicture195TwipsSquare) {
    const DialogLayout::Sized add = DialogLayout::adding(square(195), measures);
    EXPECT_EQ(add.width, 4800);
    EXPECT_EQ(add.height, 4800);
    expectPlaces(add.layout,
                 {
                     {"ImgOptTitleL", 0, 0, 195, 195},       {"ImgOptTitleR", 4605, 0, 195, 195},
                     {"ImgOptTitleM", 195, 0, 4410, 195},    {"ImgOptB", 0, 4605, 4800, 195},
                     {"ImgOptL", 0, 0, 195, 4800},           {"ImgOptR", 4605, 0, 195, 4800},
                     {"ImgOptClose", 4405, 0, 195, 195},     {"ImgOptMin", 4160, 0, 195, 195},
                     {"Label1", 200, 295, 1200, 180},        {"ImgFrmLO1", 200, 525, 195, 195},
                     {"ImgFrmRO1", 4305, 525, 195, 195},     {"ImgFrmLB1", 200, 1615, 195, 195},
                     {"ImgFrmRB1", 4305, 1615, 195, 195},    {"ImgFrmLL1", 200, 720, 195, 895},
                     {"ImgFrmRL1", 4305, 720, 195, 895},     {"ImgFrmOL1", 200, 525, 4105, 195},
                     {"ImgFrmBL1", 395, 1615, 3910, 195},    {"ImgFrmLO2", 200, 1860, 195, 195},
                     {"ImgFrmRB2", 4305, 2950, 195, 195},    {"ImgFrmBL2", 395, 2950, 3910, 195},
                     {"PicListName", 395, 720, 3910, 1170},  {"ListName", -10, -10, 3940, 1200},
                     {"PicListURL", 395, 2055, 3910, 1170},  {"ListURL", -10, -10, 3940, 1200},
                     {"Label2", 200, 3100, 600, 180},        {"ImgTxtL", 850, 3050, 195, 195},
                     {"ImgTxtR", 4305, 3050, 195, 195},      {"ImgTxtM", 1045, 3050, 3260, 195},
                     {"TxtUrl", 1045, 3080, 3260, 155},      {"Label3", 200, 3430, 600, 180},
                     {"Combo1", 3265, 3380, 1335, 300},      {"ImgTxtL1", 850, 3380, 195, 195},
                     {"ImgTxtR1", 2775, 3380, 195, 195},     {"ImgTxtM1", 1045, 3380, 1730, 195},
                     {"TxtSM", 1045, 3410, 1730, 155},       {"ImgComOK", 1200, 3865, 195, 195},
                     {"ImgComCancel", 3405, 3865, 195, 195},
                 });
    EXPECT_EQ(add.layout["Label4"].left, 1450);
    EXPECT_EQ(add.layout["Label4"].top, 3945);
    EXPECT_EQ(add.layout["Label5"].left, 3655);
    EXPECT_EQ(add.layout["Label5"].top, 3945);
}

TEST(DialogLayout, GroupBordersFollowTheirCornerPictures) {
    const struct {
        int corner;
        int span;
    } cases[] = {{195, 1285}, {90, 1180}, {300, 1390}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corner);
        SkinSizes sizes = square(195);
        for (SkinKey cape :
             {SkinKey::win_cape1, SkinKey::win_cape2, SkinKey::win_cape3, SkinKey::win_cape4})
            setSize(sizes, cape, {c.corner, c.corner});
        const Layout layout = DialogLayout::adding(sizes, measures).layout;
        const TwipRect& top = layout["ImgFrmLO1"];
        EXPECT_EQ(layout["ImgFrmLB1"].bottom() - top.top, c.span);
        EXPECT_EQ(layout["ImgFrmRB1"].bottom() - top.top, c.span);
        EXPECT_EQ(layout["ImgFrmLO2"].top, layout["ImgFrmLB1"].bottom() + 50);
        EXPECT_EQ(layout["ImgFrmLL1"].top, top.bottom());
        EXPECT_EQ(layout["ImgFrmLL1"].bottom(), layout["ImgFrmLB1"].top);
        EXPECT_EQ(layout["ImgFrmRL1"].right(), layout["ImgFrmRO1"].right());
        EXPECT_EQ(layout["ImgFrmBL1"].bottom(), layout["ImgFrmLB1"].bottom());
        // The title list starts a corner's height in from the left corner.
        EXPECT_EQ(layout["PicListName"].left, top.left + c.corner);
    }
}

TEST(DialogLayout, EditLayoutHasOnlyTheTwoRowsAndTheButtons) {
    const DialogLayout::Sized edit = DialogLayout::editing(square(195), measures);
    EXPECT_EQ(edit.width, 4200);
    EXPECT_EQ(edit.height, 2200);
    expectPlaces(edit.layout, {
                                  {"ImgOptTitleR", 4005, 0, 195, 195},
                                  {"ImgOptB", 0, 2005, 4200, 195},
                                  {"ImgOptR", 4005, 0, 195, 2200},
                                  {"ImgOptClose", 3805, 0, 195, 195},
                                  {"ImgOptMin", 3560, 0, 195, 195},
                                  {"Label2", 200, 545, 600, 180},
                                  {"ImgTxtL", 850, 495, 195, 195},
                                  {"ImgTxtR", 3610, 495, 195, 195},
                                  {"ImgTxtM", 1045, 495, 2565, 195},
                                  {"TxtUrl", 1045, 525, 2565, 155},
                                  {"Label3", 200, 975, 600, 180},
                                  {"ImgTxtL1", 850, 925, 195, 195},
                                  {"ImgTxtR1", 3610, 925, 195, 195},
                                  {"TxtSM", 1045, 955, 2565, 155},
                                  {"ImgComOK", 1000, 1410, 195, 195},
                                  {"ImgComCancel", 3005, 1410, 195, 195},
                              });
    for (const char* absent : {"Label1", "ImgFrmLO1", "ImgFrmOL2", "PicListName", "ListName",
                               "PicListURL", "ListURL", "Combo1"})
        EXPECT_FALSE(edit.layout.contains(absent)) << absent;
}

TEST(DialogLayout, AboutBoxIsExactlyThePicture) {
    const DialogLayout::Sized about = DialogLayout::about({286 * 15, 181 * 15});
    EXPECT_EQ(about.width, 4290);
    EXPECT_EQ(about.height, 2715);
    EXPECT_TRUE(about.layout.placements().isEmpty());
}
