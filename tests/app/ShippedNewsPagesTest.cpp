// The shipped site's news pages as the strips show them: the news view lies two pixels above
// its pane, which shows 17 pixels of it.
#include "news/NewsView.h"
#include "skin/SmallLayout.h"
#include "skin/SmallNames.h"
#include "support/CannedHttpClient.h"
#include "support/ControlNameOutput.h"
#include "support/LayoutTable.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

namespace N = SmallNames;

// The first and last rows of the image holding ink (text or rule), -1 when none does.
std::pair<int, int> inkRows(const QImage& image) {
    // first stays -1 until some row holds a dark pixel, and last is overwritten on every such row,
    // so it ends at the lowest one.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A gray level below 180 out of 255 counts as ink, so the white background never does.
            if (qGray(image.pixel(x, y)) < 180) {
                first = first < 0 ? y : first;
                last = y;
                // One dark pixel settles the row, so the scan moves on to the next row.
                break;
            }
        }
    }
    return {first, last};
}

TEST(ShippedNewsPagesTest, TheStripShowsTheWholeHeadlineWithRoomAboveAndBelow) {
    const Layout layout = SmallLayout::of(square(300), 750, false);
    const QRect paneRect = layout[N::picSmaMsg].toPixels();
    const QRect viewRect = layout[N::smaWebBro].toPixels();
    // The view starts two pixels above the pane, so its top rows are already hidden and any
    // further shift of the text would cut the headline.
    ASSERT_EQ(viewRect.top(), -2);
    for (const char* page :
         {"realnews/1.htm", "realnews/2.htm", "entnews/1.htm", "entnews/2.htm"}) {
        SCOPED_TRACE(page);
        // Each page is read from the source tree and served by a canned client keyed by the
        // address string, so navigate needs no network.
        QFile file(QStringLiteral(LINKVANE_SOURCE_DIR "/site/new/") + QLatin1String(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        CannedHttpClient http;
        const QUrl address(QStringLiteral("http://news.test/new/") + QLatin1String(page));
        http.bodies[address.toString()] = file.readAll();
        QWidget pane;
        pane.setFixedSize(paneRect.size());
        pane.setAutoFillBackground(true);
        pane.setPalette(QPalette(Qt::white));
        NewsView view(
            http, [](const QString&) {}, &pane);
        view.setGeometry(viewRect);
        pane.show();
        QSignalSpy shown(&view, &NewsView::pageShown);
        view.navigate(address);
        // Rendering is asynchronous, so the grab waits up to ten seconds for pageShown.
        ASSERT_TRUE(shown.wait(10000));

        const auto [first, last] = inkRows(pane.grab().toImage());
        // Row 0 and the pane's last row must both stay blank, leaving at least one free pixel
        // above and below the headline.
        EXPECT_GE(first, 1) << "the headline is cut at the top";
        EXPECT_LE(last, pane.height() - 2) << "the headline is cut at the bottom";
    }
}

} // namespace
