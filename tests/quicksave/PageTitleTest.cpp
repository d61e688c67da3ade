/*
 * Checks PageTitle::of, which takes a page's raw bytes and its Content-Type header and returns the
 * text of its first title element. The first test walks a table of cases through the charset
 * choice (header over meta, UTF-8 when nothing or an unknown name is declared), entity and
 * white-space handling, and pages with no usable title. The second feeds huge or never-closed
 * markup and expects the same answers an ordinary page of that shape would give.
 */
#include "quicksave/PageTitle.h"

#include "platform/Codec.h"

#include <gtest/gtest.h>

TEST(PageTitle, TheFirstTitleInTheDeclaredCharset) {
    // Codec::encode gives the bytes the GBK cases declare; read as UTF-8 they would not give back
    // the same text, so these rows show that the declared charset is the one used.
    const QByteArray gbkTitle = Codec::encode(QStringLiteral("新浪首页"));
    const struct {
        const char* name;
        QByteArray body;
        QByteArray contentType;
        QString title;
    } cases[] = {
        {"GBK by the header", "<html><head><title>" + gbkTitle + "</title>",
         "text/html; charset=GBK", QStringLiteral("新浪首页")},
        {"gb2312 by a meta charset", "<meta charset=\"gb2312\"><TITLE>" + gbkTitle + "</TITLE>", "",
         QStringLiteral("新浪首页")},
        {"GBK by an http-equiv meta",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">\n<title>" +
             gbkTitle + "</title>",
         "text/html", QStringLiteral("新浪首页")},
        {"the header wins over the meta",
         "<meta charset=\"gbk\"><title>" + QStringLiteral("中文").toUtf8() + "</title>",
         "text/html;charset=\"utf-8\"", QStringLiteral("中文")},
        {"UTF-8 when nothing is declared", "<title>" + QStringLiteral("标题").toUtf8() + "</title>",
         "", QStringLiteral("标题")},
        {"an unknown charset read as UTF-8", "<title>Plain</title>", "text/html; charset=nonsense",
         "Plain"},
        {"white space and entities",
         "<title lang=\"en\">\n  Tom &amp; Jerry &lt;3&gt; &#20013;&#x6587;"
         " &quot;x&quot;\t</title>",
         "", QStringLiteral("Tom & Jerry <3> 中文 \"x\"")},
        {"the first of two", "<title>One</title><title>Two</title>", "", "One"},
        {"no title", "<html><body>no title here</body></html>", "", ""},
        {"a title cut off by the end of what came", "<title>Never closed", "", ""},
        {"an empty title", "<title> </title>", "", ""},
        {"ideographic spaces stay; HTML white space and no-break spaces are one space",
         "<title>\r\n " + QStringLiteral("\u3000新闻\u3000 头条").toUtf8() +
             "\t&nbsp;\xc2\xa0x&#12288;</title>",
         "", QStringLiteral("\u3000新闻\u3000 头条 x\u3000")},
        {"an ideographic space in a GBK page",
         "<title>" + Codec::encode(QStringLiteral("新浪\u3000首页")) + "</title>",
         "text/html; charset=gbk", QStringLiteral("新浪\u3000首页")},
        {"a title in a comment or a script is none",
         "<!-- <title>Comment</title> --><script>'<title>Script</title>'</script>"
         "<title>Page</title>",
         "", "Page"},
    };
    // Each row is checked on its own, and the streamed name labels the failing row without
    // stopping the rest.
    for (const auto& c : cases)
        EXPECT_EQ(PageTitle::of(c.body, c.contentType), c.title) << c.name;
}

// Pages built to keep a backtracking parser busy for minutes read as any other page.
TEST(PageTitle, PagesBuiltToStallAParserAreReadAsAnyOther) {
    // Seven bytes repeated 37400 times make 261800 bytes following a meta opening that is never
    // closed.
    const QByteArray charsets = QByteArray("charset").repeated(37400);
    const struct {
        const char* name;
        QByteArray body;
        QString title;
    } cases[] = {
        {"no title, a meta left open", "<meta" + charsets, ""},
        {"a title, then a meta left open", "<title>Found</title><meta" + charsets, "Found"},
        {"a title, then a meta of charsets", "<title>Found</title><meta " + charsets + ">",
         "Found"},
        {"a title left open over entities", "<title>" + QByteArray("&#").repeated(100000), ""},
        {"a title of entities", "<title>" + QByteArray("&amp;").repeated(50000) + "</title>",
         QString(50000, u'&')},
    };
    // An empty Content-Type leaves any charset to the markup, so the long meta runs have to be
    // scanned.
    for (const auto& c : cases)
        EXPECT_EQ(PageTitle::of(c.body, ""), c.title) << c.name;
}
