// Pages built to crash, freeze or exhaust whoever shows them, served by a real local server:
// the news strip and the message page stay answering and within bounded memory.
#include "news/FlatNewsPage.h"
#include "news/MessagePage.h"
#include "news/NewsView.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "support/EventLoopGaps.h"
#include "support/HostileSite.h"
#include "support/PeakMemory.h"

#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Bounds asserted for every hostile page: generous for a busy machine, far below what an
// unbounded page costs (minutes of layout, gigabytes of buffers).
constexpr auto longestAllowedGap = 1000ms;
constexpr qint64 allowedGrowthMiB = 100;

class HostilePageTest : public ::testing::TestWithParam<const char*> {
protected:
    HostileSite site;
    QtHttpClient http;
};

std::string pageName(const ::testing::TestParamInfo<const char*>& info) {
    return info.param + 1;
}

using HostileNewsPageTest = HostilePageTest;

TEST_P(HostileNewsPageTest, TheNewsStripStaysAnsweringAndBounded) {
    QStringList opened;
    NewsView view(http, [&](const QString& link) { opened << link; });
    view.resize(300, 17);
    view.show();
    QSignalSpy shown(&view, &NewsView::pageShown);

    const PeakMemory memory;
    const EventLoopGaps gaps;
    view.navigate(QUrl(site.url(GetParam())));
    ASSERT_TRUE(shown.wait(15000));
    view.repaint();
    QTest::qWait(100); // what the shown page sets off meanwhile counts among the gaps

    EXPECT_LT(gaps.longest(), longestAllowedGap);
    EXPECT_LT(memory.growthMiB(), allowedGrowthMiB);
    EXPECT_LE(view.toPlainText().size(), 2 * FlatNewsPage::textLimit);
    EXPECT_TRUE(opened.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pages, HostileNewsPageTest, ::testing::ValuesIn(HostileSite::pages),
                         pageName);

using HostileMessagePageTest = HostilePageTest;

TEST_P(HostileMessagePageTest, FetchingAndReadingTheMessagePageStaysAnsweringAndBounded) {
    SteadyClock clock;
    const PageDecoder decoder(clock);
    MessagePageFetch fetch(http, decoder);

    const PeakMemory memory;
    const EventLoopGaps gaps;
    fetch.start(QUrl(site.url(GetParam())));
    fetch.waitUntil(QDeadlineTimer::Forever);

    ASSERT_TRUE(fetch.page());
    EXPECT_TRUE(fetch.page()->isFetched()) << fetch.page()->errorText().toStdString();
    EXPECT_LE(fetch.page()->text().size(), QtHttpClient::defaultSizeLimit);
    EXPECT_LT(gaps.longest(), longestAllowedGap);
    EXPECT_LT(memory.growthMiB(), allowedGrowthMiB);
}

INSTANTIATE_TEST_SUITE_P(Pages, HostileMessagePageTest, ::testing::ValuesIn(HostileSite::pages),
                         pageName);

} // namespace
