/*
 * Checks NewsView against a local HTTP server that serves one page. navigate fetches
 * asynchronously and emits pageShown when the flattened page is in the view, and refresh fetches
 * the same address again. Clicked links are resolved and handed to the callback given at
 * construction, while the view stays on its page. NewsPane::create places the view inside a named
 * strip whose background dress() sets.
 */
#include "news/NewsView.h"

#include "platform/HttpClient.h"
#include "skin/MainNames.h"
#include "support/LocalHttpServer.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The fixture counts requests, so the tests can tell a refetch from a page kept in the view.
class NewsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        local.server.Get(
            "/new/realnews/1.htm", [this](const httplib::Request&, httplib::Response& response) {
                // The handler runs on the server's thread, which is why served is atomic.
                ++served;
                response.set_content("<html><head><meta http-equiv=\"Content-Type\" "
                                     "content=\"text/html; charset=gb2312\"></head><body>"
                                     "<a href=\"/new/article.htm#r1\">\xd0\xc2\xce\xc5</a>"
                                     "</body></html>",
                                     "text/html");
            });
        local.start();
        view.resize(300, 17);
        view.show();
    }

    LocalHttpServer local;
    std::atomic<int> served{0};
    QtHttpClient http;
    QStringList opened;
    // Declared after http and opened, so the view is built after them and destroyed before them.
    NewsView view{http, [this](const QString& link) { opened << link; }};
};

TEST_F(NewsViewTest, ShowsThePageWithoutBlockingAndWithoutScrollBars) {
    QSignalSpy shown(&view, &NewsView::pageShown);
    view.navigate(QUrl(local.url(QStringLiteral("/new/realnews/1.htm"))));
    // navigate must return before the page arrives, so the view is still empty here.
    EXPECT_TRUE(view.toPlainText().isEmpty()); // the page arrives later, through the event loop
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("新闻"));
    EXPECT_EQ(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // refresh fetches the page again, which the served count of 2 shows, and the text stays the
    // same.
    view.refresh();
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_EQ(served, 2);
    EXPECT_EQ(view.toPlainText(), QStringLiteral("新闻"));
}

TEST_F(NewsViewTest, ClickedLinksGoToTheCallbackNotTheView) {
    QSignalSpy shown(&view, &NewsView::pageShown);
    const QUrl address(local.url(QStringLiteral("/new/realnews/1.htm")));
    view.navigate(address);
    ASSERT_TRUE(shown.wait(10000));

    QTextCursor cursor(view.document());
    // Position 1 lies inside the link text, so clicking at the centre of its cursor rectangle
    // lands on the link.
    cursor.setPosition(1);
    const QPoint link = view.cursorRect(cursor).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, link);

    // The callback receives the href resolved against the server's address, while the view keeps
    // its address and text and fetches nothing more.
    EXPECT_EQ(opened, QStringList{local.url(QStringLiteral("/new/article.htm#r1"))});
    EXPECT_EQ(view.address(), address);
    EXPECT_EQ(view.toPlainText(), QStringLiteral("新闻"));
    EXPECT_EQ(served, 1);
}

TEST_F(NewsViewTest, PaneHoldsTheViewInAStripOfTheSkinsBackColour) {
    QWidget window;
    // The pane takes its object names from MainNames, which findChild then finds as PicMsg and
    // WebBro.
    const NewsPane pane = NewsPane::create(&window, MainNames::picMsg, MainNames::webBro, http,
                                           [this](const QString& link) { opened << link; });
    EXPECT_EQ(pane.strip->parentWidget(), &window);
    EXPECT_EQ(pane.view->parentWidget(), pane.strip);
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("PicMsg")), pane.strip);
    EXPECT_EQ(window.findChild<NewsView*>(QStringLiteral("WebBro")), pane.view);
    // Moves over the strip stay its own: they do not reset the window's buttons.
    EXPECT_TRUE(pane.strip->testAttribute(Qt::WA_NoMousePropagation));

    const QColor backcolor(0x12, 0x34, 0x56);
    pane.dress(backcolor);
    EXPECT_TRUE(pane.strip->autoFillBackground());
    EXPECT_EQ(pane.strip->palette().color(QPalette::Window), backcolor);

    QSignalSpy shown(pane.view, &NewsView::pageShown);
    pane.view->navigate(QUrl(local.url(QStringLiteral("/new/realnews/1.htm"))));
    ASSERT_TRUE(shown.wait(10000));
    // Emitting anchorClicked directly with a relative URL still reaches the callback resolved
    // against the shown page.
    Q_EMIT pane.view->anchorClicked(QUrl(QStringLiteral("/new/article.htm#r1")));
    EXPECT_EQ(opened, QStringList{local.url(QStringLiteral("/new/article.htm#r1"))});
}

} // namespace
