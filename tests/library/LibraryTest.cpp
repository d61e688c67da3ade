/*
 * Exercises Library on a fixture program folder. Loading a library file fills the document's
 * categories and entries, makes category 1 current and fills the URL list with that category's
 * rows, while the selection holds the current file, category, address and row. Counting a visit
 * rewrites the matching entry line, moves it to the end of the entries and saves at once. Saves
 * reproduce a file byte for byte. Files with a bad count line are reported and left untouched, and
 * files in the older layout are converted. The last test checks which model resets and selection
 * signals each operation sends.
 */
#include "library/EntryLine.h"
#include "platform/Files.h"
#include "support/LibraryFixture.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The letter after the digits places each entry in a category, A for category 1 and B for category
// 2, as the rows checked below show.
const QByteArray baiduFixture = entryBytes("932767A", gbk::Baidu, 2, "http://www.baidu.com/");
const QByteArray sinaFixture = entryBytes("932760B", gbk::Sina, 2, "http://www.sina.com.cn/");
const QByteArray a2Fixture = entryBytes("932767A", "a2", 2, "http://a2.cn/");
// A name with a byte that is not valid GBK, in a line that is never touched.
const QByteArray brokenFixture = entryBytes("932767B", "x\xff", 2, "http://broken.cn/");

// Category 1 (A) holds baidu and a2, and category 2 (B) holds sina and the broken line,
// interleaved in file order.
const QByteArray twoCategories =
    crlf({" 2 ", gbk::News, gbk::Search, baiduFixture, sinaFixture, brokenFixture, a2Fixture});

using LibraryTest = LibraryFixture;

TEST_F(LibraryTest, LoadMakesCategoryOneCurrent) {
    open("a.wf3", twoCategories);
    EXPECT_EQ(library.document().content().categoryCount, 2);
    EXPECT_EQ(library.document().content().categoryName(1), QStringLiteral("新闻"));
    EXPECT_EQ(library.document().content().categoryName(2), QStringLiteral("搜索"));
    EXPECT_EQ(library.selection().categoryName(), QStringLiteral("新闻"));
    // Every listed row carries letter A, so the list holds only category 1's entries.
    for (const QString& line : library.urlList().rowEntries().lines())
        EXPECT_EQ(EntryLine::letter(line).toString(), "A");
    // The document keeps all four entries, the one with the byte that is not GBK included; the
    // category filter applies to the list, not the document.
    EXPECT_EQ(library.document().content().entries.size(), 4);
    EXPECT_EQ(library.urlList().rows(), QStringList({QStringLiteral("百度"), "a2"}));
    // A row entry is the same line as the document's entry, so the first row, baidu, gives the
    // selected address and row 0.
    EXPECT_EQ(library.urlList().rowEntries().at(0), library.document().content().entries.at(0));
    EXPECT_EQ(library.selection().address(), "http://www.baidu.com/");
    EXPECT_EQ(library.selection().selectedRow(), 0);
}

TEST_F(LibraryTest, SettingsChooseRowsAndTheirText) {
    useSettings("1", "0");
    open("a.wf3", twoCategories);
    // With these settings every entry of both categories is listed, each shown by its URL instead
    // of its name.
    EXPECT_EQ(library.urlList().rows(),
              QStringList({"http://www.baidu.com/", "http://www.sina.com.cn/", "http://broken.cn/",
                           "http://a2.cn/"}));
    EXPECT_EQ(library.urlList().rowEntries().lines(), library.document().content().entries.lines());
}

// A category's first row is selected only when it has two or more rows.
TEST_F(LibraryTest, OnlyTwoOrMoreRowsSelectTheFirst) {
    struct Case {
        int category;
        int rows;
        QString address;
        int selected;
    };
    open("a.wf3", crlf({" 3 ", "one", "two", "three", baiduFixture, a2Fixture, sinaFixture}));
    const Case cases[] = {
        {1, 2, "http://www.baidu.com/", 0},
        {2, 1, "http://www.sina.com.cn/", -1},
        {3, 0, "", -1},
    };
    // Category 1 has baidu and a2. Category 2 has only sina, so the address becomes sina's URL but
    // the row stays -1. Category 3 has nothing, so the address is empty.
    for (const Case& c : cases) {
        library.selectCategory(c.category);
        EXPECT_EQ(library.urlList().rows().size(), c.rows) << c.category;
        EXPECT_EQ(library.selection().address(), c.address) << c.category;
        EXPECT_EQ(library.selection().selectedRow(), c.selected) << c.category;
    }
}

TEST_F(LibraryTest, SaveIsByteExact) {
    const QByteArray bytes =
        crlf({" 2 ", gbk::News, gbk::Search, baiduFixture, sinaFixture, brokenFixture, a2Fixture});
    // The blank line before the count line and the blank lines at the end are dropped on load. The
    // save writes only the CR LF-ended lines, the broken entry's bytes unchanged.
    open("a.wf3", "\r\n" + bytes + "\r\n\r\n");
    library.document().save();
    EXPECT_EQ(dataFile("a.wf3"), bytes);
}

TEST_F(LibraryTest, VisitMovesTheEntryToTheEndAndSaves) {
    open("a.wf3", twoCategories);
    // The surrounding spaces do not stop this address from matching baidu's entry.
    library.selection().setAddress(" http://www.baidu.com/ ");
    library.countVisit();
    // One visit turns 932767A into 932766A. The line goes last and the file is written without any
    // explicit save call.
    const QByteArray once = entryBytes("932766A", gbk::Baidu, 2, "http://www.baidu.com/");
    EXPECT_EQ(dataFile("a.wf3"),
              crlf({" 2 ", gbk::News, gbk::Search, sinaFixture, brokenFixture, a2Fixture, once}));
    // The URL list keeps the old row until the next refill.
    EXPECT_EQ(library.urlList().rowEntries().at(0),
              EntryLine::make(u"A", QStringLiteral("百度"), "http://www.baidu.com/"));

    // Sina's visit turns 932760B into 932759B and moves it behind a2 and baidu. A second baidu
    // visit gives 932765A and puts baidu last again, so visits() reports 2.
    library.selection().setAddress("http://www.sina.com.cn/");
    library.countVisit();
    library.selection().setAddress("http://www.baidu.com/");
    library.countVisit();
    const QByteArray twice = entryBytes("932765A", gbk::Baidu, 2, "http://www.baidu.com/");
    const QByteArray sina = entryBytes("932759B", gbk::Sina, 2, "http://www.sina.com.cn/");
    EXPECT_EQ(dataFile("a.wf3"),
              crlf({" 2 ", gbk::News, gbk::Search, brokenFixture, a2Fixture, sina, twice}));
    EXPECT_EQ(EntryLine::visits(library.document().content().entries.lines().last()), 2);
}

TEST_F(LibraryTest, VisitAtTheLimitKeepsTheLine) {
    // 000000A marks an entry already at the most visits.
    const QByteArray top = entryBytes("000000A", "top", 3, "http://top.cn/");
    open("a.wf3", crlf({" 1 ", "one", top, a2Fixture}));
    library.selection().setAddress("http://top.cn/");
    // The line still moves to the end, but its bytes stay as they were and visits() equals
    // maxVisits.
    library.countVisit();
    EXPECT_EQ(dataFile("a.wf3"), crlf({" 1 ", "one", a2Fixture, top}));
    EXPECT_EQ(EntryLine::visits(library.document().content().entries.lines().last()),
              EntryLine::maxVisits);
}

TEST_F(LibraryTest, VisitOfAnUnknownAddressWritesNothing) {
    // A count line without surrounding spaces is read too.
    const QByteArray bytes = crlf({"1", "one", a2Fixture});
    open("a.wf3", bytes);
    // Neither an address that no entry has nor an empty one changes the file.
    library.selection().setAddress("http://typed.by.hand/");
    library.countVisit();
    library.selection().setAddress("");
    library.countVisit();
    EXPECT_EQ(dataFile("a.wf3"), bytes);
}

TEST_F(LibraryTest, NothingIsWrittenWithoutCategories) {
    const QByteArray bytes = crlf({" 0 ", a2Fixture});
    // A zero count leaves no category to make current, so the selection's category name stays
    // empty.
    open("a.wf3", bytes);
    EXPECT_EQ(library.document().content().categoryCount, 0);
    EXPECT_EQ(library.selection().categoryName(), "");
    // The save writes nothing, and the file keeps its lone entry line.
    library.document().save();
    EXPECT_EQ(dataFile("a.wf3"), bytes);
}

TEST_F(LibraryTest, MissingFileEmptiesOnlyTheEntries) {
    open("a.wf3", twoCategories);
    // Loading a name with no file behind it empties the entries but keeps the earlier categories,
    // and shows no message. The list still shows category 1's two rows.
    library.document().setFileName("gone.wf3");
    library.loadLibrary();
    EXPECT_TRUE(library.document().content().entries.isEmpty());
    EXPECT_EQ(library.document().content().categoryCount, 2);
    EXPECT_EQ(library.urlList().rows().size(), 2);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(LibraryTest, BadCountLineIsReportedAndTheFileKept) {
    // Four unreadable files: a count above 20, a first line that is a name instead of a count, an
    // empty file, and a count of 5 with only two names.
    const QByteArray bad[] = {crlf({" 21 ", "x", a2Fixture}), crlf({gbk::News, a2Fixture}),
                              QByteArray(), crlf({" 5 ", gbk::News, gbk::Search})};
    for (const QByteArray& bytes : bad) {
        dialogs.messages.clear();
        // Opening a good file first shows that a bad one clears whatever was loaded before it.
        open("a.wf3", twoCategories);
        open("bad.wf3", bytes);
        // Each bad file gets exactly one exclamation message naming it. The document, list and
        // selection all end up empty.
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].text.contains("bad.wf3"));
        EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Exclamation);
        EXPECT_EQ(library.document().content().categoryCount, 0);
        EXPECT_TRUE(library.document().content().entries.isEmpty());
        EXPECT_TRUE(library.urlList().rows().isEmpty());
        EXPECT_EQ(library.selection().categoryName(), "");
        EXPECT_EQ(library.selection().address(), "");
        // Nothing written later can land on the unreadable file.
        library.document().appendCategory("new");
        library.document().save();
        EXPECT_EQ(dataFile("bad.wf3"), bytes);
    }
}

TEST_F(LibraryTest, OlderLayoutIsConvertedForGood) {
    QList<QByteArray> names;
    for (int k = 1; k <= 11; ++k)
        names << "c" + QByteArray::number(k);
    // Eleven names then entries with blank lines between, and no count line.
    const QByteArray older = crlf(names + QList<QByteArray>{"", baiduFixture, "", brokenFixture});
    // An existing library file lets the file list show the converted name beside another one.
    folder.write("DataFile/b.wf3", "b\r\n");
    open("old.wfe", older);
    EXPECT_FALSE(folder.exists("DataFile/old.wfe"));
    EXPECT_EQ(dataFile("old.wf3"), crlf(QList<QByteArray>{" 11 "} + names +
                                        QList<QByteArray>{baiduFixture, brokenFixture}));
    // The document, the file list, the selection and the FilePath option in Options.ini all take
    // the new name.
    EXPECT_EQ(library.document().fileName(), "old.wf3");
    EXPECT_EQ(library.document().libraryFiles(), QStringList({"b.wf3", "old.wf3"}));
    EXPECT_EQ(library.selection().categoryName(), "c1");
    EXPECT_EQ(library.urlList().rows(), QStringList({QStringLiteral("百度")}));
    EXPECT_EQ(options.filePath(), "old.wf3");
    EXPECT_TRUE(folder.read("Options.ini").contains("\r\nFilePath=old.wf3\r\n"));
}

TEST_F(LibraryTest, AfterAConversionEveryNameIsTheConvertedFile) {
    QList<QByteArray> names;
    for (int k = 1; k <= 11; ++k)
        names << "c" + QByteArray::number(k);
    // An old.wf3 already exists before the older file is opened.
    folder.write("DataFile/old.wf3", " 0 \r\n");
    open("old.wfe", crlf(names + QList<QByteArray>{baiduFixture}));
    // After opening, the selection and the file list name only old.wf3.
    EXPECT_EQ(library.selection().fileName(), "old.wf3");
    EXPECT_EQ(library.document().libraryFiles(), QStringList({"old.wf3"}));

    library.selection().setAddress("http://www.baidu.com/");
    // A later visit saves into old.wf3 and does not bring old.wfe back.
    library.countVisit();
    EXPECT_FALSE(folder.exists("DataFile/old.wfe"));
    EXPECT_TRUE(dataFile("old.wf3").endsWith(
        entryBytes("932766A", gbk::Baidu, 2, "http://www.baidu.com/") + "\r\n"));
}

// Converting over an existing ".wf3" file asks first. Yes keeps the file written over in
// Back; No keeps both files and shows the older one, which no save writes in the wrong layout.
TEST_F(LibraryTest, ConvertingOverAnExistingFileAsksFirst) {
    QList<QByteArray> names;
    for (int k = 1; k <= 11; ++k)
        names << "c" + QByteArray::number(k);
    const QByteArray older = crlf(names + QList<QByteArray>{baiduFixture});
    // One category and ten entries make the existing old.wf3 plainly differ from what a conversion
    // writes.
    QList<QByteArray> tenEntries = {" 1 ", "x"};
    for (int i = 0; i < 10; ++i)
        tenEntries << entryBytes("932767A", "e", 1, "http://e" + QByteArray::number(i) + ".cn/");
    const QByteArray existing = crlf(tenEntries);
    const QString question = QStringLiteral("已有同名的网址文件old.wf3，是否覆盖？");
    // Ok stands for Yes and Cancel for No. Each pass resets Back, Options.ini and old.wf3, then
    // queues the answer the question will get.
    for (const Dialogs::Answer answer : {Dialogs::Answer::Ok, Dialogs::Answer::Cancel}) {
        const bool yes = answer == Dialogs::Answer::Ok;
        SCOPED_TRACE(yes ? "yes" : "no");
        QDir(folder.file("Back")).removeRecursively();
        folder.write("Options.ini", optionsIni("a.wf3"));
        folder.write("DataFile/old.wf3", existing);
        dialogs.messages.clear();
        dialogs.answers.enqueue(answer);
        open("old.wfe", older);

        // Either answer brings exactly one Yes/No question, and the list shows the older file's
        // baidu row both times.
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].text, question);
        EXPECT_EQ(dialogs.messages[0].buttons, Dialogs::Buttons::YesNo);
        EXPECT_EQ(library.urlList().rows(), QStringList({QStringLiteral("百度")}));
        EXPECT_EQ(folder.exists("DataFile/old.wfe"), !yes);
        EXPECT_EQ(dataFile("old.wf3"),
                  yes ? crlf(QList<QByteArray>{" 11 "} + names + QList<QByteArray>{baiduFixture})
                      : existing);
        // Only Yes leaves a copy of the overwritten file in Back; after No, Options.ini keeps its
        // old FilePath.
        EXPECT_EQ(folder.exists("Back/old.wf3"), yes);
        if (yes) {
            EXPECT_EQ(folder.read("Back/old.wf3"), existing);
        }
        EXPECT_EQ(library.document().fileName(), yes ? "old.wf3" : "old.wfe");
        EXPECT_EQ(folder.read("Options.ini").contains("FilePath=old.wf3\r\n"), yes);
    }

    // Left unconverted, the older file is never written in the current layout.
    library.selection().setAddress("http://www.baidu.com/");
    // The No pass ran last, so the document is old.wfe. Counting a visit must throw FileError with
    // reason OlderLayout instead of saving.
    try {
        library.countVisit();
        ADD_FAILURE() << "the visit was saved";
    } catch (const FileError& error) {
        EXPECT_EQ(error.reason(), FileError::Reason::OlderLayout);
    }
    // The failed visit leaves both files as they were.
    EXPECT_EQ(dataFile("old.wfe"), older);
    EXPECT_EQ(dataFile("old.wf3"), existing);
}

// A rebuild resets the URL list once; the selection signals only the values that changed.
TEST_F(LibraryTest, EachOperationSignalsOnlyWhatItChanged) {
    open("a.wf3", twoCategories);
    QSignalSpy resets(&library.urlList(), &QAbstractItemModel::modelReset);
    QSignalSpy files(&library.selection(), &LibrarySelection::fileNameChanged);
    QSignalSpy categories(&library.selection(), &LibrarySelection::categoryNameChanged);
    QSignalSpy addresses(&library.selection(), &LibrarySelection::addressChanged);
    QSignalSpy rows(&library.selection(), &LibrarySelection::selectedRowChanged);
    // Each row gives the model resets and the category, address and row signals one operation must
    // send.
    const struct {
        const char* operation;
        std::function<void()> run;
        int resets, categories, addresses, rows;
    } cases[] = {
        // Category 2 has two rows as category 1 has: only the address changes.
        {"select category 2", [&] { library.selectCategory(2); }, 1, 0, 1, 0},
        {"count a visit", [&] { library.countVisit(); }, 0, 0, 0, 0},
        // The visited entry went to the end: another entry is the first row now.
        {"select category 2 again", [&] { library.selectCategory(2); }, 1, 0, 1, 0},
        {"load", [&] { library.loadLibrary(); }, 1, 0, 1, 0},
        {"close", [&] { library.closeLibrary(); }, 1, 1, 1, 1},
    };
    // The spies are cleared before each operation, so every count is for that operation alone.
    for (const auto& c : cases) {
        for (QSignalSpy* spy : {&resets, &files, &categories, &addresses, &rows})
            spy->clear();
        c.run();
        EXPECT_EQ(resets.count(), c.resets) << c.operation;
        EXPECT_EQ(categories.count(), c.categories) << c.operation;
        EXPECT_EQ(addresses.count(), c.addresses) << c.operation;
        EXPECT_EQ(rows.count(), c.rows) << c.operation;
        // Only close sends fileNameChanged, and it is also the one operation that changes the
        // category and row.
        EXPECT_EQ(files.count(), c.operation == std::string("close") ? 1 : 0) << c.operation;
    }
}

} // namespace
