#include "mainwindow/MainWindow.h"

#include "config/IniFile.h"
#include "platform/WindowSystem.h"
#include "skin/ButtonPressFlag.h"
#include "skin/MouseReport.h"
#include "skin/SkinImage.h"
#include "skin/SkinLabel.h"
#include "skin/SkinLoader.h"
#include "skin/SkinnedButton.h"
#include "support/CannedHttpClient.h"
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

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSkin(folder, "T").write();
        skin = SkinLoader(folder.path(), ini, dialogs).load("T");
        window.applySkin(skin);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    SkinImage* image(const char* name) const {
        auto* found = window.findChild<SkinImage*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    SkinLabel* label(const char* name) const {
        auto* found = window.findChild<SkinLabel*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    bool shows(const char* name, SkinKey key) const {
        return image(name)->picture().cacheKey() == skin.images[key].cacheKey();
    }
    // A point of the window where no control lies.
    QPoint background() const {
        const QPoint pos(TwipRect::toPixels(1800), TwipRect::toPixels(750));
        EXPECT_EQ(window.childAt(pos), nullptr);
        return pos;
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    IniFile ini{dialogs, folder.path()};
    Skin skin;
    ButtonPressFlag flag;
    RecordingWindowSystem windows;
    CannedHttpClient http;
    MainWindow window{flag, windows, http};
    WindowMouse mouse{&window};
};

} // namespace

TEST_F(MainWindowTest, IsAFramelessFixedWidthWindow) {
    EXPECT_EQ(window.objectName(), "frmMain");
    EXPECT_EQ(window.windowTitle(), "Vanelink 2005");
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.size(), QSize(395, 363));
    const QPoint offCentre =
        window.geometry().center() - window.screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 1);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xD0, 0xE0, 0xF0));
}

TEST_F(MainWindowTest, EveryNamedControlIsPresentWithItsHint) {
    const struct {
        const char* name;
        const char* hint;
    } images[] = {
        {"ImgTitleLeft", ""},
        {"ImgTitleMain", ""},
        {"ImgTitleRight", ""},
        {"ImgWindowsLeft", ""},
        {"ImgWindowsRight", ""},
        {"ImgBottonLeft", ""},
        {"ImgBottonMain", ""},
        {"ImgBottonRight", ""},
        {"ImgTitleClose", "关闭"},
        {"ImgTitleMin", "切换到小窗口"},
        {"ImgComMin", "切换到小窗口"},
        {"ImgComBar", "游览网址"},
        {"ImgComSave", "增加网址"},
        {"ImgComOpt", "设置选项"},
        {"ImgComSkin", "更换软件皮肤"},
        {"ImgFra1ComAdd", "增加网址文件"},
        {"ImgFra1ComDel", "删除网址文件"},
        {"ImgFra2ComAdd", "增加网址分类"},
        {"ImgFra2ComDel", "删除网址分类"},
        {"ImgFra2ComName", "重命名网址分类"},
        {"ImgFrmTxtL1", "选择保存网址的文件"},
        {"ImgFrmTxtM1", "选择保存网址的文件"},
        {"ImgFrmTxtR1", "选择保存网址的文件"},
        {"ImgFrmTxtL2", "选择网址分类"},
        {"ImgFrmTxtM2", "选择网址分类"},
        {"ImgFrmTxtR2", "选择网址分类"},
        {"ImgTextL", ""},
        {"ImgTextM", "网址内容"},
        {"ImgTextR", "网址内容"},
    };
    for (const auto& c : images) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(image(c.name));
        EXPECT_EQ(image(c.name)->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_FALSE(image(c.name)->picture().isNull());
    }
    for (const char* part : {"LO", "LL", "LB", "RO", "BL", "RB", "RL", "OL"}) {
        for (int frame = 1; frame <= 3; ++frame) {
            const QByteArray name = QByteArray("ImgFrm") + part + QByteArray::number(frame);
            EXPECT_TRUE(image(name.constData()));
        }
    }
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } labels[] = {
        {"LabComMin", "小窗口", "切换到小窗口"},
        {"LabComBar", "浏览", "游览网址"},
        {"LabComSave", "操作", "增加网址"},
        {"LabComOpt", "设置", "设置选项"},
        {"LabComSkin", "换肤", "更换软件皮肤"},
        {"LabFra1ComAdd", "增加", "增加网址文件"},
        {"LabFra1ComDel", "删除", "删除网址文件"},
        {"LabFra2ComAdd", "增加", "增加网址分类"},
        {"LabFra2ComDel", "删除", "删除网址分类"},
        {"LabFra2ComName", "重名", "重命名网址分类"},
        {"LabFra1Head", "选择文件:", ""},
        {"LabFra2Head", "选择分类:", ""},
        {"LabMsg", "欢迎使用Vanelink软件-感谢您对Vanelink的支持!", ""},
    };
    for (const auto& c : labels) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(label(c.name));
        EXPECT_EQ(label(c.name)->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(label(c.name)->toolTip(), QString::fromUtf8(c.hint));
    }
    for (const char* box : {"TxtFile", "TxtFL", "TxtWZ"})
        EXPECT_TRUE(window.findChild<QLineEdit*>(box)) << box;
    EXPECT_TRUE(window.findChild<QLineEdit*>("TxtFile")->isReadOnly());
    EXPECT_TRUE(window.findChild<QLineEdit*>("TxtFL")->isReadOnly());
    EXPECT_FALSE(window.findChild<QLineEdit*>("TxtWZ")->isReadOnly());
    EXPECT_EQ(window.findChild<QListView*>("List2")->parentWidget()->objectName(), "Picture1");
    EXPECT_EQ(window.findChild<QTextBrowser*>("WebBro")->parentWidget()->objectName(), "PicMsg");
    EXPECT_EQ(window.findChild<QPushButton*>("Command1")->text(), "确定");
    EXPECT_GE(window.findChild<QPushButton*>("Command1")->y(), window.height());
    EXPECT_EQ(window.dropDownRowCount(), 1);
    EXPECT_EQ(window.dropDownRow(0)->text(), "NO");
    EXPECT_EQ(window.dropDownRow(0)->parentWidget()->objectName(), "PicMnu1");
    EXPECT_EQ(window.findChild<QWidget*>("List1"), nullptr);
}

TEST_F(MainWindowTest, LaysTheControlsOutInPixels) {
    EXPECT_EQ(image("ImgTitleRight")->geometry(), QRect(382, 0, 13, 13));
    EXPECT_EQ(image("ImgTitleMain")->geometry(), QRect(13, 0, 369, 13));
    EXPECT_TRUE(image("ImgTitleMain")->stretch());
    EXPECT_FALSE(image("ImgTitleClose")->stretch());
    EXPECT_EQ(image("ImgFra1ComAdd")->geometry(), QRect(33, 86, 43, 17));
    EXPECT_TRUE(image("ImgFra1ComAdd")->stretch());
    EXPECT_EQ(window.findChild<QWidget*>("Picture1")->geometry(), QRect(21, 170, 329, 135));
    EXPECT_EQ(window.findChild<QWidget*>("List2")->geometry(), QRect(-1, -1, 331, 138));
    EXPECT_EQ(window.findChild<QWidget*>("TxtWZ")->geometry(), QRect(33, 125, 329, 10));
    EXPECT_EQ(label("LabComBar")->pos(), QPoint(37, 144));
}

TEST_F(MainWindowTest, DressesTextColoursFontsAndHidesTheNewsStrip) {
    EXPECT_FALSE(window.findChild<QWidget*>("PicMsg")->isVisible());
    EXPECT_FALSE(label("LabMsg")->isVisible());
    const QColor com(0, 0, 0x80);
    EXPECT_EQ(window.findChild<QWidget*>("List2")->palette().color(QPalette::Text), com);
    EXPECT_EQ(window.findChild<QWidget*>("List2")->font().pointSize(), 9);
    EXPECT_EQ(window.findChild<QWidget*>("TxtWZ")->palette().color(QPalette::Text), com);
    EXPECT_EQ(label("LabComBar")->palette().color(QPalette::WindowText), com);
    for (const char* head : {"LabFra1Head", "LabFra2Head"}) {
        SCOPED_TRACE(head);
        EXPECT_EQ(label(head)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(label(head)->font().families().value(0), "方正舒体");
        EXPECT_TRUE(label(head)->font().bold());
        EXPECT_EQ(label(head)->font().pointSize(), 11);
    }
}

TEST_F(MainWindowTest, WelcomeLabelTextStartsClearOfTheBottomBarsLeftPiece) {
    for (const int leftPieceTwips : {195, 330, 600}) {
        SCOPED_TRACE(leftPieceTwips);
        TempProgramFolder other;
        TestSkin(other, "B").size(SkinKey::botton1, {leftPieceTwips, 195}).write();
        IniFile otherIni(dialogs, other.path());
        window.applySkin(SkinLoader(other.path(), otherIni, dialogs).load("B"));
        SkinLabel* message = label("LabMsg");
        message->setText(QStringLiteral("Connection refused"));
        message->show();

        const QImage drawn = message->grab().toImage();
        int firstInk = drawn.width();
        for (int x = 0; x < drawn.width() && firstInk == drawn.width(); ++x)
            for (int y = 0; y < drawn.height(); ++y)
                if (qGray(drawn.pixel(x, y)) < 128)
                    firstInk = x;
        ASSERT_LT(firstInk, drawn.width()) << "the text is drawn";
        EXPECT_GE(message->x() + firstInk, image("ImgBottonLeft")->geometry().right() + 1);
        EXPECT_EQ(window.childAt(message->pos() + QPoint(firstInk, drawn.height() / 2)), message);
    }
}

TEST_F(MainWindowTest, StackingPutsCaptionsOverButtonsAndBoxesOverPictures) {
    // A wide button picture so its caption lies on it.
    TempProgramFolder other;
    TestSkin(other, "W").size(SkinKey::win_buttons1, {735, 330}).write();
    IniFile otherIni(dialogs, other.path());
    window.applySkin(SkinLoader(other.path(), otherIni, dialogs).load("W"));
    EXPECT_EQ(window.childAt(mouse.at(label("LabComSave"))), label("LabComSave"));
    EXPECT_EQ(window.childAt(mouse.at(window.findChild<QWidget*>("TxtWZ"))),
              window.findChild<QWidget*>("TxtWZ"));
    const QPoint titleCorner = image("ImgTitleClose")->geometry().topLeft();
    EXPECT_EQ(window.childAt(titleCorner), image("ImgTitleClose"));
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
    mouse.move(image("ImgComBar"));
    EXPECT_TRUE(shows("ImgComBar", SkinKey::win_button2));
    mouse.press(image("ImgComBar"));
    EXPECT_TRUE(shows("ImgComBar", SkinKey::win_button3));
    EXPECT_TRUE(flag.pressed);
    mouse.release(image("ImgComBar"));
    EXPECT_FALSE(flag.pressed);
    EXPECT_TRUE(shows("ImgComBar", SkinKey::win_button3));
    mouse.move(image("ImgComBar"));
    EXPECT_TRUE(shows("ImgComBar", SkinKey::win_button2));
}

TEST_F(MainWindowTest, CaptionDrivesItsButton) {
    QSignalSpy clicked(label("LabComSkin")->mouse(), &MouseReport::clicked);
    mouse.move(label("LabComSkin"));
    EXPECT_TRUE(shows("ImgComSkin", SkinKey::win_buttons2));
    mouse.press(label("LabComSkin"));
    EXPECT_TRUE(shows("ImgComSkin", SkinKey::win_buttons3));
    EXPECT_TRUE(flag.pressed);
    mouse.release(label("LabComSkin"));
    EXPECT_FALSE(flag.pressed);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(MainWindowTest, DragOffAndReleaseKeepsThePressedPictureUntilTheBackground) {
    QSignalSpy barClicked(image("ImgComBar")->mouse(), &MouseReport::clicked);
    QSignalSpy otherClicked(image("ImgFrmTxtR1")->mouse(), &MouseReport::clicked);
    mouse.press(image("ImgComBar"));
    mouse.move(image("ImgFrmTxtR1"));
    mouse.release(image("ImgFrmTxtR1"));

    EXPECT_FALSE(flag.pressed);
    EXPECT_TRUE(shows("ImgComBar", SkinKey::win_button3));
    EXPECT_TRUE(shows("ImgFrmTxtR1", SkinKey::win_text_right1));
    EXPECT_EQ(barClicked.count(), 0);
    EXPECT_EQ(otherClicked.count(), 0);

    mouse.moveTo(background());
    EXPECT_TRUE(shows("ImgComBar", SkinKey::win_button1));
}

TEST_F(MainWindowTest, PressedFlagSuppressesHover) {
    flag.pressed = true;
    ASSERT_EQ(window.childAt(mouse.at(image("ImgComBar"))), image("ImgComBar"));
    mouse.move(image("ImgComBar"));
    EXPECT_TRUE(shows("ImgComBar", SkinKey::win_button1));
    ASSERT_EQ(window.childAt(mouse.at(image("ImgFrmTxtR1"))), image("ImgFrmTxtR1"));
    mouse.move(image("ImgFrmTxtR1"));
    EXPECT_TRUE(shows("ImgFrmTxtR1", SkinKey::win_text_right1));
}

TEST_F(MainWindowTest, TitleButtonsShowTheirPartnerNormal) {
    mouse.move(image("ImgTitleClose"));
    EXPECT_TRUE(shows("ImgTitleClose", SkinKey::win_close2));
    mouse.move(image("ImgTitleMin"));
    EXPECT_TRUE(shows("ImgTitleMin", SkinKey::win_min2));
    EXPECT_TRUE(shows("ImgTitleClose", SkinKey::win_close1));

    mouse.move(image("ImgTitleClose"));
    flag.pressed = true;
    mouse.move(image("ImgTitleMin"));
    EXPECT_TRUE(shows("ImgTitleMin", SkinKey::win_min1));
    EXPECT_TRUE(shows("ImgTitleClose", SkinKey::win_close1));
}

TEST_F(MainWindowTest, ResetMainButtonsRestoresEveryButtonAndHidesThePanel) {
    for (const char* name :
         {"ImgTitleClose", "ImgFra2ComName", "ImgFrmTxtR2", "ImgComSkin", "ImgComMin"})
        window.button(name)->show(SkinnedButton::Pressed);
    window.findChild<QWidget*>("PicMnu1")->show();
    window.setDropDownShowsFiles(true);
    flag.pressed = true;

    window.resetButtons();

    EXPECT_TRUE(shows("ImgTitleClose", SkinKey::win_close1));
    EXPECT_TRUE(shows("ImgFra2ComName", SkinKey::win_button1));
    EXPECT_TRUE(shows("ImgFrmTxtR2", SkinKey::win_text_right1));
    EXPECT_TRUE(shows("ImgComSkin", SkinKey::win_buttons1));
    EXPECT_TRUE(shows("ImgComMin", SkinKey::win_button1));
    EXPECT_FALSE(window.findChild<QWidget*>("PicMnu1")->isVisible());
    EXPECT_FALSE(window.dropDownShowsFiles());
    EXPECT_TRUE(flag.pressed);
}

TEST_F(MainWindowTest, OnlyTheBackgroundAndTitleBarResetButtons) {
    const struct {
        const char* over;
        bool resets;
    } cases[] = {
        {"ImgTitleMain", true},    {"ImgTitleLeft", true}, {"ImgFrmLO1", false},
        {"ImgWindowsLeft", false}, {"TxtWZ", false},       {"Picture1", false},
        {"LabFra1Head", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.over);
        mouse.move(image("ImgFrmTxtR1"));
        ASSERT_TRUE(shows("ImgFrmTxtR1", SkinKey::win_text_right2));
        mouse.move(window.findChild<QWidget*>(c.over));
        EXPECT_EQ(shows("ImgFrmTxtR1", SkinKey::win_text_right1), c.resets);
    }
}

TEST_F(MainWindowTest, PressOnTheTitleBarDragsTheWindow) {
    mouse.press(image("ImgTitleMain"), Qt::RightButton);
    mouse.release(image("ImgTitleMain"), Qt::RightButton);
    ASSERT_EQ(windows.drags.size(), 1);
    EXPECT_EQ(windows.drags[0], &window);
    EXPECT_FALSE(flag.pressed);
}

TEST_F(MainWindowTest, DropDownRowsStackBelowRowZero) {
    for (int i = 0; i < 5; ++i)
        window.addDropDownRow();
    ASSERT_EQ(window.dropDownRowCount(), 6);
    EXPECT_EQ(window.dropDownRowPlace(1), (TwipRect{0, 195, 1455, 195}));
    EXPECT_EQ(window.dropDownRowPlace(5), (TwipRect{0, 975, 1455, 195}));
    EXPECT_EQ(window.dropDownRow(5)->geometry(), QRect(0, 65, 97, 13));
    EXPECT_EQ(window.dropDownRow(5)->objectName(), "TxtFileName");
    EXPECT_FALSE(window.dropDownRow(5)->isHidden());
}

TEST_F(MainWindowTest, HoveredRowTakesTheBackColourAndTheOthersWhite) {
    auto* panel = window.findChild<QWidget*>("PicMnu1");
    for (int i = 0; i < 3; ++i)
        window.addDropDownRow();
    panel->setGeometry(0, 30, 97, 52);
    panel->show();
    for (int i = 0; i < 4; ++i)
        window.dropDownRow(i)->setText(QStringLiteral("文件%1").arg(i));
    const auto background = [&](int row) {
        return window.dropDownRow(row)->palette().color(QPalette::Window);
    };
    const QColor back(0xD0, 0xE0, 0xF0);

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
    mouse.press(window.dropDownRow(3));
    mouse.release(window.dropDownRow(3));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 3);
    EXPECT_TRUE(panel->isVisible());
}
