/*
 * Checks the model behind the entry list: which entries become rows under Set1 and Set2, the text
 * each row shows, and that a very long list arrives in a single reset. In the fixture library, 百度
 * and a2 belong to the first category and 新浪 to the second, as the expected rows show.
 */
#include "library/EntryLine.h"
#include "support/LibraryFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QByteArray libraryFixture =
    crlf({" 2 ", gbk::News, gbk::Search, entryBytes("932767A", gbk::Baidu, 2, "http://b.cn/"),
          entryBytes("932767B", gbk::Sina, 2, "http://s.cn/"),
          entryBytes("932767A", "a2", 2, "http://a2.cn/")});

using UrlListModelTest = LibraryFixture;

// What a view reads: one row per shown entry, its text by Set1 and Set2.
TEST_F(UrlListModelTest, ViewsReadTheRowsTheSettingsChoose) {
    // With Set1 "0" only the first category's entries are rows; with "1" every entry is. Set2 "1"
    // shows site names and "0" shows addresses.
    const struct {
        QByteArray set1, set2;
        QStringList shown;
    } cases[] = {
        {"0", "1", {QStringLiteral("百度"), "a2"}},
        {"0", "0", {"http://b.cn/", "http://a2.cn/"}},
        {"1", "1", {QStringLiteral("百度"), QStringLiteral("新浪"), "a2"}},
        {"1", "0", {"http://b.cn/", "http://s.cn/", "http://a2.cn/"}},
    };
    for (const auto& c : cases) {
        useSettings(c.set1, c.set2);
        open("a.wf3", libraryFixture);
        const UrlListModel& model = library.urlList();
        // QAbstractItemModelTester checks the model's consistency for as long as it lives. Warning
        // mode reports problems as warnings instead of aborting.
        QAbstractItemModelTester tester(&library.urlList(),
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.index(row).data().toString();
        EXPECT_EQ(shown, c.shown) << c.set1.data() << c.set2.data();
        EXPECT_EQ(model.rows(), c.shown);
        ASSERT_EQ(model.rowEntries().size(), c.shown.size());
        // Each row's entry must supply the row's text as either its site name or its address.
        for (int row = 0; row < model.rowCount(); ++row)
            EXPECT_TRUE(c.shown[row] == EntryLine::siteName(model.rowEntries().at(row)) ||
                        c.shown[row] == EntryLine::address(model.rowEntries().at(row)))
                << row;
        // A row past the end gives no data, and no row has an icon.
        EXPECT_FALSE(model.index(model.rowCount()).data().isValid());
        EXPECT_FALSE(model.index(0).data(Qt::DecorationRole).isValid());
    }
}

// A list of every entry is built in one reset, however long.
TEST_F(UrlListModelTest, ALongListIsBuiltInOneReset) {
    useSettings("1", "1");
    QList<QByteArray> lines{" 1 ", gbk::News};
    // Names repeat every ten entries, so the last row, 32766, shows n6 because 32766 % 10 = 6.
    for (int i = 0; i < 32767; ++i)
        lines << entryBytes("932767A", "n" + QByteArray::number(i % 10), 2,
                            "http://e" + QByteArray::number(i) + ".cn/");
    QSignalSpy resets(&library.urlList(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&library.urlList(), &QAbstractItemModel::rowsInserted);
    open("a.wf3", crlf(lines));
    // One reset and no inserts: the rows are built in one go, not added one at a time.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(library.urlList().rowCount(), 32767);
    EXPECT_EQ(library.urlList().index(32766).data().toString(), "n6");
}

} // namespace
