/*
 * Drives DefaultBrowser through the desktop's real scheme handlers (GioSchemeHandlers) to a
 * FakeBrowser program that records the arguments of each launch, so each test compares what
 * actually started with the addresses handed to open. Many addresses carry shell commands that
 * would create a marker file in the XDG sandbox, and the tests require that no marker appears and
 * that no dialog is shown. The http, wrapped, percent, named and escaped schemes each resolve to a
 * handler whose launches the fake records. Launches may be recorded in any order, so results are
 * sorted before they are compared.
 */
#include "browse/DefaultBrowser.h"
#include "desktop/DesktopEntries.h"
#include "news/NewsView.h"
#include "support/CannedHttpClient.h"
#include "support/FakeBrowser.h"
#include "support/OpenGate.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class FakeBrowserTest : public ::testing::Test {
protected:
    // Members are constructed in declaration order, so the fake is set up before handlers and
    // browser are, and they see its sandboxed variables.
    FakeBrowser fake; // before anything reads the XDG variables
    ScriptedDialogs dialogs;
    GioSchemeHandlers handlers;
    OpenGate gate;
    // Declared after dialogs, handlers and gate because the browser is built from them, and they
    // must already exist at that point.
    DefaultBrowser browser{dialogs, handlers, gate};

    // Markers that a command smuggled into an address would create.
    QString marker(int n) const {
        // Removing any stale file first means that a marker found later can only come from this
        // test's opens.
        const QString path = xdgSandbox().path(QStringLiteral("ran%1").arg(n));
        QFile::remove(path);
        return path;
    }
    static void expectNoneCreated(const QStringList& markers) {
        // A command after the address would run right after the browser.
        QTest::qWait(200);
        for (const QString& path : markers)
            EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    }
    static QStringList sorted(QStringList list) {
        std::sort(list.begin(), list.end());
        return list;
    }
    // The single argument of each start, percent-decoded, in no particular order. Each
    // arrives as a URI holds it: printable ASCII, no blank, no double quote.
    QStringList singleArguments(int count) const {
        QStringList arguments;
        for (const QStringList& start : fake.waitForLaunches(count)) {
            EXPECT_EQ(start.size(), 1) << start.join(QLatin1Char('|')).toStdString();
            const QString uri = start.value(0);
            // Every character must be above a blank, below DEL (0x7F) and not a double quote, so
            // an address with a blank has to arrive as %20.
            for (const QChar c : uri)
                EXPECT_TRUE(c > QLatin1Char(' ') && c < QChar(0x7F) && c != QLatin1Char('"'))
                    << uri.toStdString();
            // Decoding lets the result be compared directly with the raw addresses given to open.
            arguments << QUrl::fromPercentEncoding(uri.toUtf8());
        }
        // Sorting both sides makes the comparison independent of the order in which launches are
        // recorded.
        return sorted(arguments);
    }
};

TEST_F(FakeBrowserTest, TheDesktopsHandlerNamesItsProgram) {
    // defaultFor returns a null pointer for a scheme without a handler, as the "nothing" check
    // below shows.
    const std::unique_ptr<SchemeHandler> http = handlers.defaultFor(QStringLiteral("http"));
    ASSERT_TRUE(http);
    EXPECT_EQ(http->program(), fake.path());
    EXPECT_FALSE(handlers.defaultFor(QStringLiteral("nothing")));
}

TEST_F(FakeBrowserTest, TheAddressArrivesAsOneArgumentAndRunsNothing) {
    const QString marker = xdgSandbox().path(QStringLiteral("ran"));
    QFile::remove(marker);
    // Mixes a blank, double and single quotes, a semicolon, $( ), backticks, non-ASCII text and a
    // literal %u, each something a shell or a desktop-entry field code could misread.
    const QString address = QStringLiteral("http://127.0.0.1:47315/a b?q=\"x\"&w='y';touch ") +
                            marker + QStringLiteral(";$(touch ") + marker +
                            QStringLiteral(")`touch ") + marker + QStringLiteral("` 汉字 %u");
    browser.open(address);

    const QList<QStringList> starts = fake.waitForLaunches(1);
    ASSERT_EQ(starts.size(), 1);
    // Blank becomes %20, double quote %22, backtick %60, 汉字 its UTF-8 bytes %E6%B1%89%E5%AD%97,
    // and % becomes %25 so %u is never expanded; single quotes, semicolons, $ and parentheses stay
    // as written.
    const QString uri = QStringLiteral("http://127.0.0.1:47315/a%20b?q=%22x%22&w='y';touch%20") +
                        marker + QStringLiteral(";$(touch%20") + marker +
                        QStringLiteral(")%60touch%20") + marker +
                        QStringLiteral("%60%20%E6%B1%89%E5%AD%97%20%25u");
    // The http handler's command puts --new-window first, so the URI must be exactly one further
    // argument.
    EXPECT_EQ(starts[0], (QStringList{QStringLiteral("--new-window"), uri}));
    EXPECT_EQ(QUrl::fromPercentEncoding(uri.toUtf8()), address);
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FakeBrowserTest, OpeningTwiceStartsTwoBrowsers) {
    browser.open(QStringLiteral("http://127.0.0.1:47315/"));
    browser.open(QStringLiteral("http://127.0.0.1:47315/"));
    // Two opens of the same address give two launches; nothing merges them.
    EXPECT_EQ(fake.waitForLaunches(2).size(), 2);
}

TEST_F(FakeBrowserTest, AShellWrapperGetsTheAddressAsOneQuotedWord) {
    const QStringList markers = {marker(1), marker(2), marker(3), marker(4), marker(5)};
    // Each address tries a different way out of a shell word: a semicolon, $( ), backticks,
    // newlines, and a single quote that closes the quoted word.
    const QStringList addresses = {
        QStringLiteral("wrapped://h.test/a;touch ") + markers[0] + QStringLiteral(";b"),
        QStringLiteral("wrapped://h.test/$(touch ") + markers[1] + QLatin1Char(')'),
        QStringLiteral("wrapped://h.test/`touch ") + markers[2] + QLatin1Char('`'),
        QStringLiteral("wrapped://h.test/a\ntouch ") + markers[3] + QLatin1Char('\n'),
        QStringLiteral("wrapped://h.test/it's';touch ") + markers[4] + QStringLiteral(";'"),
    };
    for (const QString& address : addresses)
        browser.open(address);

    EXPECT_EQ(singleArguments(addresses.size()), sorted(addresses));
    expectNoneCreated(markers);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FakeBrowserTest, DoubleQuotesReachAShellWrapperEncodedInsideItsOneWord) {
    const QStringList markers = {marker(1), marker(2), marker(3)};
    const QStringList addresses = {
        QStringLiteral("wrapped://h.test/say\"hi\""),
        QStringLiteral("wrapped://h.test/a\";touch ") + markers[0] + QStringLiteral(";\""),
        QStringLiteral("wrapped://h.test/\"'\"';touch ") + markers[1] + QStringLiteral(";'"),
        QStringLiteral("wrapped://h.test/\\\";touch ") + markers[2] + QStringLiteral(";\\"),
    };
    for (const QString& address : addresses)
        browser.open(address);

    const QList<QStringList> starts = fake.waitForLaunches(addresses.size());
    QStringList first;
    for (const QStringList& start : starts)
        first << start.value(0);
    // The raw launch shows the double quotes encoded inside the one word, for example say"hi"
    // arriving as say%22hi%22.
    EXPECT_TRUE(first.contains(QStringLiteral("wrapped://h.test/say%22hi%22")))
        << first.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(singleArguments(addresses.size()), sorted(addresses));
    expectNoneCreated(markers);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FakeBrowserTest, ALinkClickedInTheNewsStripReachesNoShell) {
    const QStringList markers = {marker(1), marker(2), marker(3), marker(4)};
    // Links as a hostile page would write them; no blanks, the shell's $IFS stands in.
    const QStringList links = {
        QStringLiteral("wrapped://h.test/a;touch$IFS") + markers[0] + QStringLiteral(";b"),
        QStringLiteral("wrapped://h.test/$(touch$IFS") + markers[1] + QLatin1Char(')'),
        QStringLiteral("wrapped://h.test/`touch$IFS") + markers[2] + QLatin1Char('`'),
        QStringLiteral("wrapped://h.test/it's';touch$IFS") + markers[3] + QStringLiteral(";'"),
    };
    CannedHttpClient http;
    QStringList handed;
    // The callback records what the view hands over and then opens it, so both the handed links
    // and the launches can be checked.
    NewsView view(http, [&](const QString& link) {
        handed << link;
        browser.open(link);
    });
    view.resize(600, 17);
    view.show();
    const QString page = QStringLiteral("http://news.test/1.htm");
    for (const QString& link : links) {
        // toHtmlEscaped turns quotes and ampersands into entities, so the href attribute holds the
        // whole link.
        http.bodies[page] =
            "<html><body><a href=\"" + link.toHtmlEscaped().toUtf8() + "\">news</a></body></html>";
        // The spy is created before navigate so that a pageShown signal emitted during navigation
        // is not missed.
        QSignalSpy shown(&view, &NewsView::pageShown);
        view.navigate(QUrl(page));
        ASSERT_TRUE(shown.wait(10000));
        QTextCursor cursor(view.document());
        // Position 1 lies inside the link text "news", so clicking the centre of the cursor's
        // rectangle hits the anchor.
        cursor.setPosition(1);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.cursorRect(cursor).center());
    }

    ASSERT_EQ(handed.size(), links.size());
    for (const QString& link : handed)
        EXPECT_TRUE(link.contains(QStringLiteral("touch$IFS"))) << link.toStdString();
    // The view hands over links as URLs, some characters encoded already.
    QStringList decoded;
    for (const QString& link : handed)
        decoded << QUrl::fromPercentEncoding(link.toUtf8());
    EXPECT_EQ(singleArguments(links.size()), sorted(decoded));
    expectNoneCreated(markers);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FakeBrowserTest, FieldCodesExpandAsTheDesktopEntryRulesSay) {
    struct Case {
        QString address;
        QStringList arguments;
    };
    // Each handler's command holds literal text with percent signs; the expected lists keep 100%
    // and %u as text, keep a value containing a blank as one argument, and place the address last,
    // exactly once.
    const QList<Case> cases = {
        {QStringLiteral("percent://h.test/"),
         {QStringLiteral("--title=100%"), QStringLiteral("percent://h.test/")}},
        {QStringLiteral("named://h.test/"),
         {QStringLiteral("--class"), QStringLiteral("100% Browser"),
          QStringLiteral("named://h.test/")}},
        {QStringLiteral("escaped://h.test/"),
         {QStringLiteral("%u"), QStringLiteral("escaped://h.test/")}},
    };
    for (const Case& c : cases)
        browser.open(c.address);

    QList<QStringList> starts = fake.waitForLaunches(cases.size());
    QList<QStringList> expected;
    for (const Case& c : cases)
        expected << c.arguments;
    // Both lists are sorted because the three launches may be recorded in any order.
    std::sort(starts.begin(), starts.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(starts, expected);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
