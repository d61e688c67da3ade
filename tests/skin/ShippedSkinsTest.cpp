// The skins and the about picture shipped in assets/, read the way the program reads them.

#include "config/IniFile.h"
#include "skin/Layout.h"
#include "skin/SkinKey.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString Assets = QStringLiteral(LINKVANE_SOURCE_DIR "/assets");

struct ShippedSkin {
    const char* label;
    const char* name;
    const char* skinIndex;
    bool hexColours;
};

void PrintTo(const ShippedSkin& skin, std::ostream* out) {
    *out << skin.label;
}

const ShippedSkin Skins[] = {{"SeaBlue", "海蓝", "1", false}, {"Amber", "琥珀", "2", true}};

class ShippedSkinTest : public ::testing::TestWithParam<ShippedSkin> {
protected:
    QString folder() const { return Assets + "/Skin/" + QString::fromUtf8(GetParam().name); }
    QString ini() const { return folder() + "/skin.ini"; }
    QString value(const char* section, const QString& key) const {
        return IniFile::readValueQuietly(ini(), QString::fromLatin1(section), key);
    }
    QImage picture(const QString& key) const {
        return QImage(folder() + '/' + value("folder", key));
    }
    QSize size(const QString& key) const { return picture(key).size(); }
};

TEST_P(ShippedSkinTest, IsListedAsAValidSkin) {
    EXPECT_EQ(value("main", "Edition"), "3.1");
    EXPECT_EQ(value("SkinInfo", "SkinIndex"), GetParam().skinIndex);
}

TEST_P(ShippedSkinTest, IniIsPlainCrLfTextWithoutBlankLines) {
    QFile file(ini());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    for (const QByteArray& line : lines) {
        ASSERT_TRUE(line.endsWith('\r')) << line.constData();
        const QByteArray text = line.chopped(1);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_EQ(text, text.trimmed()) << text.constData();
        EXPECT_TRUE(text.startsWith('[') || text.contains('=')) << text.constData();
        for (const char c : text)
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << text.constData();
    }
}

TEST_P(ShippedSkinTest, EveryPictureKeyNamesALoadablePicture) {
    for (const QString& key : SkinKeys::pictureNames()) {
        const QString file = value("folder", key);
        ASSERT_FALSE(file.isEmpty()) << key.toStdString();
        EXPECT_FALSE(picture(key).isNull()) << key.toStdString() << " -> " << file.toStdString();
    }
}

TEST_P(ShippedSkinTest, ColoursAreNumbersInTheSkinsNotation) {
    for (const char* key : {"win_forecolor", "win_comcolor", "win_backcolor"}) {
        const QString text = value("color", key);
        bool ok = false;
        const uint colour = GetParam().hexColours
                                ? (text.startsWith("&H") ? text.mid(2).toUInt(&ok, 16) : 0)
                                : text.toUInt(&ok);
        EXPECT_TRUE(ok) << key << "=" << text.toStdString();
        EXPECT_LE(colour, 0xffffffu);
    }
}

// Controls that are not stretched take the size of the picture they show, so the states
// of one button must be the same size or the button would jump on hover.
TEST_P(ShippedSkinTest, ButtonStatesShareOneSize) {
    const QList<QStringList> families{
        {"win_close1", "win_close2", "win_close3"},
        {"win_min1", "win_min2", "win_min3"},
        {"win_button1", "win_button2", "win_button3"},
        {"win_buttons1", "win_buttons2", "win_buttons3"},
        {"win_text_right1", "win_text_right2", "win_text_right3"},
        {"small_win_mnu1", "small_win_mnu2", "small_win_mnu3"},
        {"small_win_text_right1", "small_win_text_right2", "small_win_text_right3"},
        {"small_win_browse1", "small_win_browse2"},
        {"small_win_comr1", "small_win_comr2", "small_win_comr3", "small_win_coml1",
         "small_win_coml2", "small_win_coml3"},
        {"small_win_close1", "small_win_close2", "small_win_close3"},
        {"small_win_min1", "small_win_min2", "small_win_min3"}};
    for (const QStringList& family : families)
        for (const QString& key : family)
            EXPECT_EQ(size(key), size(family.first())) << key.toStdString();
}

TEST_P(ShippedSkinTest, PicturesFitTheWindowLayouts) {
    // The bottom bar's stretched middle lies exactly under the 4485-twip news strip at 1380.
    EXPECT_EQ(size("botton1").width() * twipsPerPixel, 1380);
    EXPECT_EQ(5925 - size("botton3").width() * twipsPerPixel, 1380 + 4485);
    // Title ends and buttons fit the title bar; frame pieces meet.
    EXPECT_EQ(size("title1").height(), size("title3").height());
    EXPECT_EQ(size("title2").height(), size("title1").height());
    EXPECT_LE(size("win_close1").height(), size("title1").height());
    EXPECT_EQ(size("win_left_line").width(), size("win_on_line").height());
    for (const char* cape : {"win_cape2", "win_cape3", "win_cape4"})
        EXPECT_EQ(size(cape), size("win_cape1")) << cape;
    for (const char* piece : {"win_text_mid", "win_text_right1", "win_text_right4"})
        EXPECT_EQ(size(piece).height(), size("win_text_left").height()) << piece;
    // The small window is as tall as its left end; every strip piece spans that height, and
    // the news pane (height - 295 twips) starts below the panels' fields.
    const int height = size("small_win_left").height();
    for (const char* piece :
         {"small_win_mnu1", "small_win_text_left", "small_win_text_mid", "small_win_text_right1",
          "small_win_min", "small_win_browse1", "small_win_comr1", "small_win_right"})
        EXPECT_EQ(size(piece).height(), height) << piece;
    EXPECT_GE(height * twipsPerPixel - 295, 90 + 230);
    // The close and back buttons sit inside the right end, at 130 and 135 twips from the edge.
    EXPECT_LE(size("small_win_close1").width() * twipsPerPixel, 130);
    EXPECT_LE(size("small_win_min1").width() * twipsPerPixel, 135);
    EXPECT_GE(size("small_win_right").width() * twipsPerPixel, 135);
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedSkinTest, ::testing::ValuesIn(Skins),
                         [](const auto& skin) { return std::string(skin.param.label); });

TEST(ShippedAssets, AboutPictureHasTheAboutBoxSize) {
    EXPECT_EQ(QImage(Assets + "/About.png").size(), QSize(286, 181));
}

TEST(ShippedAssets, BothSkinsAreShipped) {
    const QStringList folders =
        QDir(Assets + "/Skin").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_TRUE(folders.contains(QStringLiteral("海蓝")));
    EXPECT_TRUE(folders.contains(QStringLiteral("琥珀")));
}

} // namespace
