/*
 * Tests SkinLoader against skins written into a temporary program folder. listSkins scans the Skin
 * folder for sub-folders whose skin.ini names the accepted edition. load reads skin.ini through
 * IniFile into values, colours and pictures; each failing case checked here shows one message
 * through the Dialogs sink and ends the load with ProgramEnd. ScriptedDialogs records those
 * messages, so tests check their text, title and icon. Local helpers encode pictures, write a GIF
 * by hand and serve a FIFO, and LoadOutcome captures a whole load so that two loads can be
 * compared.
 */
#include "skin/SkinLoader.h"

#include "config/IniFile.h"
#include "platform/Codec.h"
#include "platform/UserInterface.h"
#include "skin/PictureFile.h"
#include "skin/SkinKey.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/TestSkin.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

// Members are declared in dependency order: ini needs dialogs and the folder path, and the loader
// needs ini and dialogs.
class SkinLoaderTest : public ::testing::Test {
protected:
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    IniFile ini{dialogs, folder.path()};
    SkinLoader loader{folder.path(), ini, dialogs};
};

QByteArray edition(const QByteArray& value) {
    // Lines end in CR LF, like the skin files the program reads.
    return "[main]\r\nEdition=" + value + "\r\n";
}

// Describes one sub-folder to create under Skin, with or without a skin.ini.
struct SkinFolder {
    const char* name;
    std::optional<QByteArray> ini; // nullopt: no skin.ini
};

// Describes a named listing case: the sub-folders to write and the names listSkins must return.
struct ListCase {
    const char* title;
    std::vector<SkinFolder> folders;
    QStringList expected;
};

// A picture with detail in every part, so its compressed data runs through the whole file.
QImage detailed(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // Each channel mixes x and y differently, so neighbouring pixels rarely repeat.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (y * 53) % 256));
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    // The picture is encoded into an in-memory buffer, so nothing is written to disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A GIF (Qt writes none): a 256-colour palette and every pixel one 9-bit literal code, with a
// clear code often enough that the code width never grows.
QByteArray gif(QSize size) {
    // The header is followed by the width and height as 16-bit words, low byte first; a 256-entry
    // palette of three bytes each comes after.
    QByteArray out("GIF89a");
    const auto word = [&](int value) {
        out.append(char(value & 0xFF));
        out.append(char(value >> 8));
    };
    word(size.width());
    word(size.height());
    out.append("\xF7\0\0", 3);
    // Entry i is (i, 255 - i, i / 2), so each index has its own colour.
    for (int i = 0; i < 256; ++i) {
        out.append(char(i));
        out.append(char(255 - i));
        out.append(char(i / 2));
    }
    // The image descriptor places the picture at 0, 0 with its full size.
    out.append(',');
    word(0);
    word(0);
    word(size.width());
    word(size.height());
    out.append('\0');
    out.append(char(8));
    QByteArray codes;
    // pending holds bits not yet written and bits counts them; codes are packed low bits first.
    quint32 pending = 0;
    int bits = 0;
    // Each 9-bit code is shifted above the leftover bits and whole bytes are written out. For
    // example, clear (256) with nothing pending writes 0x00 and leaves one bit set to 1. The next
    // code v then becomes 1 | v << 1, ten bits, so one byte goes out and two bits remain.
    const auto code = [&](int value) {
        pending |= quint32(value) << bits;
        for (bits += 9; bits >= 8; bits -= 8, pending >>= 8)
            codes.append(char(pending & 0xFF));
    };
    const int clear = 256, end = 257;
    // Pixel i uses colour index i * 7 % 256, always a literal code below 256.
    for (int i = 0; i < size.width() * size.height(); ++i) {
        if (i % 250 == 0)
            code(clear);
        code(i * 7 % 256);
    }
    code(end);
    // The last partial byte is flushed after the end code.
    if (bits > 0)
        codes.append(char(pending & 0xFF));
    // The code stream goes out in sub-blocks of at most 255 bytes, each preceded by its length.
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    // A zero-length block ends the data, and ';' ends the file.
    out.append("\0;", 2);
    return out;
}

// A fresh program folder whose skin "A" names one given picture file for win_cape3.
struct OnePictureSkin {
    // Only skin.ini is written here; the caller creates the picture at path, or puts something
    // else there.
    explicit OnePictureSkin(const QString& file)
        : path(folder.file(QStringLiteral("Skin/A/") + file)) {
        TestSkin(folder, "A").value(SkinKey::win_cape3, file).write();
    }
    // Each load uses a new SkinLoader on this folder, reporting into shown.
    Skin load() { return SkinLoader(folder.path(), ini, shown).load("A"); }

    TempProgramFolder folder;
    ScriptedDialogs shown;
    IniFile ini{shown, folder.path()};
    QString path;
};

// A FIFO that feeds a good picture to the first reader that opens it, so a loader that opens
// it gets that picture instead of blocking for ever.
class FeedingFifo {
public:
    FeedingFifo(const QString& path, const QByteArray& picture) {
        const QByteArray name = QFile::encodeName(path);
        // made_ records whether mkfifo succeeded; the thread starts either way.
        made_ = ::mkfifo(name.constData(), 0600) == 0;
        // The thread polls every 5 ms. A non-blocking open for writing fails while no reader has
        // the FIFO open and succeeds once one does; it then writes the picture, and the handle
        // closes when in leaves scope.
        feeder_ = std::jthread([name, picture](std::stop_token stop) {
            while (!stop.stop_requested()) {
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    QFile in;
                    in.open(fd, QIODevice::WriteOnly, QFile::AutoCloseHandle);
                    in.write(picture);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    bool made() const { return made_; }

private:
    bool made_ = false;
    // Destroying the jthread requests stop and joins, so a test whose loader never opens the FIFO
    // still ends.
    std::jthread feeder_;
};

} // namespace

// Only sub-folders whose skin.ini has [main] Edition exactly 3.1 are kept, in name order. A
// trailing blank, 3.0, 3, a missing key or the key in another section each drop the folder. '
// lead' comes before 'Blue Sky' because a space sorts before letters.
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
        // Each case gets its own program folder, so earlier cases leave no sub-folders behind.
        TempProgramFolder fresh;
        QDir().mkpath(fresh.file("Skin"));
        for (const SkinFolder& f : c.folders) {
            QDir().mkpath(fresh.file(QStringLiteral("Skin/") + f.name));
            if (f.ini)
                fresh.write(QStringLiteral("Skin/%1/skin.ini").arg(f.name), *f.ini);
        }
        IniFile freshIni(dialogs, fresh.path());
        EXPECT_EQ(SkinLoader(fresh.path(), freshIni, dialogs).listSkins(), c.expected);
    }
    // Listing shows no message, even for invalid folders.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SkinLoaderTest, ListSkinsWithoutSkinFolderIsEmpty) {
    // With no Skin folder at all, the result is an empty list.
    EXPECT_TRUE(loader.listSkins().isEmpty());
}

TEST_F(SkinLoaderTest, ListSkinsKeepsTheFirstTwentyValidSkins) {
    // Zero-padded names make name order match number order, so the twenty kept are S00 to S19.
    for (int i = 0; i < 25; ++i)
        folder.write(QStringLiteral("Skin/S%1/skin.ini").arg(i, 2, 10, QLatin1Char('0')),
                     edition("3.1"));
    const QStringList names = loader.listSkins();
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

    EXPECT_EQ(skin.folder, folder.path() + "/Skin/海蓝/");
    EXPECT_EQ(skin.iniPath, folder.path() + "/Skin/海蓝/skin.ini");
    // values has 61 entries read by index, and index 60 holds botton4's file name.
    ASSERT_EQ(skin.values.size(), 61);
    EXPECT_EQ(skin.values[0], "title1.bmp");
    EXPECT_EQ(skin.values[44], "small_win_comr1.bmp");
    EXPECT_EQ(skin.values[57], "255");
    EXPECT_EQ(skin.values[59], "&HF0E0D0");
    EXPECT_EQ(skin.values[60], "botton4.bmp");
    EXPECT_EQ(skin.newsIndex, "7");

    // Picture sizes are reported in twips; keys that TestSkin was not given a size for come back
    // at 195 square.
    EXPECT_EQ(skin.images.twips(SkinKey::title1), QSize(300, 450));
    EXPECT_EQ(skin.images.twips(SkinKey::botton4), QSize(60, 15));
    EXPECT_EQ(skin.images.twips(SkinKey::win_cape2), QSize(195, 195));
    EXPECT_EQ(skin.images[SkinKey::win_min2].toImage().pixel(5, 5),
              TestSkin::fill(SkinKey::win_min2).rgb());
    // A colour key has a value but no picture.
    EXPECT_TRUE(skin.images[SkinKey::win_forecolor].isNull());

    // Colours are read blue-green-red: 255 is red, and &HF0E0D0 gives red D0, green E0 and blue
    // F0.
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
        // control maps a store control name and index to the pixmap its key holds; equal cache
        // keys show they share one pixmap.
        EXPECT_EQ(skin.images.control(QString::fromLatin1(c.control), c.index).cacheKey(),
                  skin.images[c.key].cacheKey());
    }
    // Index 0 of ImgPic maps to no key, so the result is null.
    EXPECT_TRUE(skin.images.control(u"ImgPic", 0).isNull());
}

// loadImages reads the files again: the 40 x 20 replacement reports 40 * 15 by 20 * 15 = 600 x 300
// twips.
TEST_F(SkinLoaderTest, PicturesAreReadAfreshOnEveryLoad) {
    TestSkin(folder, "A").write();
    Skin skin = loader.load("A");
    QImage bigger(40, 20, QImage::Format_RGB32);
    bigger.fill(Qt::red);
    bigger.save(folder.file("Skin/A/title2.bmp"), "BMP");
    loader.loadImages(skin);
    EXPECT_EQ(skin.images.twips(SkinKey::title2), QSize(600, 300));
}

// A path into a sub-folder works. PNG, JPEG, ICO and GIF files each give their size in twips, so 4
// x 6 pixels becomes 60 x 90.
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
    // ProgramEnd is caught so that a failure prints the dialog's text instead of escaping the
    // test.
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
    // Leaving the botton4 key out of skin.ini ends the program after exactly one message with the
    // read-error text.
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
        // skin.ini is read before the load so the test can show that a failed load leaves it
        // unchanged.
        const QByteArray iniBefore = fresh.read("Skin/A/skin.ini");

        EXPECT_THROW(SkinLoader(fresh.path(), freshIni, shown).load("A"), ProgramEnd);
        ASSERT_EQ(shown.messages.size(), 1);
        // The message names the full path of the file and the key that named it; it is shown with
        // the critical icon.
        EXPECT_TRUE(shown.messages[0].text.contains(fresh.path() + "/Skin/A/broken.bmp"));
        EXPECT_TRUE(shown.messages[0].text.contains("win_cape3"));
        EXPECT_EQ(shown.messages[0].title, "出错啦");
        EXPECT_EQ(shown.messages[0].icon, Dialogs::Icon::Critical);
        EXPECT_EQ(fresh.read("Skin/A/skin.ini"), iniBefore);
    }
}

TEST_F(SkinLoaderTest, OfSeveralUnreadablePicturesTheFirstKeyIsReported) {
    // Pictures are decoded on two threads; the report must not depend on which finished first.
    QList<SkinKey> pictureKeys;
    for (int slot = 0; slot < SkinKeys::count; ++slot)
        if (SkinKeys::isPicture(SkinKeys::at(slot)))
            pictureKeys.append(SkinKeys::at(slot));
    ASSERT_GE(pictureKeys.size(), 3);
    // The broken keys sit early, in the middle and at the end of slot order, and the message must
    // name the earliest one.
    const SkinKey first = pictureKeys[1];
    TestSkin(folder, "A")
        .value(first, "first.bmp")
        .value(pictureKeys[pictureKeys.size() / 2], "middle.bmp")
        .value(pictureKeys.last(), "last.bmp")
        .write();
    EXPECT_THROW(loader.load("A"), ProgramEnd);
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The exact text holds the file path and the key name.
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("无法读取皮肤图片：%1\n（skin.ini 中的 %2）")
                  .arg(folder.file("Skin/A/first.bmp"), SkinKeys::name(first)));
}

// What a load leaves: its report, or the values and every picture's pixels.
struct LoadOutcome {
    QStringList messages;
    QStringList values;
    QList<QImage> pictures;

    // Messages are cleared first, so the outcome holds only this load's report. A ProgramEnd is
    // swallowed, which leaves values and pictures empty.
    static LoadOutcome of(const SkinLoader& loader, ScriptedDialogs& dialogs, const QString& name) {
        LoadOutcome outcome;
        dialogs.messages.clear();
        try {
            const Skin skin = loader.load(name);
            outcome.values = skin.values;
            // Pictures are converted to QImage so that equality compares pixels rather than shared
            // pixmaps.
            for (int slot = 0; slot < SkinKeys::count; ++slot)
                if (SkinKeys::isPicture(SkinKeys::at(slot)))
                    outcome.pictures.append(skin.images[SkinKeys::at(slot)].toImage());
        } catch (const ProgramEnd&) {
        }
        for (const auto& message : dialogs.messages)
            outcome.messages.append(message.text);
        return outcome;
    }

    friend bool operator==(const LoadOutcome&, const LoadOutcome&) = default;
};

TEST_F(SkinLoaderTest, ASecondLoadGivesWhatTheFirstGave) {
    const struct {
        const char* title;
        std::function<void(TestSkin&)> change;
    } cases[] = {
        {"whole skin",
         [](TestSkin& skin) {
             skin.size(SkinKey::title1, {300, 90});
         }},
        {"unreadable pictures",
         [](TestSkin& skin) {
             skin.value(SkinKey::win_cape3, "broken.bmp").value(SkinKey::title2, "gone.bmp");
         }},
        {"a key missing", [](TestSkin& skin) { skin.omit(SkinKey::botton4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case gets its own folder, dialogs and loader, so files and messages from earlier
        // cases cannot carry over.
        TempProgramFolder fresh;
        ScriptedDialogs shown;
        IniFile freshIni(shown, fresh.path());
        const SkinLoader freshLoader(fresh.path(), freshIni, shown);
        TestSkin skin(fresh, "A");
        c.change(skin);
        skin.write();
        // broken.bmp is written after the skin in every case, but only the unreadable case names
        // it, alongside gone.bmp, which is never created.
        fresh.write("Skin/A/broken.bmp", "this is text");

        const LoadOutcome plain = LoadOutcome::of(freshLoader, shown, "A");
        // A second load with the same loader must give the same report, or the same values and
        // pixels.
        EXPECT_TRUE(LoadOutcome::of(freshLoader, shown, "A") == plain);
        // Exactly one of the two holds: a failed load reports and has no pictures, and a good one
        // has pictures and no message.
        EXPECT_EQ(plain.messages.isEmpty(), plain.pictures.size() > 0);
    }
}

TEST_F(SkinLoaderTest, EachLoadReadsItsSkinsPicturesAfresh) {
    TestSkin(folder, "A").write();
    TestSkin(folder, "B").allSizes({300, 300}).write();
    // A is read once at the default size before B is loaded and A is rewritten.
    const QSize ofA = loader.load("A").images[SkinKey::title1].size();

    // B's 300 twips are 20 pixels.
    EXPECT_EQ(loader.load("B").images[SkinKey::title1].size(), QSize(20, 20));
    // A, changed since its last load, is read afresh.
    TestSkin(folder, "A").allSizes({600, 600}).write();
    // A's first size differed from 40 x 40, so seeing 40 x 40 below proves A was read again.
    EXPECT_NE(ofA, QSize(40, 40));
    // 600 twips / 15 = 40 pixels.
    EXPECT_EQ(loader.load("A").images[SkinKey::title1].size(), QSize(40, 40));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SkinLoaderTest, NonNumericColourIsReportedByKey) {
    TestSkin(folder, "A").value(SkinKey::win_comcolor, "blue").write();
    EXPECT_THROW(loader.load("A"), ProgramEnd);
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The message quotes the key and its bad value as key=value.
    EXPECT_TRUE(dialogs.messages[0].text.contains("win_comcolor=blue"));
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
}

// Text is read as a 0xBBGGRR number, either decimal or after an &H or &h prefix, with surrounding
// blanks ignored. For example, 16711680 is 0xFF0000, which is blue, and 32768 is 0x8000, which is
// green 128. Empty text, words, a bare prefix, bad or signed digits, a fraction and the two
// oversized numbers give no colour.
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

TEST_F(SkinLoaderTest, KeysNamingOneFileShareOneDecodedPicture) {
    TestSkin skin(folder, "A");
    for (int slot = 0; slot < SkinKeys::count; ++slot) {
        const SkinKey key = SkinKeys::at(slot);
        if (SkinKeys::isPicture(key))
            skin.value(key, slot % 2 ? "big.png" : "sub/../big.png");
    }
    skin.write();
    // The sub folder must exist for sub/../big.png to resolve on disk.
    QDir().mkpath(folder.file("Skin/A/sub"));
    // The picture is at the side bound in both directions, the largest size allowed.
    const QSize largest(PictureFile::maxSide, PictureFile::maxSide);
    ASSERT_TRUE(detailed(largest).save(folder.file("Skin/A/big.png"), "PNG"));

    const Skin loaded = loader.load("A");
    const qint64 shared = loaded.images[SkinKey::title1].cacheKey();
    for (int slot = 0; slot < SkinKeys::count; ++slot) {
        const SkinKey key = SkinKeys::at(slot);
        if (!SkinKeys::isPicture(key))
            continue;
        SCOPED_TRACE(SkinKeys::name(key).toStdString());
        // Every picture key must hold the same pixmap as title1, so the file is decoded once.
        EXPECT_EQ(loaded.images[key].cacheKey(), shared);
        EXPECT_EQ(loaded.images[key].size(), largest);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SkinLoaderTest, WholePicturesOfEveryFormatLoad) {
    const struct {
        const char* file;
        QByteArray bytes;
    } cases[] = {
        {"p.bmp", encoded(detailed({97, 64}), "BMP")},
        {"p.jpg", encoded(detailed({97, 64}), "JPEG")},
        {"p.png", encoded(detailed({97, 64}), "PNG")},
        {"p.gif", gif({97, 64})},
    };
    // Each format is written whole at 97 x 64 and must load at that size in pixels.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case gets a new folder, so a file from one case never serves another.
        OnePictureSkin fresh(c.file);
        fresh.folder.write(QStringLiteral("Skin/A/") + c.file, c.bytes);
        Skin skin;
        EXPECT_NO_THROW(skin = fresh.load());
        EXPECT_EQ(skin.images[SkinKey::win_cape3].size(), QSize(97, 64));
    }
}

TEST_F(SkinLoaderTest, PicturesThatCannotBeUsedSafelyAreReportedByFileAndKey) {
    using Make = std::function<void(const QString& path)>;
    // file writes the given bytes, and cut writes only the first length bytes of them.
    const auto file = [](const QByteArray& bytes) -> Make {
        return [bytes](const QString& path) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        };
    };
    const auto cut = [&](const QByteArray& bytes, qsizetype length) {
        return file(bytes.left(length));
    };
    const QByteArray bmp = encoded(detailed({97, 64}), "BMP");
    const QByteArray jpeg = encoded(detailed({97, 64}), "JPEG");
    const QByteArray png = encoded(detailed({97, 64}), "PNG");
    const QByteArray gifBytes = gif({97, 64});
    // Each oversized picture is one pixel past the bound in one direction and 1 pixel in the
    // other.
    const int over = PictureFile::maxSide + 1;
    const struct {
        const char* title;
        const char* file;
        Make make;
    } cases[] = {
        {"wider than the bound", "p.png", file(encoded(detailed({over, 1}), "PNG"))},
        {"taller than the bound", "p.bmp", file(encoded(detailed({1, over}), "BMP"))},
        {"longer than the file bound", "p.bmp",
         file(bmp + QByteArray(PictureFile::maxFileBytes, '\0'))},
        {"a folder", "p.png", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
        {"a device", "p.bmp",
         [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); }},
        {"BMP cut in half", "p.bmp", cut(bmp, bmp.size() / 2)},
        {"BMP without its last byte", "p.bmp", cut(bmp, bmp.size() - 1)},
        {"JPEG cut in half", "p.jpg", cut(jpeg, jpeg.size() / 2)},
        {"JPEG without its end marker", "p.jpg", cut(jpeg, jpeg.size() - 2)},
        {"PNG cut in half", "p.png", cut(png, png.size() / 2)},
        {"PNG without its last byte", "p.png", cut(png, png.size() - 1)},
        {"GIF cut in half", "p.gif", cut(gifBytes, gifBytes.size() / 2)},
        {"GIF without its trailer", "p.gif", cut(gifBytes, gifBytes.size() - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        OnePictureSkin fresh(c.file);
        // make puts the bad entry at the exact path that skin.ini names.
        c.make(fresh.path);

        EXPECT_THROW(fresh.load(), ProgramEnd);
        // Each refusal produces one message naming the path and the key win_cape3.
        EXPECT_EQ(fresh.shown.messages.size(), 1);
        EXPECT_EQ(
            fresh.shown.messages.value(0).text,
            QStringLiteral("无法读取皮肤图片：%1\n（skin.ini 中的 win_cape3）").arg(fresh.path));
        EXPECT_EQ(fresh.shown.messages.value(0).title, "出错啦");
    }
}

TEST_F(SkinLoaderTest, AFifoNamedAsAPictureIsRefusedWithoutWaitingForAWriter) {
    TestSkin(folder, "A").value(SkinKey::title2, "p.png").write();
    const QString path = folder.file("Skin/A/p.png");
    // The feeder would hand a valid PNG to any reader, so a loader that opened the FIFO would
    // succeed. The throw shows the loader refused it without reading it or waiting.
    const FeedingFifo fifo(path, encoded(detailed({4, 4}), "PNG"));
    ASSERT_TRUE(fifo.made());

    EXPECT_THROW(loader.load("A"), ProgramEnd);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("无法读取皮肤图片：%1\n（skin.ini 中的 title2）").arg(path));
}
