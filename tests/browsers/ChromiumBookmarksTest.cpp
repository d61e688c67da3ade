// The Chromium Bookmarks reader as a JSON reader fed in pieces: what a reader that never holds
// the whole text can get wrong.
#include "browsers/ChromiumBookmarks.h"

#include <gtest/gtest.h>

namespace {

Bookmark bookmark(const QString& folder, const QString& title, const QString& address,
                  qint64 deeperFolder = 0) {
    // folder is the folder directly under the root that holds the bookmark, or the root's own name
    // when the bookmark sits directly in the root; deeperFolder defaults to 0 for bookmarks not
    // inside a deeper folder.
    return {folder, deeperFolder, title, address, {}};
}

// A file whose bar holds one bookmark titled by the JSON string literal title.
QByteArray withTitle(const QByteArray& title) {
    // title is spliced in raw, so it must be a whole JSON string literal, quotes included.
    return R"({"roots": {"bookmark_bar": {"name": "Bar", "children": [)"
           R"({"type": "url", "url": "http://a.cn/", "name": )" +
           title + "}]}}}";
}

// A file whose "version" is the JSON text value.
QByteArray withVersion(const QByteArray& value) {
    // value is spliced in raw, so any JSON text, valid or not, can be tried in a value that yields
    // no bookmarks.
    return R"({"version": )" + value + R"(, "roots": {}})";
}

// Keys in Chromium's order (a folder's children before its name and type), escapes, numbers
// and deeper folders in roots written in another order than they are read.
const QByteArray chromiumFile = R"({
   "checksum": "5a1e",
   "roots": {
      "other": {
         "children": [ {
            "children": [ {
               "children": [ {
                  "date_added": "13245678901234567",
                  "id": "9",
                  "name": "Tief \"unten\"",
                  "type": "url",
                  "url": "http://deep.example/?a=1\u0026b=2"
               } ],
               "name": "Inner",
               "type": "folder"
            } ],
            "name": "\u5de5\u4f5c",
            "type": "folder"
         } ],
         "name": "Other bookmarks",
         "type": "folder"
      },
      "bookmark_bar": {
         "children": [ {
            "children": [ {
               "children": [ ],
               "name": "Empty",
               "type": "folder"
            }, {
               "meta_info": { "children": [ { "name": "x", "type": "url", "url": "http://x/" } ] },
               "name": "On the bar",
               "type": "url",
               "url": "http://bar.example/"
            } ],
            "name": "Top",
            "type": "folder"
         } ],
         "id": 1, "size": -1.5e+10, "sync": true, "visible": false, "parent": null,
         "name": "Bookmarks bar",
         "type": "folder"
      }
   },
   "version": 1
})";

// Deeper folders are numbered from 1 in reading order across roots: bookmark_bar is read first
// though written second, so Empty under Top is 1 and Inner under 工作 is 2. The deep bookmark is
// filed under 工作, the folder below its root, not under Inner.
const QList<Bookmark> chromiumBookmarks{
    bookmark("Top", "On the bar", "http://bar.example/"),
    bookmark(QStringLiteral("工作"), "Tief \"unten\"", "http://deep.example/?a=1&b=2", 2),
};

std::optional<QList<Bookmark>> readInChunks(const QByteArray& file, qsizetype chunk) {
    QList<Bookmark> bookmarks;
    qsizetype at = 0;
    // Hands out consecutive slices of at most chunk bytes, then empty views once at reaches the
    // end of the file.
    const auto next = [&]() {
        const QByteArrayView piece =
            QByteArrayView(file).sliced(at, std::min(chunk, file.size() - at));
        at += piece.size();
        return piece;
    };
    // Each bookmark goes to the sink as it is read; a false return from read() turns into nullopt.
    if (!ChromiumBookmarks::read(next,
                                 [&bookmarks](Bookmark&& bookmark) { bookmarks.append(bookmark); }))
        return std::nullopt;
    return bookmarks;
}

} // namespace

TEST(ChromiumBookmarks, KeysInChromiumsOrderAndDeeperFoldersNumberedAcrossRoots) {
    EXPECT_EQ(ChromiumBookmarks::read(chromiumFile), chromiumBookmarks);
}

TEST(ChromiumBookmarks, ChunkBoundariesChangeNothing) {
    // One-byte chunks split every escape, number and UTF-8 sequence, and the result must still
    // equal the whole-file read.
    for (const qsizetype chunk : {1, 2, 3, 5, 7, 64, 4096})
        EXPECT_EQ(readInChunks(chromiumFile, chunk), chromiumBookmarks) << chunk;
}

TEST(ChromiumBookmarks, EveryTruncatedFileIsRefused) {
    // Every prefix, from the empty one to the file missing only its final brace, must be refused;
    // ASSERT stops at the first size that reads.
    for (qsizetype size = 0; size < chromiumFile.size(); ++size)
        ASSERT_FALSE(ChromiumBookmarks::read(chromiumFile.first(size)).has_value()) << size;
}

// The separator's children and the children of a url node must not appear; a folder whose type
// comes before its name is still read, and Kept, the first deeper folder, is numbered 1.
TEST(ChromiumBookmarks, NodesNeitherFolderNorBookmarkHideWhatTheyHold) {
    const QByteArray file = R"({"roots": {"bookmark_bar": {"name": "Bar", "children": [
        {"name": "Top", "type": "folder", "children": [
            {"name": "Odd", "type": "separator", "children": [
                {"name": "Hidden", "type": "folder", "children": [
                    {"name": "H", "type": "url", "url": "http://hidden.example/"}]}]},
            {"name": "Link", "type": "url", "url": "http://link.example/", "children": [
                {"name": "Under a link", "type": "url", "url": "http://under.example/"}]},
            {"type": "folder", "name": "Kept", "children": [
                {"name": "K", "type": "url", "url": "http://kept.example/"}]}]}]}}})";
    EXPECT_EQ(ChromiumBookmarks::read(file),
              (QList<Bookmark>{bookmark("Top", "Link", "http://link.example/"),
                               bookmark("Top", "K", "http://kept.example/", 1)}));
}

TEST(ChromiumBookmarks, StringEscapesDecode) {
    const struct {
        QByteArray json;
        QString title;
    } cases[] = {
        {R"("a\"b\\c\/d")", QStringLiteral("a\"b\\c/d")},
        {R"("\b\f\n\r\t")", QStringLiteral("\b\f\n\r\t")},
        {R"("\u5de5\u4F5C")", QStringLiteral("工作")},
        {"\"\xe7\xbd\x91\xe9\xa1\xb5\"", QStringLiteral("网页")},
        {R"("\ud83d\ude00!")", QString::fromUtf8("\xf0\x9f\x98\x80!")},
        {R"("\ud83d!")", QStringLiteral("\ufffd!")},
        {R"("\ud83d\n")", QStringLiteral("\ufffd\n")},
        {R"("\ude00")", QStringLiteral("\ufffd")},
        {R"("\ud83d\ud83d\ude00")", QString::fromUtf8("\xef\xbf\xbd\xf0\x9f\x98\x80")},
        {R"("a\u0000b")", QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
    };
    for (const auto& c : cases) {
        const auto read = ChromiumBookmarks::read(withTitle(c.json));
        ASSERT_TRUE(read.has_value()) << c.json.constData();
        EXPECT_EQ(read, (QList<Bookmark>{bookmark("Bar", c.title, "http://a.cn/")}))
            << c.json.constData();
    }
}

TEST(ChromiumBookmarks, NumbersAndLiteralsAsJsonWritesThem) {
    // Values of every JSON kind must be accepted and give no bookmarks.
    for (const char* value : {"0", "-0", "12", "-1.5e+10", "1E5", "0.25", "1e-3", "true", "false",
                              "null", "[]", "{}", "\"\"", "[1, [2, {\"a\": null}]]"})
        EXPECT_EQ(ChromiumBookmarks::read(withVersion(value)), QList<Bookmark>()) << value;
    // Each of these breaks JSON grammar in a number, literal, comma, key, quote, escape, raw
    // control character or bracket, and must make the whole read fail.
    for (const char* value :
         {"01",          "1.",        "-",      "1e",     "1e+",  ".5",      "+1",
          "0x1",         "1.5.2",     "tru",    "nul",    "True", "nulll",   "[1,]",
          "{\"a\": 1,}", "{\"a\" 1}", "[1 2]",  "{a: 1}", "'a'",  "\"\\x\"", "\"\\u12\"",
          "\"\\u12G4\"", "\"a\tb\"",  "\"open", "]"})
        EXPECT_FALSE(ChromiumBookmarks::read(withVersion(value)).has_value()) << value;
}

TEST(ChromiumBookmarks, OnlyOneObjectAndJsonSpacesAroundIt) {
    // Only space, tab, CR and LF may surround tokens; vertical tab, form feed and a UTF-8 no-break
    // space are refused, as is anything after the top-level object.
    const QByteArray spaced = " \t\r\n{ \t\r\n\"roots\" \t\r\n: \t\r\n{ \t\r\n} \t\r\n} \t\r\n";
    EXPECT_EQ(ChromiumBookmarks::read(spaced), QList<Bookmark>());
    for (const QByteArray& file : {QByteArray("{\"roots\": {}}{}"), QByteArray("{\"roots\": {}} x"),
                                   QByteArray("{\"roots\":\v{}}"), QByteArray("{\"roots\":\f{}}"),
                                   QByteArray("{\"roots\":\xc2\xa0{}}")})
        EXPECT_FALSE(ChromiumBookmarks::read(file).has_value()) << file.toHex().constData();
}

TEST(ChromiumBookmarks, NestingUpTo1024IsRead) {
    // The outer object is one level; the arrays in "x" the others.
    const auto nested = [](int arrays) {
        return R"({"roots": {}, "x": )" + QByteArray(arrays, '[') + QByteArray(arrays, ']') + "}";
    };
    // 1023 arrays plus the outer object make 1024 levels, the deepest accepted; one more array is
    // refused.
    EXPECT_EQ(ChromiumBookmarks::read(nested(1023)), QList<Bookmark>());
    EXPECT_FALSE(ChromiumBookmarks::read(nested(1024)).has_value());
}

// Multi-megabyte strings must come back whole: a title of 2^21 characters, an ignored meta_info
// value of 4 MiB of escapes, and a 100000-byte key.
TEST(ChromiumBookmarks, HugeStringsAreReadWhole) {
    const QString title = QStringLiteral("标题").repeated(1 << 20);
    const QByteArray ignored = QByteArray("\\\"\\u4e2d").repeated(1 << 19);
    const QByteArray file = R"({"roots": {"bookmark_bar": {"children": [{"meta_info": {"k": ")" +
                            ignored + R"("}, "name": ")" + title.toUtf8() +
                            R"(", "type": "url", )"
                            R"("url": "http://a.cn/"}], "name": "Bar"}}, ")" +
                            QByteArray(100000, 'k') + R"(": 1})";
    EXPECT_EQ(ChromiumBookmarks::read(file),
              (QList<Bookmark>{bookmark("Bar", title, "http://a.cn/")}));
}
