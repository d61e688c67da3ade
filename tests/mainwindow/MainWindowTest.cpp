/*
 * Checks the skinned main window as a real, shown widget tree. The fixture writes a test skin
 * named T into a temporary program folder, loads it through SkinLoader with an IniFile that
 * answers through scripted dialogs, applies it and waits until the window is exposed, so every
 * test starts from a laid-out, visible window. Controls are found by their MainNames object names.
 * Which state a button shows is read by comparing QPixmap cache keys against the loaded skin's
 * images. MainWindow shares the press flag, the recording window system and the canned HTTP client
 * with the tests, so they can set or read the flag and inspect recorded drags.
 */
#include "mainwindow/MainWindow.h"

#include "config/IniFile.h"
#include "platform/UserInterface.h"
#include "skin/MainNames.h"
#include "skin/SkinControls.h"
#include "skin/SkinLoader.h"
#include "support/CannedHttpClient.h"
#include "support/ControlNameOutput.h"
#include "support/RecordingWindowSystem.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/TestSkin.h"
#include "support/WindowMouse.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

namespace N = MainNames;

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin(folder, "T").write();
        skin = SkinLoader(folder.path(), ini, dialogs).load("T");
        window.applySkin(skin);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Returns null after a non-fatal failure naming the control. The loops below put ASSERT_TRUE
    // on the result before they use it.
    SkinImage* image(ControlName name) const {
        auto* found = window.findChild<SkinImage*>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    SkinLabel* label(ControlName name) const {
        auto* found = window.findChild<SkinLabel*>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    bool shows(ControlName name, SkinKey key) const {
        // Holds only when the control's picture shares its pixmap data with the skin's image for
        // key. A picture that looks the same but was loaded separately has a different cache key.
        return image(name)->picture().cacheKey() == skin.images[key].cacheKey();
    }
    // A point of the window where no control lies.
    QPoint background() const {
        // At 15 twips per pixel (the drop-down row test traces this scale), 1800 and 750 twips are
        // 120 and 50 px. The EXPECT catches a layout that puts a control on this spot.
        const QPoint pos(TwipRect::toPixels(1800), TwipRect::toPixels(750));
        EXPECT_EQ(window.childAt(pos), nullptr);
        return pos;
    }

    // Members are built in declaration order. The folder, dialogs and ini must exist before SetUp
    // loads the skin.
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    IniFile ini{dialogs, folder.path()};
    Skin skin;
    ButtonPressFlag flag;
    RecordingWindowSystem windows;
    CannedHttpClient http;
    // Declared after flag, windows and http, so it is built after them and destroyed before the
    // objects it holds references to.
    MainWindow window{flag, windows, http};
    WindowMouse mouse{&window};
};

} // namespace

TEST_F(MainWindowTest, IsAFramelessFixedWidthWindow) {
    EXPECT_EQ(window.objectName(), N::frmMain);
    EXPECT_EQ(window.windowTitle(), "Vanelink 2005");
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    // 395 by 363 px. Both numbers are odd, so centring can land half a pixel off, which is why the
    // check below allows one pixel.
    EXPECT_EQ(window.size(), QSize(395, 363));
    const QPoint offCentre =
        window.geometry().center() - window.screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 1);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xD0, 0xE0, 0xF0));
}

TEST_F(MainWindowTest, EveryNamedControlIsPresentWithItsHint) {
    const struct {
        ControlName name;
        const char* hint;
    } images[] = {
        {N::imgTitleLeft, ""},
        {N::imgTitleMain, ""},
        {N::imgTitleRight, ""},
        {N::imgWindowsLeft, ""},
        {N::imgWindowsRight, ""},
        {N::imgBottonLeft, ""},
        {N::imgBottonMain, ""},
        {N::imgBottonRight, ""},
        {N::imgTitleClose, "关闭"},
        {N::imgTitleMin, "切换到小窗口"},
        {N::imgComMin, "切换到小窗口"},
        {N::imgComBar, "游览网址"},
        {N::imgComSave, "增加网址"},
        {N::imgComOpt, "设置选项"},
        {N::imgComSkin, "更换软件皮肤"},
        {N::imgFra1ComAdd, "增加网址文件"},
        {N::imgFra1ComDel, "删除网址文件"},
        {N::imgFra2ComAdd, "增加网址分类"},
        {N::imgFra2ComDel, "删除网址分类"},
        {N::imgFra2ComName, "重命名网址分类"},
        {N::imgFrmTxtL1, "选择保存网址的文件"},
        {N::imgFrmTxtM1, "选择保存网址的文件"},
        {N::imgFrmTxtR1, "选择保存网址的文件"},
        {N::imgFrmTxtL2, "选择网址分类"},
        {N::imgFrmTxtM2, "选择网址分类"},
        {N::imgFrmTxtR2, "选择网址分类"},
        {N::imgTextL, ""},
        {N::imgTextM, "网址内容"},
        {N::imgTextR, "网址内容"},
    };
    // ASSERT_TRUE stops this case before a missing image is dereferenced. The picture must be
    // loaded, not null.
    for (const auto& c : images) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(image(c.name));
        EXPECT_EQ(image(c.name)->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_FALSE(image(c.name)->picture().isNull());
    }
    // Frame pieces only have to exist. Their hints and pictures are not checked.
    for (const ControlName framePiece :
         {N::imgFrmLO1, N::imgFrmLL1, N::imgFrmLB1, N::imgFrmRO1, N::imgFrmBL1, N::imgFrmRB1,
          N::imgFrmRL1, N::imgFrmOL1, N::imgFrmLO2, N::imgFrmLL2, N::imgFrmLB2, N::imgFrmRO2,
          N::imgFrmBL2, N::imgFrmRB2, N::imgFrmRL2, N::imgFrmOL2, N::imgFrmLO3, N::imgFrmLL3,
          N::imgFrmLB3, N::imgFrmRO3, N::imgFrmBL3, N::imgFrmRB3, N::imgFrmRL3, N::imgFrmOL3})
        EXPECT_TRUE(image(framePiece));
    const struct {
        ControlName name;
        const char* caption;
        const char* hint;
    } labels[] = {
        {N::labComMin, "小窗口", "切换到小窗口"},
        {N::labComBar, "浏览", "游览网址"},
        {N::labComSave, "操作", "增加网址"},
        {N::labComOpt, "设置", "设置选项"},
        {N::labComSkin, "换肤", "更换软件皮肤"},
        {N::labFra1ComAdd, "增加", "增加网址文件"},
        {N::labFra1ComDel, "删除", "删除网址文件"},
        {N::labFra2ComAdd, "增加", "增加网址分类"},
        {N::labFra2ComDel, "删除", "删除网址分类"},
        {N::labFra2ComName, "重名", "重命名网址分类"},
        {N::labFra1Head, "选择文件:", ""},
        {N::labFra2Head, "选择分类:", ""},
        {N::labMsg, "欢迎使用Vanelink软件-感谢您对Vanelink的支持!", ""},
    };
    for (const auto& c : labels) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(label(c.name));
        EXPECT_EQ(label(c.name)->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(label(c.name)->toolTip(), QString::fromUtf8(c.hint));
    }
    // The file and category boxes are read-only, and the address box can be edited.
    for (ControlName box : {N::txtFile, N::txtFL, N::txtWZ})
        EXPECT_TRUE(window.findChild<QLineEdit*>(box)) << box;
    EXPECT_TRUE(window.findChild<QLineEdit*>(N::txtFile)->isReadOnly());
    EXPECT_TRUE(window.findChild<QLineEdit*>(N::txtFL)->isReadOnly());
    EXPECT_FALSE(window.findChild<QLineEdit*>(N::txtWZ)->isReadOnly());
    // The list sits inside picture1, and the text browser sits inside picMsg.
    EXPECT_EQ(window.findChild<QListView*>(N::list2)->parentWidget()->objectName(), N::picture1);
    EXPECT_EQ(window.findChild<QTextBrowser*>(N::webBro)->parentWidget()->objectName(), N::picMsg);
    EXPECT_EQ(window.findChild<QPushButton*>(N::command1)->text(), "确定");
    // The button's top is at or below the window's height, so it lies outside the visible area.
    EXPECT_GE(window.findChild<QPushButton*>(N::command1)->y(), window.height());
    // The drop-down starts with a single row, row zero, which reads NO and sits inside picMnu1.
    EXPECT_EQ(window.dropDownRowCount(), 1);
    EXPECT_EQ(window.dropDownRow(0)->text(), "NO");
    EXPECT_EQ(window.dropDownRow(0)->parentWidget()->objectName(), N::picMnu1);
    EXPECT_EQ(window.findChild<QWidget*>("List1"), nullptr);
}

TEST_F(MainWindowTest, LaysTheControlsOutInPixels) {
    // The right title piece is 13 px wide at x = 395 - 13 = 382. The stretched middle piece fills
    // 13..381, which is 369 px.
    EXPECT_EQ(image(N::imgTitleRight)->geometry(), QRect(382, 0, 13, 13));
    EXPECT_EQ(image(N::imgTitleMain)->geometry(), QRect(13, 0, 369, 13));
    EXPECT_TRUE(image(N::imgTitleMain)->stretch());
    EXPECT_FALSE(image(N::imgTitleClose)->stretch());
    EXPECT_EQ(image(N::imgFra1ComAdd)->geometry(), QRect(33, 86, 43, 17));
    EXPECT_TRUE(image(N::imgFra1ComAdd)->stretch());
    EXPECT_EQ(window.findChild<QWidget*>(N::picture1)->geometry(), QRect(21, 170, 329, 135));
    // The list starts at -1,-1 and is 2 px wider and 3 px taller than picture1 (331 vs 329, 138 vs
    // 135), so it overhangs its holder's edges.
    EXPECT_EQ(window.findChild<QWidget*>(N::list2)->geometry(), QRect(-1, -1, 331, 138));
    EXPECT_EQ(window.findChild<QWidget*>(N::txtWZ)->geometry(), QRect(33, 125, 329, 10));
    EXPECT_EQ(label(N::labComBar)->pos(), QPoint(37, 144));
}

TEST_F(MainWindowTest, DressesTextColoursFontsAndHidesTheNewsStrip) {
    // After only applySkin no message page has arrived, so both the news strip and the message
    // label stay hidden.
    EXPECT_FALSE(window.findChild<QWidget*>(N::picMsg)->isVisible());
    EXPECT_FALSE(label(N::labMsg)->isVisible());
    const QColor com(0, 0, 0x80);
    EXPECT_EQ(window.findChild<QWidget*>(N::list2)->palette().color(QPalette::Text), com);
    EXPECT_EQ(window.findChild<QWidget*>(N::list2)->font().pointSize(), 9);
    EXPECT_EQ(window.findChild<QWidget*>(N::txtWZ)->palette().color(QPalette::Text), com);
    EXPECT_EQ(label(N::labComBar)->palette().color(QPalette::WindowText), com);
    for (ControlName head : {N::labFra1Head, N::labFra2Head}) {
        SCOPED_TRACE(head);
        EXPECT_EQ(label(head)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(label(head)->font().families().value(0), "方正舒体");
        EXPECT_TRUE(label(head)->font().bold());
        EXPECT_EQ(label(head)->font().pointSize(), 11);
    }
}

TEST_F(MainWindowTest, WelcomeLabelTextStartsClearOfTheBottomBarsLeftPiece) {
    // The left bottom piece is 13, 22 and 40 px wide in turn. A fresh window skin is applied for
    // each width.
    for (const int leftPieceTwips : {195, 330, 600}) {
        SCOPED_TRACE(leftPieceTwips);
        TempProgramFolder other;
        TestSkin(other, "B").size(SkinKey::botton1, {leftPieceTwips, 195}).write();
        IniFile otherIni(dialogs, other.path());
        window.applySkin(SkinLoader(other.path(), otherIni, dialogs).load("B"));
        SkinLabel* message = label(N::labMsg);
        message->setText(QStringLiteral("Connection refused"));
        message->show();

        // Scans the grabbed label column by column for the first pixel darker than mid-grey. The
        // outer loop ends once firstInk has moved off its start value of the width.
        const QImage drawn = message->grab().toImage();
        int firstInk = drawn.width();
        for (int x = 0; x < drawn.width() && firstInk == drawn.width(); ++x)
            for (int y = 0; y < drawn.height(); ++y)
                if (qGray(drawn.pixel(x, y)) < 128)
                    firstInk = x;
        ASSERT_LT(firstInk, drawn.width()) << "the text is drawn";
        // right() + 1 is the first column past the left piece. For example, at 600 twips the piece
        // is 40 px wide, so the first ink must start at least 40 px past the piece's x.
        EXPECT_GE(message->x() + firstInk, image(N::imgBottonLeft)->geometry().right() + 1);
        // The middle of the first inked column must hit the label itself, so no sibling is stacked
        // over the start of the text.
        EXPECT_EQ(window.childAt(message->pos() + QPoint(firstInk, drawn.height() / 2)), message);
    }
}

TEST_F(MainWindowTest, StackingPutsCaptionsOverButtonsAndBoxesOverPictures) {
    // A wide button picture so its caption lies on it.
    TempProgramFolder other;
    // 735 by 330 twips is 49 by 22 px, wide enough that the caption falls inside its button.
    TestSkin(other, "W").size(SkinKey::win_buttons1, {735, 330}).write();
    IniFile otherIni(dialogs, other.path());
    window.applySkin(SkinLoader(other.path(), otherIni, dialogs).load("W"));
    // The caption must be stacked above its button picture, and the address box above the picture
    // behind it.
    EXPECT_EQ(window.childAt(mouse.at(label(N::labComSave))), label(N::labComSave));
    EXPECT_EQ(window.childAt(mouse.at(window.findChild<QWidget*>(N::txtWZ))),
              window.findChild<QWidget*>(N::txtWZ));
    const QPoint titleCorner = image(N::imgTitleClose)->geometry().topLeft();
    // The close button must be above the title bar picture at its own top-left corner.
    EXPECT_EQ(window.childAt(titleCorner), image(N::imgTitleClose));
}

TEST_F(MainWindowTest, ApplyingTheSameSkinTwiceGivesTheSameLayout) {
    QHash<QString, QRect> first;
    for (QWidget* child : window.findChildren<QWidget*>())
        first.insert(child->objectName() + QString::number(quintptr(child)), child->geometry());
    window.applySkin(skin);
    for (QWidget* child : window.findChildren<QWidget*>())
        EXPECT_EQ(child->geometry(),
                  first.value(child->objectName() + QString::number(quintptr(child))))
            << child->objectName().toStdString();
}

TEST_F(MainWindowTest, HoverPressAndReleaseSwapPictures) {
    // Hover shows picture 2 and a press shows picture 3 and sets the flag. Release clears the flag
    // but keeps picture 3 until the mouse moves again.
    mouse.move(image(N::imgComBar));
    EXPECT_TRUE(shows(N::imgComBar, SkinKey::win_button2));
    mouse.press(image(N::imgComBar));
    EXPECT_TRUE(shows(N::imgComBar, SkinKey::win_button3));
    EXPECT_TRUE(flag.pressed);
    mouse.release(image(N::imgComBar));
    EXPECT_FALSE(flag.pressed);
    EXPECT_TRUE(shows(N::imgComBar, SkinKey::win_button3));
    mouse.move(image(N::imgComBar));
    EXPECT_TRUE(shows(N::imgComBar, SkinKey::win_button2));
}

// Hover and press on the caption change its button's pictures. The caption's own MouseReport emits
// clicked once for a press and release over it.
TEST_F(MainWindowTest, CaptionDrivesItsButton) {
    QSignalSpy clicked(label(N::labComSkin)->mouse(), &MouseReport::clicked);
    mouse.move(label(N::labComSkin));
    EXPECT_TRUE(shows(N::imgComSkin, SkinKey::win_buttons2));
    mouse.press(label(N::labComSkin));
    EXPECT_TRUE(shows(N::imgComSkin, SkinKey::win_buttons3));
    EXPECT_TRUE(flag.pressed);
    mouse.release(label(N::labComSkin));
    EXPECT_FALSE(flag.pressed);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(MainWindowTest, DragOffAndReleaseKeepsThePressedPictureUntilTheBackground) {
    QSignalSpy barClicked(image(N::imgComBar)->mouse(), &MouseReport::clicked);
    QSignalSpy otherClicked(image(N::imgFrmTxtR1)->mouse(), &MouseReport::clicked);
    // The press and the release land on different controls, so neither one may report a click.
    mouse.press(image(N::imgComBar));
    mouse.move(image(N::imgFrmTxtR1));
    mouse.release(image(N::imgFrmTxtR1));

    EXPECT_FALSE(flag.pressed);
    EXPECT_TRUE(shows(N::imgComBar, SkinKey::win_button3));
    // While the flag was set during the drag, the control under the mouse did not take its hover
    // picture.
    EXPECT_TRUE(shows(N::imgFrmTxtR1, SkinKey::win_text_right1));
    EXPECT_EQ(barClicked.count(), 0);
    EXPECT_EQ(otherClicked.count(), 0);

    // Only reaching the background returns the bar to its normal picture.
    mouse.moveTo(background());
    EXPECT_TRUE(shows(N::imgComBar, SkinKey::win_button1));
}

TEST_F(MainWindowTest, PressedFlagSuppressesHover) {
    // The flag is set directly, without a press, so hover is suppressed while no button shows
    // pressed. The ASSERTs confirm that the mouse point lands on the intended image.
    flag.pressed = true;
    ASSERT_EQ(window.childAt(mouse.at(image(N::imgComBar))), image(N::imgComBar));
    mouse.move(image(N::imgComBar));
    EXPECT_TRUE(shows(N::imgComBar, SkinKey::win_button1));
    ASSERT_EQ(window.childAt(mouse.at(image(N::imgFrmTxtR1))), image(N::imgFrmTxtR1));
    mouse.move(image(N::imgFrmTxtR1));
    EXPECT_TRUE(shows(N::imgFrmTxtR1, SkinKey::win_text_right1));
}

TEST_F(MainWindowTest, TitleButtonsShowTheirPartnerNormal) {
    mouse.move(image(N::imgTitleClose));
    EXPECT_TRUE(shows(N::imgTitleClose, SkinKey::win_close2));
    // Hovering one title button puts its partner back to normal.
    mouse.move(image(N::imgTitleMin));
    EXPECT_TRUE(shows(N::imgTitleMin, SkinKey::win_min2));
    EXPECT_TRUE(shows(N::imgTitleClose, SkinKey::win_close1));

    // With the flag set, moving to the other title button still resets its partner but does not
    // hover it.
    mouse.move(image(N::imgTitleClose));
    flag.pressed = true;
    mouse.move(image(N::imgTitleMin));
    EXPECT_TRUE(shows(N::imgTitleMin, SkinKey::win_min1));
    EXPECT_TRUE(shows(N::imgTitleClose, SkinKey::win_close1));
}

TEST_F(MainWindowTest, ResetMainButtonsRestoresEveryButtonAndHidesThePanel) {
    const MainControls& c = window.controls();
    for (SkinnedButton* button :
         {c.close, c.renameCategory, c.chooseCategory, c.skinMenu, c.smallWindow})
        button->show(SkinnedButton::Pressed);
    window.findChild<QWidget*>(N::picMnu1)->show();
    window.setDropDownShowsFiles(true);
    flag.pressed = true;

    window.resetButtons();

    EXPECT_TRUE(shows(N::imgTitleClose, SkinKey::win_close1));
    EXPECT_TRUE(shows(N::imgFra2ComName, SkinKey::win_button1));
    EXPECT_TRUE(shows(N::imgFrmTxtR2, SkinKey::win_text_right1));
    EXPECT_TRUE(shows(N::imgComSkin, SkinKey::win_buttons1));
    EXPECT_TRUE(shows(N::imgComMin, SkinKey::win_button1));
    EXPECT_FALSE(window.findChild<QWidget*>(N::picMnu1)->isVisible());
    EXPECT_FALSE(window.dropDownShowsFiles());
    // resetButtons leaves the press flag as it was.
    EXPECT_TRUE(flag.pressed);
}

TEST_F(MainWindowTest, OnlyTheBackgroundAndTitleBarResetButtons) {
    const struct {
        ControlName over;
        bool resets;
    } cases[] = {
        {N::imgTitleMain, true},    {N::imgTitleLeft, true}, {N::imgFrmLO1, false},
        {N::imgWindowsLeft, false}, {N::txtWZ, false},       {N::picture1, false},
        {N::labFra1Head, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.over);
        // Each case first hovers imgFrmTxtR1 so that the move under test has a hovered picture to
        // reset or to keep.
        mouse.move(image(N::imgFrmTxtR1));
        ASSERT_TRUE(shows(N::imgFrmTxtR1, SkinKey::win_text_right2));
        mouse.move(window.findChild<QWidget*>(c.over));
        EXPECT_EQ(shows(N::imgFrmTxtR1, SkinKey::win_text_right1), c.resets);
    }
}

TEST_F(MainWindowTest, PressOnTheTitleBarDragsTheWindow) {
    // A right-button press on the title bar records exactly one drag of this window and does not
    // set the press flag.
    mouse.press(image(N::imgTitleMain), Qt::RightButton);
    mouse.release(image(N::imgTitleMain), Qt::RightButton);
    ASSERT_EQ(windows.drags.size(), 1);
    EXPECT_EQ(windows.drags[0], &window);
    EXPECT_FALSE(flag.pressed);
}

TEST_F(MainWindowTest, DropDownRowsStackBelowRowZero) {
    // With row zero, this gives six rows.
    for (int i = 0; i < 5; ++i)
        window.addDropDownRow();
    ASSERT_EQ(window.dropDownRowCount(), 6);
    // Row i is placed at y = 195·i twips, 1455 wide and 195 tall. Row 5 is at 975 twips, which is
    // 65 px, in a 97 by 13 px box.
    EXPECT_EQ(window.dropDownRowPlace(1), (TwipRect{0, 195, 1455, 195}));
    EXPECT_EQ(window.dropDownRowPlace(5), (TwipRect{0, 975, 1455, 195}));
    EXPECT_EQ(window.dropDownRow(5)->geometry(), QRect(0, 65, 97, 13));
    EXPECT_EQ(window.dropDownRow(5)->objectName(), N::txtFileName);
    EXPECT_FALSE(window.dropDownRow(5)->isHidden());
}

TEST_F(MainWindowTest, HoveredRowTakesTheBackColourAndTheOthersWhite) {
    auto* panel = window.findChild<QWidget*>(N::picMnu1);
    for (int i = 0; i < 3; ++i)
        window.addDropDownRow();
    // 52 px holds exactly four 13 px rows.
    panel->setGeometry(0, 30, 97, 52);
    panel->show();
    for (int i = 0; i < 4; ++i)
        window.dropDownRow(i)->setText(QStringLiteral("文件%1").arg(i));
    const auto background = [&](int row) {
        return window.dropDownRow(row)->palette().color(QPalette::Window);
    };
    const QColor back(0xD0, 0xE0, 0xF0);

    // The hovered row takes the window's back colour and its own text as its tooltip. Every other
    // row turns white.
    mouse.move(window.dropDownRow(2));
    EXPECT_EQ(background(2), back);
    EXPECT_EQ(window.dropDownRow(2)->toolTip(), "文件2");
    EXPECT_EQ(background(0), QColor(Qt::white));
    EXPECT_EQ(background(3), QColor(Qt::white));

    mouse.move(window.dropDownRow(0));
    EXPECT_EQ(background(0), back);
    for (int row : {1, 2, 3})
        EXPECT_EQ(background(row), QColor(Qt::white)) << row;

    QSignalSpy chosen(&window, &MainWindow::dropDownRowClicked);
    // A click on row 3 emits that index once and leaves the panel open.
    mouse.press(window.dropDownRow(3));
    mouse.release(window.dropDownRow(3));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 3);
    EXPECT_TRUE(panel->isVisible());
}
