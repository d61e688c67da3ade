/*
 * Checks that FlatNewsPage turns an arbitrary page into short, well-formed HTML. fromText takes
 * already decoded text plus the page address, resolves links against that address, and caps
 * nesting depth, text length, element count and word length at the class's public limits. fromBody
 * first picks a character set from the page's meta tag and then flattens the same way. Expected
 * outputs are built from those limits, so the cases still hold if a limit changes.
 */
#include "news/FlatNewsPage.h"

#include <gtest/gtest.h>

namespace {

// Relative links in the cases resolve against this address: b.htm becomes /new/realnews/b.htm, and
// /new/article.htm keeps only the scheme and host.
const QUrl address(QStringLiteral("http://news.example/new/realnews/1.htm"));

TEST(FlatNewsPageTest, FlattensPagesToBoundedWellFormedHtml) {
    // One unbroken chunk of wordLimit letters, the piece expected on each side of a zero-width
    // space once a 150-letter run is broken.
    const QString w64 = QString(FlatNewsPage::wordLimit, u'w');
    const QString zwsp(QChar(0x200B));
    struct Case {
        const char* name;
        QString page;
        QString flat;
    };
    // Among the rules pinned here: an unknown entity and a bare & come out as &amp;, &#0; becomes
    // U+FFFD, a body turns into a div that keeps only its allowed style properties, and a font
    // colour containing a quote is dropped along with the attribute.
    const QList<Case> cases = {
        {"links resolved against the page",
         QStringLiteral("<a href=\"/new/article.htm#r1\">A</a> <A HREF=b.htm>B</A> "
                        "<a href='http://other.example/x?a=1&amp;b=2'>C</a>"),
         QStringLiteral("<a href=\"http://news.example/new/article.htm#r1\">A</a> "
                        "<a href=\"http://news.example/new/realnews/b.htm\">B</a> "
                        "<a href=\"http://other.example/x?a=1&amp;b=2\">C</a>")},
        {"entities", QStringLiteral("a&amp;b &lt;c&gt; &#20013;&#x6587;&nbsp;x &bogus; & &#0;"),
         QStringLiteral("a&amp;b &lt;c&gt; 中文\u00A0x &amp;bogus; &amp; \uFFFD")},
        {"depth cut at the bound",
         QStringLiteral("<b>").repeated(20) + u'x' + QStringLiteral("</b>").repeated(20) + u'y',
         QStringLiteral("<b>").repeated(FlatNewsPage::depthLimit) + u'x' +
             QStringLiteral("</b>").repeated(FlatNewsPage::depthLimit) + u'y'},
        {"long words broken", QString(150, u'w'),
         w64 + zwsp + w64 + zwsp + QString(150 - 2 * FlatNewsPage::wordLimit, u'w')},
        {"text cut at the bound", QStringLiteral("ab ").repeated(5000),
         QStringLiteral("ab ").repeated(5000).left(FlatNewsPage::textLimit)},
        {"element count cut at the bound", QStringLiteral("<br>").repeated(1000),
         QStringLiteral("<br>").repeated(FlatNewsPage::elementLimit)},
        {"dropped elements keep their text apart",
         QStringLiteral("<table><tr><td>one</td><td>two</td></tr></table><img src=x.gif>3"),
         QStringLiteral("one two 3")},
        {"hidden content and comments",
         QStringLiteral("<title>T</title><style>b{}</style><script>if (a<b) x()</script>"
                        "<!-- <a href=x>no</a> -->news<!doctype html>"),
         QStringLiteral("news")},
        {"white space collapsed, control characters dropped",
         QStringLiteral("  a \n\t b  c") + QChar(0) + QChar(7) + u'd', QStringLiteral("a b cd")},
        {"styles kept only when modest",
         QStringLiteral("<body style=\"margin:0; font-size:12px; white-space:nowrap\">"
                        "<div style=\"margin-left:8px; font-size:9999px; position:fixed; "
                        "background-image:url(x)\">n</div></body>"),
         QStringLiteral("<div style=\"margin:0;font-size:12px;white-space:nowrap;\">"
                        "<div style=\"margin-left:8px;\">n</div></div>")},
        {"font keeps a plain colour only",
         QStringLiteral("<font color=\"#ff0000\" size=7>r</font>"
                        "<font color='red\" onclick=\"x'>s</font>"),
         QStringLiteral("<font color=\"#ff0000\">r</font><font>s</font>")},
        {"closing tags out of order", QStringLiteral("<b><i>x</b>y</i>z"),
         QStringLiteral("<b><i>x</i></b>yz")},
        {"unclosed elements closed at the end", QStringLiteral("<p><a href=x>news"),
         QStringLiteral("<p><a href=\"http://news.example/new/realnews/x\">news</a></p>")},
        {"a tag cut off by the end is dropped", QStringLiteral("news<a href=\"x"),
         QStringLiteral("news")},
        {"a stray < is text", QStringLiteral("1 < 2 <3"), QStringLiteral("1 &lt; 2 &lt;3")},
    };
    // Each case names itself in the failure message, since the cases share one assertion.
    for (const Case& c : cases)
        EXPECT_EQ(FlatNewsPage::fromText(c.page, address), c.flat) << c.name;
}

TEST(FlatNewsPageTest, DecodesTheCharacterSetThePageNames) {
    struct Case {
        const char* name;
        QByteArray body;
        QString flat;
    };
    // gb2312, GBK and gb18030 in a meta tag, quoted or not, select the same decoding for the same
    // bytes; a page naming no character set, or another one, is read as UTF-8.
    const QList<Case> cases = {
        {"gb2312",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
         "\xd0\xc2\xce\xc5",
         QStringLiteral("新闻")},
        {"GBK quoted", "<meta charset=\"GBK\">\xd0\xc2\xce\xc5", QStringLiteral("新闻")},
        {"gb18030", "<meta charset=gb18030>\xd0\xc2\xce\xc5", QStringLiteral("新闻")},
        {"none named: UTF-8", "\xe6\x96\xb0\xe9\x97\xbb", QStringLiteral("新闻")},
        {"another: UTF-8", "<meta charset=utf-8>\xe6\x96\xb0\xe9\x97\xbb", QStringLiteral("新闻")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlatNewsPage::fromBody(c.body, address), c.flat) << c.name;
}

} // namespace
