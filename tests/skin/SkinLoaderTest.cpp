#include "skin/SkinLoader.h"

#include "config/IniFile.h"
#include "platform/Codec.h"
#include "platform/ProgramEnd.h"
#include "skin/SkinColor.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/TestSkin.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

class SkinLoaderTest : public ::testing::Test {
protected:
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    IniFile ini{dialogs, folder.path()};
    SkinLoader loader{folder.path(), ini, dialogs};
};

QByteArray edition(const QByteArray& value) {
    return "[main]\r\nEdition=" + value + "\r\n";
}

struct SkinFolder {
    const char* name;
    std::optional<QByteArray> ini; // nullopt: no skin.ini
};

struct ListCase {
    const char* title;
    std::vector<SkinFolder> folders;
    QStringList expected;
};

} // namespace

TEST_F(SkinLoaderTest, ListSkinsKeepsValidSubFoldersInNameOrder) {
    const QByteArray valid = edition("3.1");
    const ListCase cases[] = {
        {"A valid, B no ini, C 3.0, D valid",
         {{"A", valid}, {"B", std::nullopt}, {"C", edition("3.0")}, {"D", valid}},
         {"A", "D"}},
        {"two invalid neighbours, then a valid one",
         {{"A", edition("3.0")}, {"B", std::nullopt}, {"C", valid}},
         {"C"}},
        {"valid, invalid, valid, invalid",
         {{"A", valid}, {"B", edition("3")}, {"C", valid}, {"D", std::nullopt}},
         {"A", "C"}},
        {"every sub-folder invalid", {{"A", edition("3.0")}, {"B", std::nullopt}}, {}},
        {"3.1 with a trailing blank", {{"A", edition("3.1 ")}, {"B", valid}}, {"B"}},
        {"Edition key missing", {{"A", "[main]\r\nVersion=3.1\r\n"}}, {}},
        {"Edition in another section", {{"A", "[other]\r\nEdition=3.1\r\n"}}, {}},
        {"names with blanks", {{"Blue Sky", valid}, {" lead", valid}}, {" lead", "Blue Sky"}},
        {"no sub-folders", {}, {}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.title);
        TempProgramFolder fresh;
        QDir().mkpath(fresh.file("Skin"));
        for (const SkinFolder& f : c.folders) {
            QDir().mkpath(fresh.file(QStringLiteral("Skin/") + f.name));
            if (f.ini)
                fresh.write(QStringLiteral("Skin/%1/skin.ini").arg(f.name), *f.ini);
        }
        IniFile freshIni(dialogs, fresh.path());
        EXPECT_EQ(SkinLoader(fresh.path(), freshIni, dialogs).ListSkins(), c.expected);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SkinLoaderTest, ListSkinsWithoutSkinFolderIsEmpty) {
    EXPECT_TRUE(loader.ListSkins().isEmpty());
}

TEST_F(SkinLoaderTest, ListSkinsKeepsTheFirstTwentyValidSkins) {
    for (int i = 0; i < 25; ++i)
        folder.write(QStringLiteral("Skin/S%1/skin.ini").arg(i, 2, 10, QLatin1Char('0')),
                     edition("3.1"));
    const QStringList names = loader.ListSkins();
    ASSERT_EQ(names.size(), 20);
    EXPECT_EQ(names.first(), "S00");
    EXPECT_EQ(names.last(), "S19");
}

TEST_F(SkinLoaderTest, LoadReadsEverySlotPictureAndColour) {
    TestSkin(folder, QStringLiteral("海蓝"))
        .size(SkinKey::title1, {300, 450})
        .size(SkinKey::botton4, {60, 15})
        .write();
    const Skin skin = loader.load(QStringLiteral("海蓝"));

    EXPECT_EQ(skin.SkinFolder, folder.path() + "/Skin/海蓝/");
    EXPECT_EQ(skin.SkinIniPath, folder.path() + "/Skin/海蓝/skin.ini");
    ASSERT_EQ(skin.SkinTable.size(), 61);
    EXPECT_EQ(skin.SkinTable[0], "title1.bmp");
    EXPECT_EQ(skin.SkinTable[44], "small_win_comr1.bmp");
    EXPECT_EQ(skin.SkinTable[57], "255");
    EXPECT_EQ(skin.SkinTable[59], "&HF0E0D0");
    EXPECT_EQ(skin.SkinTable[60], "botton4.bmp");
    EXPECT_EQ(skin.SkinNewsIndex, "7");

    EXPECT_EQ(skin.images.twips(SkinKey::title1), QSize(300, 450));
    EXPECT_EQ(skin.images.twips(SkinKey::botton4), QSize(60, 15));
    EXPECT_EQ(skin.images.twips(SkinKey::win_cape2), QSize(195, 195));
    EXPECT_EQ(skin.images[SkinKey::win_min2].toImage().pixel(5, 5),
              TestSkin::fill(SkinKey::win_min2).rgb());
    EXPECT_TRUE(skin.images[SkinKey::win_forecolor].isNull());

    EXPECT_EQ(skin.forecolor, QColor(255, 0, 0));
    EXPECT_EQ(skin.comcolor, QColor(0, 0, 0x80));
    EXPECT_EQ(skin.backcolor, QColor(0xD0, 0xE0, 0xF0));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SkinLoaderTest, StoreControlNamesReachTheirKeys) {
    TestSkin(folder, "A").write();
    const Skin skin = loader.load("A");
    const struct {
        const char* control;
        int index;
        SkinKey key;
    } cases[] = {
        {"ImgPic", 1, SkinKey::title1},
        {"ImgPic", 8, SkinKey::botton3},
        {"Image9", 2, SkinKey::win_close3},
        {"Image10", 0, SkinKey::win_min1},
        {"ImgCom1", 1, SkinKey::win_buttons2},
        {"ImgTxtR", 3, SkinKey::win_text_right4},
        {"ImgSmaL", 0, SkinKey::small_win_comr1},
        {"ImgSmaR", 2, SkinKey::small_win_coml3},
        {"ImgSmaPic", 4, SkinKey::small_win_right},
        {"ImgBottonLine", 0, SkinKey::botton4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(skin.images.control(QString::fromLatin1(c.control), c.index).cacheKey(),
                  skin.images[c.key].cacheKey());
    }
    EXPECT_TRUE(skin.images.control(u"ImgPic", 0).isNull());
}

TEST_F(SkinLoaderTest, PicturesAreReadAfreshOnEveryLoad) {
    TestSkin(folder, "A").write();
    Skin skin = loader.load("A");
    QImage bigger(40, 20, QImage::Format_RGB32);
    bigger.fill(Qt::red);
    bigger.save(folder.file("Skin/A/title2.bmp"), "BMP");
    loader.LoadSkinImages(skin);
    EXPECT_EQ(skin.images.twips(SkinKey::title2), QSize(600, 300));
}

TEST_F(SkinLoaderTest, ReadsEveryPictureFormat) {
    TestSkin(folder, "A")
        .value(SkinKey::title1, "sub/t1.png")
        .value(SkinKey::title2, "t2.jpg")
        .value(SkinKey::title3, "t3.ico")
        .value(SkinKey::win_left, "t4.gif")
        .write();
    QImage picture(4, 6, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QDir().mkpath(folder.file("Skin/A/sub"));
    ASSERT_TRUE(picture.save(folder.file("Skin/A/sub/t1.png"), "PNG"));
    ASSERT_TRUE(picture.save(folder.file("Skin/A/t2.jpg"), "JPEG"));
    ASSERT_TRUE(picture.save(folder.file("Skin/A/t3.ico"), "ICO"));
    folder.write("Skin/A/t4.gif", QByteArray::fromHex("474946383961010001008000"
                                                      "00ffffff00000021f90401000000002c0000"
                                                      "0000010001000002024401003b"));
    Skin skin;
    try {
        skin = loader.load("A");
    } catch (const ProgramEnd&) {
        FAIL() << dialogs.messages.value(0).text.toStdString();
    }
    EXPECT_EQ(skin.images.twips(SkinKey::title1), QSize(60, 90));
    EXPECT_EQ(skin.images.twips(SkinKey::title2), QSize(60, 90));
    EXPECT_EQ(skin.images.twips(SkinKey::title3), QSize(60, 90));
    EXPECT_EQ(skin.images.twips(SkinKey::win_left), QSize(15, 15));
}

TEST_F(SkinLoaderTest, MissingBotton4EndsTheProgramWithTheReadError) {
    TestSkin(folder, "A").omit(SkinKey::botton4).write();
    EXPECT_THROW(loader.load("A"), ProgramEnd);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "读取配置文件出错");
}

TEST_F(SkinLoaderTest, UnreadablePictureIsReportedByFileAndKey) {
    const struct {
        const char* title;
        QByteArray bytes; // empty: no file at all
    } cases[] = {{"missing file", {}}, {"not a picture", "this is text"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TempProgramFolder fresh;
        ScriptedDialogs shown;
        IniFile freshIni(shown, fresh.path());
        TestSkin(fresh, "A").value(SkinKey::win_cape3, "broken.bmp").write();
        if (!c.bytes.isEmpty())
            fresh.write("Skin/A/broken.bmp", c.bytes);
        const QByteArray iniBefore = fresh.read("Skin/A/skin.ini");

        EXPECT_THROW(SkinLoader(fresh.path(), freshIni, shown).load("A"), ProgramEnd);
        ASSERT_EQ(shown.messages.size(), 1);
        EXPECT_TRUE(shown.messages[0].text.contains(fresh.path() + "/Skin/A/broken.bmp"));
        EXPECT_TRUE(shown.messages[0].text.contains("win_cape3"));
        EXPECT_EQ(shown.messages[0].title, "出错啦");
        EXPECT_EQ(shown.messages[0].icon, Dialogs::Icon::Critical);
        EXPECT_EQ(fresh.read("Skin/A/skin.ini"), iniBefore);
    }
}

TEST_F(SkinLoaderTest, NonNumericColourIsReportedByKey) {
    TestSkin(folder, "A").value(SkinKey::win_comcolor, "blue").write();
    EXPECT_THROW(loader.load("A"), ProgramEnd);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains("win_comcolor=blue"));
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
}

TEST(SkinColor, ConvertsDecimalAndHexadecimalAsBlueGreenRed) {
    const struct {
        const char* text;
        std::optional<QColor> expected;
    } cases[] = {
        {"255", QColor(255, 0, 0)},
        {"&HFF", QColor(255, 0, 0)},
        {"16711680", QColor(0, 0, 255)},
        {"&HFF0000", QColor(0, 0, 255)},
        {"&h8000", QColor(0, 128, 0)},
        {"32768", QColor(0, 128, 0)},
        {"0", QColor(0, 0, 0)},
        {"16777215", QColor(255, 255, 255)},
        {"&HFFFFFF", QColor(255, 255, 255)},
        {" 255 ", QColor(255, 0, 0)},
        {"", std::nullopt},
        {"blue", std::nullopt},
        {"&H", std::nullopt},
        {"&HXYZ", std::nullopt},
        {"&H-5", std::nullopt},
        {"&H123456789", std::nullopt},
        {"12.5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SkinColor::fromText(QString::fromLatin1(c.text)), c.expected);
    }
}
