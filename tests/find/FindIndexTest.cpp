/*
 * Tests FindIndex, which holds the entries of named library files and answers typed words by site
 * name, by its pinyin or by address. Results are ranked by match tier, then visits, then file
 * name, then row. FindScan is the one-pass alternative: it takes every entry line in file-name
 * order and must give exactly the same results. The helpers build each library by writing lines
 * and parsing them back with LibraryFile::parse, so the index sees the same content a file on disk
 * would give.
 */
#include "find/FindIndex.h"

#include "find/FindScan.h"
#include "library/DataFolder.h"
#include "platform/TextFile.h"
#include "support/TempProgramFolder.h"
#include "support/VisitedEntryLine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using Entry = VisitedEntry;

QString lineOf(const Entry& e) {
    return visitedEntryLine(e);
}

QStringList fileLines(const QStringList& categories, const QList<Entry>& entries) {
    return libraryFileLines(categories, entries);
}

LibraryContent library(const QStringList& categories, const QList<Entry>& entries) {
    // The parse result is dereferenced directly, so the lines built here must always parse.
    return *LibraryFile::parse(TextFile::encodeLines(fileLines(categories, entries)));
}

// Entry letters map to these by position from 1: letter A is category 1, 新闻, as the result test
// below expects.
const QStringList categories = {"新闻", "搜索", "购物"};

// Two library files of the examples.
QList<FindIndex::NamedContent> exampleFiles() {
    // a.wf3 mixes a traditional name, an upper-case address, 〇 and a compatibility ideograph;
    // b.wf3 has a single category.
    return {
        {"a.wf3", library(categories, {{"A", "百度", "http://www.baidu.com/", 5},
                                       {"B", "工商银行", "http://www.icbc.com.cn/", 3},
                                       {"B", "银行", "http://bank.example.cn/", 1},
                                       {"C", "重庆旅游", "http://www.cq.gov.cn/", 2},
                                       {"A", "QQ音乐", "http://y.qq.com/", 4},
                                       {"A", "新浪", "http://www.sina.com.cn/", 7},
                                       {"A", "長城", "HTTP://WWW.GreatWall.cn/", 0},
                                       {"B", "谋略", "http://strategy.example/", 0},
                                       {"C", "二〇二三年鉴", "http://yearbook.example/", 0},
                                       {"C", "新\uF92C", "http://xinlang.example/", 0}})},
        {"b.wf3", library({"网站"}, {{"A", "百度知道", "http://zhidao.baidu.com/", 9},
                                     {"A", "新浪微博", "http://weibo.com/", 2}})},
    };
}

FindIndex examples() {
    return FindIndex(exampleFiles());
}

// What the words find, best first.
// The files' entries that the typed words find, by one FindScan over every line in file-name
// order, as FindIndex::find answers them.
QList<FindResult> scanAll(const QList<FindIndex::NamedContent>& files, QStringView typed) {
    // byName lists the indexes of the files sorted by name. For input {b.wf3, a.wf3} it becomes
    // {1, 0}, and the stable sort keeps input order for equal names.
    std::vector<qsizetype> byName(size_t(files.size()));
    std::iota(byName.begin(), byName.end(), 0);
    std::stable_sort(byName.begin(), byName.end(), [&files](qsizetype a, qsizetype b) {
        return files[a].first < files[b].first;
    });
    FindScan scan(typed);
    for (size_t f = 0; f < byName.size(); ++f) {
        const EntryList& entries = files[byName[f]].second.entries;
        for (qsizetype row = 0; row < entries.size(); ++row)
            scan.take(int(f), row, entries.bytesAt(row));
    }
    QList<FindResult> results;
    for (const FindScan::Found& entry : scan.found()) {
        const auto& [fileName, content] = files[byName[size_t(entry.file)]];
        // FindResult::of fills the result from the file name, its content and the row the scan
        // reported.
        results.append(FindResult::of(fileName, content, entry.at));
    }
    return results;
}

// A stopped query gives nullopt, which becomes an empty list here.
QList<FindResult> resultsOf(const FindIndex& index, const QString& typed, int limit = 100) {
    const std::optional<FindAnswer> answer = index.find(typed, limit);
    return answer ? answer->results : QList<FindResult>();
}

QStringList namesFound(const FindIndex& index, const QString& typed, int limit = 100) {
    QStringList names;
    for (const FindResult& r : resultsOf(index, typed, limit))
        names << r.siteName;
    return names;
}

TEST(FindIndex, FindsTheExamples) {
    const FindIndex index = examples();
    struct Case {
        QString typed;
        QStringList names;
    };
    // 行 reads as yinhang or yinxing, ü may be typed as v or u, 〇 matches ling, full-width ＱＱ
    // matches QQ, and simplified 长城 finds 長城. Empty or blank input finds nothing.
    const Case cases[] = {
        {"bd", {"百度", "百度知道"}},
        {"baidu", {"百度", "百度知道"}}, // the names before the address
        {"bdu", {"百度", "百度知道"}},
        {"baid", {"百度", "百度知道"}},
        {"gsyh", {"工商银行"}},
        {"yinhang", {"银行", "工商银行"}},
        {"yinxing", {"银行", "工商银行"}},
        {"chongqing", {"重庆旅游"}},
        {"qqyy", {"QQ音乐"}},
        {"zhangcheng", {"長城"}},
        {"长城", {"長城"}},
        {"lve", {"谋略"}},
        {"lue", {"谋略"}},
        {"lüe", {"谋略"}},
        {"ling", {"二〇二三年鉴"}},
        {"xinlang", {"新浪", "新郎", "新浪微博"}},
        {"新郎", {"新\uF92C"}},
        {"ＱＱ", {"QQ音乐"}},
        {"QQ", {"QQ音乐"}},
        {"greatwall", {"長城"}},
        {"icbc", {"工商银行"}},
        {"zhidao", {"百度知道"}},
        {"wikipedia", {}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        QStringList expected = c.names;
        expected.replaceInStrings("新郎", "新\uF92C");
        EXPECT_EQ(namesFound(index, c.typed), expected) << c.typed.toStdString();
    }
}

TEST(FindIndex, EveryWordMustFindTheNameOrTheAddress) {
    const FindIndex index = examples();
    struct Case {
        QString typed;
        QStringList names;
    };
    // Words are split on ASCII or ideographic spaces, and an entry must match every word. 新浪 银行
    // finds nothing because no single entry matches both words.
    const Case cases[] = {
        {"百度 zhidao", {"百度知道"}},
        {"baidu com", {"百度知道", "百度"}}, // both by address: more visits first
        {"xl weibo", {"新浪微博"}},
        {"weibo xl", {"新浪微博"}},
        {"sina cn", {"新浪"}},
        {"新浪 银行", {}},
        {"bd wikipedia", {}},
        {"bd\u3000zhidao", {"百度知道"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesFound(index, c.typed), c.names) << c.typed.toStdString();
}

TEST(FindIndex, OrdersByTierThenVisitsThenFileThenRow) {
    const FindIndex index({
        {"b.wf3", library({"x"}, {{"A", "百度", "http://b1.example/", 20},
                                  {"A", "网站", "http://bd.example/", 1000},
                                  {"A", "百度", "http://b2.example/", 9}})},
        {"a.wf3", library({"x"}, {{"A", "百度网", "http://a1.example/", 100},
                                  {"A", "百度", "http://a2.example/", 9},
                                  {"A", "新bd", "http://a3.example/", 5},
                                  {"A", "bd工具", "http://a4.example/", 0},
                                  {"A", "无关", "http://a5.example/", 5000},
                                  {"A", "BD", "http://a6.example/", 0},
                                  {"A", "百度", "http://a7.example/", 9}})},
    });
    QStringList order;
    for (const FindResult& r : resultsOf(index, "bd"))
        order << r.address;
    // b.wf3 is given first yet ranks after a.wf3 within a tier, so file order is by name. b1 with
    // 20 visits beats a2 with 9 because visits come before file. a2 and a7 both have 9 visits in
    // a.wf3, so row decides. bd.example has 1000 visits but sits last in the address tier, and 无关
    // matches nothing despite 5000 visits.
    EXPECT_EQ(order, QStringList({
                         "http://a6.example/", // name equal
                         "http://a4.example/", // name starting with it
                         "http://a3.example/", // name containing it
                         "http://b1.example/", // the whole name's pinyin, most visits first
                         "http://a2.example/", // then by file
                         "http://a7.example/", // then by row
                         "http://b2.example/",
                         "http://a1.example/", // part of the name's pinyin
                         "http://bd.example/", // the address
                     }));
}

// 百度 equals the first word, but zhidao finds only its address, so it sinks to the address tier
// below both 百度知道 entries. Those two are ordered by visits: 50, then 0.
TEST(FindIndex, SeveralWordsTakeTheWeakestWordsTier) {
    const FindIndex index({
        {"a.wf3", library({"x"}, {{"A", "百度知道", "http://a1.example/", 50},
                                  {"A", "百度", "http://a2.example/zhidao", 100},
                                  {"A", "百度知道", "http://a3.example/", 0}})},
    });
    // 百度 is equal to the first word, but the second finds only its address.
    EXPECT_EQ(namesFound(index, "百度 zhidao"), QStringList({"百度知道", "百度知道", "百度"}));
    QStringList visits;
    for (const FindResult& r : resultsOf(index, "百度 zhidao"))
        visits << QString::number(r.visits);
    EXPECT_EQ(visits, QStringList({"50", "0", "100"}));
}

TEST(FindIndex, AResultSaysWhereTheEntryStandsAndWhatItHolds) {
    const std::optional<FindAnswer> answer = examples().find(u"greatwall", 10);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->results.size(), 1);
    // Row 6 is the zero-based position of 長城 in a.wf3, and letter A resolves to category 1 and its
    // name.
    FindResult expected;
    expected.libraryFile = "a.wf3";
    expected.row = 6;
    expected.categoryLetter = "A";
    expected.category = 1;
    expected.categoryName = "新闻";
    expected.siteName = "長城";
    expected.address = "HTTP://WWW.GreatWall.cn/";
    expected.visits = 0;
    EXPECT_EQ(answer->results.first(), expected);

    // value(0) gives a default FindResult when nothing is found, so a miss shows up as field
    // mismatches rather than a crash.
    const FindResult b = resultsOf(examples(), "zhidao").value(0);
    EXPECT_EQ(b.libraryFile, "b.wf3");
    EXPECT_EQ(b.row, 0);
    EXPECT_EQ(b.categoryName, "网站");
    EXPECT_EQ(b.visits, 9);
}

TEST(FindIndex, AnswersTheBestLimitAndWhetherThereWereMore) {
    const FindIndex index = examples();
    struct Case {
        int limit;
        QStringList names;
        bool more;
    };
    // Two entries match bd. A limit of 0 returns none but more is true; a limit of 1 leaves one
    // more; a limit of 2 or above returns both with nothing left over.
    const Case cases[] = {
        {0, {}, true},
        {1, {"百度"}, true},
        {2, {"百度", "百度知道"}, false},
        {5, {"百度", "百度知道"}, false},
    };
    for (const Case& c : cases) {
        const std::optional<FindAnswer> answer = index.find(u"bd", c.limit);
        ASSERT_TRUE(answer);
        EXPECT_EQ(namesFound(index, "bd", c.limit), c.names) << c.limit;
        EXPECT_EQ(answer->more, c.more) << c.limit;
    }
    // With no match at all, more stays false even at limit 0.
    EXPECT_FALSE(index.find(u"wikipedia", 0)->more);
}

TEST(FindIndex, ReplacesOrDropsOneFilesEntries) {
    const FindIndex before = examples();
    const FindIndex after =
        before.withFile("a.wf3", library(categories, {{"A", "谷歌", "http://www.google.com/", 0}}));
    // withFile replaces all of a.wf3's entries and returns a new index; the count of 3 is the one
    // new entry plus the two in b.wf3.
    EXPECT_EQ(namesFound(after, "bd"), QStringList({"百度知道"}));
    EXPECT_EQ(namesFound(after, "guge"), QStringList({"谷歌"}));
    EXPECT_EQ(after.entryCount(), 3);
    // The index it came from is unchanged.
    EXPECT_EQ(namesFound(before, "bd"), QStringList({"百度", "百度知道"}));
    EXPECT_EQ(namesFound(before, "guge"), QStringList());

    const FindIndex added =
        after.withFile("0.wf3", library(categories, {{"A", "百度", "http://0.example/", 0}}));
    // fileNames comes out sorted, so 0.wf3 comes first even though it was added last.
    EXPECT_EQ(added.fileNames(), QStringList({"0.wf3", "a.wf3", "b.wf3"}));
    EXPECT_EQ(namesFound(added, "bd"), QStringList({"百度", "百度知道"}));

    const FindIndex dropped = added.withoutFile("b.wf3");
    EXPECT_EQ(dropped.fileNames(), QStringList({"0.wf3", "a.wf3"}));
    EXPECT_EQ(namesFound(dropped, "bd"), QStringList({"百度"}));
    // Dropping a name the index does not hold leaves the file list as it was.
    EXPECT_EQ(dropped.withoutFile("missing.wf3").fileNames(), dropped.fileNames());
}

TEST(FindIndex, AStoppedQueryAnswersNothing) {
    std::stop_source stop;
    stop.request_stop();
    // An already stopped token gives nullopt; a fresh source that nobody stops lets the query
    // answer.
    EXPECT_FALSE(examples().find(u"bd", 10, stop.get_token()));
    EXPECT_TRUE(examples().find(u"bd", 10, std::stop_source().get_token()));
}

TEST(FindIndex, ReadsTheLibraryFilesOfAFolder) {
    TempProgramFolder folder;
    // Files are read from the DataFile subfolder. .wf3 and .wfe files are indexed; notes.txt is
    // neither indexed nor left out, and a .wf3 that fails to parse is named in leftOut.
    folder.write("DataFile/a.wf3",
                 TextFile::encodeLines(fileLines({"x"}, {{"A", "百度", "http://a.example/", 0}})));
    // Eleven category lines come before the entry, so letter K resolves to category 11, 十一.
    QStringList older = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一"};
    older << lineOf({"K", "百度旧", "http://old.example/", 0});
    folder.write("DataFile/old.wfe", TextFile::encodeLines(older));
    folder.write("DataFile/bad.wf3", "not a library\r\n");
    folder.write("DataFile/notes.txt",
                 TextFile::encodeLines(fileLines({"x"}, {{"A", "百度", "x", 0}})));

    const FindIndex index = FindIndex::ofFolder(DataFolder(folder.path()));
    EXPECT_EQ(index.fileNames(), QStringList({"a.wf3", "old.wfe"}));
    const QList<FindResult> results = resultsOf(index, "bd");
    ASSERT_EQ(results.size(), 2);
    // Both results share a tier and have 0 visits, so a.wf3 sorts before old.wfe by name.
    EXPECT_EQ(results[1].libraryFile, "old.wfe");
    EXPECT_EQ(results[1].categoryLetter, "K");
    EXPECT_EQ(results[1].category, 11);
    EXPECT_EQ(results[1].categoryName, "十一");
    EXPECT_EQ(index.entryCount(), 2);
    EXPECT_EQ(index.leftOut(), QStringList({"bad.wf3"}));
}

// A file read again as it is now: its entries, left out once it cannot be parsed, named no
// more once it is gone or readable again.
TEST(FindIndex, ReadsOneFileAgainAsTheFolderHoldsIt) {
    TempProgramFolder folder;
    const DataFolder data(folder.path());
    const auto write = [&](const QString& name, const QString& siteName) {
        folder.write("DataFile/" + name, TextFile::encodeLines(fileLines(
                                             {"x"}, {{"A", siteName, "http://a.example/", 0}})));
    };
    write("a.wf3", "百度");
    write("b.wf3", "新浪");
    const FindIndex index = FindIndex::ofFolder(data);

    write("b.wf3", "谷歌");
    // withFileOnDisk reads the one file again, so 新浪 is gone and 谷歌 is found.
    const FindIndex changed = index.withFileOnDisk(data, "b.wf3");
    EXPECT_EQ(namesFound(changed, "guge"), QStringList({"谷歌"}));
    EXPECT_EQ(namesFound(changed, "xinlang"), QStringList());

    folder.write("DataFile/b.wf3", "not a library\r\n");
    const FindIndex broken = changed.withFileOnDisk(data, "b.wf3");
    EXPECT_EQ(broken.fileNames(), QStringList({"a.wf3"}));
    EXPECT_EQ(broken.leftOut(), QStringList({"b.wf3"}));
    // Reading the same broken file again keeps a single entry in leftOut rather than adding a
    // second.
    EXPECT_EQ(broken.withFileOnDisk(data, "b.wf3").leftOut(), QStringList({"b.wf3"}))
        << "named once";

    write("b.wf3", "新浪");
    const FindIndex mended = broken.withFileOnDisk(data, "b.wf3");
    EXPECT_TRUE(mended.leftOut().isEmpty());
    EXPECT_EQ(namesFound(mended, "xinlang"), QStringList({"新浪"}));

    folder.write("DataFile/c.wf3", "not a library\r\n");
    // c.wf3 is added to broken rather than to mended, so both broken files are listed, in name
    // order.
    const FindIndex twoBroken = broken.withFileOnDisk(data, "c.wf3");
    EXPECT_EQ(twoBroken.leftOut(), QStringList({"b.wf3", "c.wf3"}));
    QFile::remove(folder.file("DataFile/b.wf3"));
    // A file removed from disk leaves both fileNames and leftOut.
    const FindIndex gone = twoBroken.withFileOnDisk(data, "b.wf3");
    EXPECT_EQ(gone.leftOut(), QStringList({"c.wf3"}));
    EXPECT_EQ(gone.fileNames(), QStringList({"a.wf3"}));
}

TEST(FindIndex, AnEmptyIndexFindsNothing) {
    // A default-constructed index holds no files and answers nothing.
    const FindIndex index;
    EXPECT_EQ(index.entryCount(), 0);
    EXPECT_TRUE(resultsOf(index, "bd").isEmpty());
}

} // namespace

// One pass over the files answers every query as the index does, in the same order.
TEST(FindScan, AnswersAsTheIndexDoes) {
    const QList<FindIndex::NamedContent> files = exampleFiles();
    const FindIndex index(files);
    // The examples hold twelve entries in all, so the limit of 1000 never cuts a result list and
    // whole lists are compared.
    for (const QString typed :
         {"bd",     "baidu",       "gsyh",     "yinhang", "chongqing", "qqyy",      "长城",
          "lue",    "ling",        "xinlang",  "新郎",    "ＱＱ",      "greatwall", "icbc",
          "zhidao", "wikipedia",   "",         "com",     "cn",        "a",         "b",
          "x",      "百度 zhidao", "xl weibo", "http",    "HTTP://WWW"}) {
        const QList<FindResult> expected = resultsOf(index, typed, 1000);
        EXPECT_EQ(scanAll(files, typed), expected) << typed.toStdString();
    }
    // Files are taken in name order whatever order they come in.
    QList<FindIndex::NamedContent> reversed(files.rbegin(), files.rend());
    EXPECT_EQ(scanAll(reversed, u"baidu"), resultsOf(index, "baidu", 1000));
}

// Thousands of site names, each seen in two files: the scan's table of names grows more than
// once and must still answer every name as the index does.
TEST(FindScan, AnswersAsTheIndexDoesOverManyNames) {
    const QString parts[] = {"百", "度", "新", "浪", "银", "行", "重"};
    QList<Entry> entries;
    for (int n = 0; n < 13000; ++n) {
        // The name is built from three parts picked by n's digits in base 7, plus n. For n = 8:
        // parts[1], parts[1], parts[0] gives 度度百8. Addresses repeat every 50 entries and visits
        // run from 0 to 10.
        entries.append({QString(QChar(u'A' + n % 3)),
                        parts[n % 7] + parts[n / 7 % 7] + parts[n / 49 % 7] + QString::number(n),
                        QStringLiteral("http://site%1.example/").arg(n % 50), n % 11});
    }
    // Both files hold the same 13000 entries, so each name is seen twice, once in each file.
    const QList<FindIndex::NamedContent> files = {{"a.wf3", library(categories, entries)},
                                                  {"b.wf3", library(categories, entries)}};
    const FindIndex index(files);
    // A limit of 100000 is above the 26000 entries, so nothing is cut before the lists are
    // compared.
    for (const QString typed : {"bd", "baidu", "xl 12", "百度", "yinhang", "site4", "7"})
        EXPECT_EQ(scanAll(files, typed), resultsOf(index, typed, 100000)) << typed.toStdString();
}
