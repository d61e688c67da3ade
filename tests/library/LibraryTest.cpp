#include "library/EntryLine.h"
#include "support/LibraryFixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QByteArray kBaidu = entryBytes("932767A", gbk::Baidu, 2, "http://www.baidu.com/");
const QByteArray kSina = entryBytes("932760B", gbk::Sina, 2, "http://www.sina.com.cn/");
const QByteArray kA2 = entryBytes("932767A", "a2", 2, "http://a2.cn/");
// A name with a byte that is not valid GBK, in a line that is never touched.
const QByteArray kBroken = entryBytes("932767B", "x\xff", 2, "http://broken.cn/");

const QByteArray kTwoCategories =
    crlf({" 2 ", gbk::News, gbk::Search, kBaidu, kSina, kBroken, kA2});

using LibraryTest = LibraryFixture;

TEST_F(LibraryTest, LoadMakesCategoryOneCurrent) {
    open("a.wf3", kTwoCategories);
    EXPECT_EQ(library.CategoryCount(), 2);
    EXPECT_EQ(library.CategoryNames(1), QStringLiteral("新闻"));
    EXPECT_EQ(library.CategoryNames(2), QStringLiteral("搜索"));
    EXPECT_EQ(library.TxtFL(), QStringLiteral("新闻"));
    EXPECT_EQ(library.CategoryLetters(Library::CurrentLetterSlot), "A");
    EXPECT_EQ(library.List1().size(), 4);
    EXPECT_EQ(library.List2(), QStringList({QStringLiteral("百度"), "a2"}));
    EXPECT_EQ(library.List3().first(), library.List1().first());
    EXPECT_EQ(library.TxtWZ(), "http://www.baidu.com/");
    EXPECT_EQ(library.List2Index(), 0);
}

TEST_F(LibraryTest, SettingsChooseRowsAndTheirText) {
    useSettings("1", "0");
    open("a.wf3", kTwoCategories);
    EXPECT_EQ(library.List2(), QStringList({"http://www.baidu.com/", "http://www.sina.com.cn/",
                                            "http://broken.cn/", "http://a2.cn/"}));
    EXPECT_EQ(library.List3(), library.List1());
}

TEST_F(LibraryTest, OnlyTwoOrMoreRowsSelectTheFirst) {
    struct Case {
        int category;
        int rows;
        QString address;
        int selected;
    };
    open("a.wf3", crlf({" 3 ", "one", "two", "three", kBaidu, kA2, kSina}));
    const Case cases[] = {
        {1, 2, "http://www.baidu.com/", 0},
        {2, 1, "http://www.sina.com.cn/", -1},
        {3, 0, "", -1},
    };
    for (const Case& c : cases) {
        library.SelectCategory(c.category);
        EXPECT_EQ(library.List2().size(), c.rows) << c.category;
        EXPECT_EQ(library.TxtWZ(), c.address) << c.category;
        EXPECT_EQ(library.List2Index(), c.selected) << c.category;
    }
}

TEST_F(LibraryTest, SaveIsByteExact) {
    const QByteArray bytes = crlf({" 2 ", gbk::News, gbk::Search, kBaidu, kSina, kBroken, kA2});
    open("a.wf3", "\r\n" + bytes + "\r\n\r\n");
    library.SaveLibrary();
    EXPECT_EQ(dataFile("a.wf3"), bytes);
}

TEST_F(LibraryTest, VisitMovesTheEntryToTheEndAndSaves) {
    open("a.wf3", kTwoCategories);
    library.setTxtWZ(" http://www.baidu.com/ ");
    library.CountVisit();
    const QByteArray once = entryBytes("932766A", gbk::Baidu, 2, "http://www.baidu.com/");
    EXPECT_EQ(dataFile("a.wf3"), crlf({" 2 ", gbk::News, gbk::Search, kSina, kBroken, kA2, once}));
    // The URL list keeps the old row until the next refill.
    EXPECT_EQ(library.List3().first(),
              EntryLine::make(u"A", QStringLiteral("百度"), "http://www.baidu.com/"));

    library.setTxtWZ("http://www.sina.com.cn/");
    library.CountVisit();
    library.setTxtWZ("http://www.baidu.com/");
    library.CountVisit();
    const QByteArray twice = entryBytes("932765A", gbk::Baidu, 2, "http://www.baidu.com/");
    const QByteArray sina = entryBytes("932759B", gbk::Sina, 2, "http://www.sina.com.cn/");
    EXPECT_EQ(dataFile("a.wf3"), crlf({" 2 ", gbk::News, gbk::Search, kBroken, kA2, sina, twice}));
    EXPECT_EQ(EntryLine::visits(library.List1().last()), 2);
}

TEST_F(LibraryTest, VisitAtTheLimitKeepsTheLine) {
    const QByteArray top = entryBytes("000000A", "top", 3, "http://top.cn/");
    open("a.wf3", crlf({" 1 ", "one", top, kA2}));
    library.setTxtWZ("http://top.cn/");
    library.CountVisit();
    EXPECT_EQ(dataFile("a.wf3"), crlf({" 1 ", "one", kA2, top}));
    EXPECT_EQ(EntryLine::visits(library.List1().last()), EntryLine::MaxVisits);
}

TEST_F(LibraryTest, VisitOfAnUnknownAddressWritesNothing) {
    const QByteArray bytes = crlf({"1", "one", kA2});
    open("a.wf3", bytes);
    library.setTxtWZ("http://typed.by.hand/");
    library.CountVisit();
    library.setTxtWZ("");
    library.CountVisit();
    EXPECT_EQ(dataFile("a.wf3"), bytes);
}

TEST_F(LibraryTest, NothingIsWrittenWithoutCategories) {
    const QByteArray bytes = crlf({" 0 ", kA2});
    open("a.wf3", bytes);
    EXPECT_EQ(library.CategoryCount(), 0);
    EXPECT_EQ(library.TxtFL(), "");
    library.SaveLibrary();
    EXPECT_EQ(dataFile("a.wf3"), bytes);
}

TEST_F(LibraryTest, MissingFileEmptiesOnlyTheEntries) {
    open("a.wf3", kTwoCategories);
    library.setLibraryFileName("gone.wf3");
    library.LoadLibrary();
    EXPECT_TRUE(library.List1().isEmpty());
    EXPECT_EQ(library.CategoryCount(), 2);
    EXPECT_EQ(library.List2().size(), 2);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(LibraryTest, BadCountLineIsReportedAndTheFileKept) {
    const QByteArray bad[] = {crlf({" 21 ", "x", kA2}), crlf({gbk::News, kA2}), QByteArray()};
    for (const QByteArray& bytes : bad) {
        dialogs.messages.clear();
        open("a.wf3", kTwoCategories);
        open("bad.wf3", bytes);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].text.contains("bad.wf3"));
        EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Exclamation);
        EXPECT_EQ(library.CategoryCount(), 0);
        EXPECT_TRUE(library.List1().isEmpty());
        EXPECT_TRUE(library.List2().isEmpty());
        EXPECT_EQ(library.TxtFL(), "");
        EXPECT_EQ(library.TxtWZ(), "");
        // Nothing written later can land on the unreadable file.
        library.appendCategory("new");
        library.SaveLibrary();
        EXPECT_EQ(dataFile("bad.wf3"), bytes);
    }
}

TEST_F(LibraryTest, OlderLayoutIsConvertedForGood) {
    QList<QByteArray> names;
    for (int k = 1; k <= 11; ++k)
        names << "c" + QByteArray::number(k);
    const QByteArray older = crlf(names + QList<QByteArray>{"", kBaidu, "", kBroken});
    folder.write("DataFile/b.wf3", "b\r\n");
    open("old.wfe", older);
    EXPECT_FALSE(folder.exists("DataFile/old.wfe"));
    EXPECT_EQ(dataFile("old.wf3"),
              crlf(QList<QByteArray>{" 11 "} + names + QList<QByteArray>{kBaidu, kBroken}));
    EXPECT_EQ(library.LibraryFileName(), "old.wf3");
    EXPECT_EQ(library.libraryFileList(), QStringList({"b.wf3", "old.wf3"}));
    EXPECT_EQ(library.TxtFL(), "c1");
    EXPECT_EQ(library.List2(), QStringList({QStringLiteral("百度")}));
    EXPECT_EQ(options.filePath(), "old.wf3");
    EXPECT_TRUE(folder.read("Options.ini").contains("\r\nFilePath=old.wf3\r\n"));
}

TEST_F(LibraryTest, AfterAConversionEveryNameIsTheConvertedFile) {
    QList<QByteArray> names;
    for (int k = 1; k <= 11; ++k)
        names << "c" + QByteArray::number(k);
    folder.write("DataFile/old.wf3", " 0 \r\n");
    open("old.wfe", crlf(names + QList<QByteArray>{kBaidu}));
    EXPECT_EQ(library.TxtFile(), "old.wf3");
    EXPECT_EQ(library.libraryFileList(), QStringList({"old.wf3"}));

    library.setTxtWZ("http://www.baidu.com/");
    library.CountVisit();
    EXPECT_FALSE(folder.exists("DataFile/old.wfe"));
    EXPECT_TRUE(dataFile("old.wf3").endsWith(
        entryBytes("932766A", gbk::Baidu, 2, "http://www.baidu.com/") + "\r\n"));
}

TEST_F(LibraryTest, WindowsLearnOfChanges) {
    QSignalSpy spy(&library, &Library::changed);
    open("a.wf3", kTwoCategories);
    EXPECT_GE(spy.count(), 1);
    spy.clear();
    library.SelectCategory(2);
    EXPECT_EQ(spy.count(), 1);
    spy.clear();
    library.setTxtWZ("http://www.sina.com.cn/");
    library.CountVisit();
    EXPECT_EQ(spy.count(), 2);
}

} // namespace
