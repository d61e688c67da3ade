#include "quicksave/PageHarvester.h"

#include "browsers/OpenPages.h"

#include <QSemaphore>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Pages that are only handed over once the test lets them go, as a large session would
// keep the reader busy.
class HeldOpenPages : public OpenPageSource {
public:
    QList<OpenPage> openPages() const override {
        ++calls;
        started.release();
        letGo.acquire();
        return pages;
    }

    QList<OpenPage> pages;
    mutable QSemaphore started;
    mutable QSemaphore letGo;
    mutable std::atomic<int> calls = 0;
};

// A source whose read never returns, as on a hung network home.
class StuckOpenPages : public OpenPageSource {
public:
    QList<OpenPage> openPages() const override {
        started.release();
        QSemaphore().acquire();
        return {};
    }

    mutable QSemaphore started;
};

OpenPage web(const QString& title, const QString& address) {
    return {QStringLiteral("HTMLDocument"), title, address};
}

} // namespace

TEST(PageHarvester, ReadsOffTheUserInterfaceThreadAndHandsBackTheListedPages) {
    const auto source = std::make_shared<HeldOpenPages>();
    source->pages = {{"HTMLDocument", "A", "http://a.example/"},
                     {"HTMLDocument", "Local", "file:///tmp/x.html"},
                     {"OtherDocument", "Blank", "about:blank"},
                     {"HTMLDocument", "B", "https://b.example/"}};
    PageHarvester harvester(source);
    QObject receiver;
    std::optional<QList<OpenPage>> got;
    harvester.harvest(&receiver, [&](const QList<OpenPage>& pages) { got = pages; });
    // The harvest has begun and waits in the reader, while this thread goes on.
    ASSERT_TRUE(source->started.tryAcquire(1, 5000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(got);
    source->letGo.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }));
    const QList<OpenPage> expected = {source->pages[0], source->pages[3]};
    EXPECT_EQ(*got, expected);
}

TEST(PageHarvester, AReceiverGoneBeforeTheEndGetsNothing) {
    const auto source = std::make_shared<HeldOpenPages>();
    source->pages = {{"HTMLDocument", "A", "http://a.example/"}};
    PageHarvester harvester(source);
    bool called = false;
    std::optional<QList<OpenPage>> later;
    {
        QObject receiver;
        harvester.harvest(&receiver, [&](const QList<OpenPage>&) { called = true; });
        ASSERT_TRUE(source->started.tryAcquire(1, 5000));
    }
    QObject stays;
    harvester.harvest(&stays, [&](const QList<OpenPage>& pages) { later = pages; });
    source->letGo.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.has_value(); }));
    EXPECT_FALSE(called);
    EXPECT_EQ(later->size(), 1);
}

// Asking again while a harvest runs joins it instead of starting another worker.
TEST(PageHarvester, OneHarvestRunsAtATime) {
    const auto source = std::make_shared<HeldOpenPages>();
    source->pages = {{"HTMLDocument", "A", "http://a.example/"}};
    PageHarvester harvester(source);
    QObject receiver;
    int answers = 0;
    for (int i = 0; i < 3; ++i)
        harvester.harvest(&receiver,
                          [&](const QList<OpenPage>& pages) { answers += int(pages.size()); });
    ASSERT_TRUE(source->started.tryAcquire(1, 5000));
    source->letGo.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 3; }));
    EXPECT_EQ(source->calls, 1);
    harvester.harvest(&receiver,
                      [&](const QList<OpenPage>& pages) { answers += int(pages.size()); });
    ASSERT_TRUE(source->started.tryAcquire(1, 5000));
    source->letGo.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 4; }));
    EXPECT_EQ(source->calls, 2);
}

// A read that never returns is given up: the dialog gets no pages, a new opening joins the
// stuck harvest instead of starting another, and the harvester goes without waiting for it.
TEST(PageHarvester, AStuckHarvestIsGivenUpAndNeverWaitedFor) {
    const auto source = std::make_shared<StuckOpenPages>();
    auto harvester = std::make_unique<PageHarvester>(source);
    QObject receiver;
    int givenUp = 0;
    harvester->harvest(&receiver,
                       [&](const QList<OpenPage>& pages) { givenUp += pages.isEmpty(); });
    ASSERT_TRUE(source->started.tryAcquire(1, 5000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return givenUp == 1; }, 3 * int(PageHarvester::patience.count())));
    harvester->harvest(&receiver,
                       [&](const QList<OpenPage>& pages) { givenUp += pages.isEmpty(); });
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return givenUp == 2; }, 3 * int(PageHarvester::patience.count())));
    EXPECT_FALSE(source->started.tryAcquire(1, 0)) << "no second worker";
    harvester.reset();
}

// The worker holds its source: a harvest that outlives the harvester and every other owner of
// the source still reads from it, and lets it go when it ends.
TEST(PageHarvester, AWorkerLeftRunningKeepsItsSource) {
    auto source = std::make_shared<HeldOpenPages>();
    source->pages = {{"HTMLDocument", "A", "http://a.example/"}};
    const std::weak_ptr<HeldOpenPages> held = source;
    auto harvester = std::make_unique<PageHarvester>(source);
    QObject receiver;
    bool called = false;
    harvester->harvest(&receiver, [&](const QList<OpenPage>&) { called = true; });
    ASSERT_TRUE(source->started.tryAcquire(1, 5000));
    harvester.reset();
    source.reset();
    ASSERT_FALSE(held.expired());
    held.lock()->letGo.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return held.expired(); }, 10000));
    EXPECT_FALSE(called);
}

TEST(ListedPages, WebPagesAreListedInOrderExactlyAsReported) {
    const QList<OpenPage> pages = {
        web("首页", "http://a.example/"),
        {"OtherDocument", "Settings", "about:preferences"},
        web("Folder", "file:///home/user/"),
        web("  Same  ", "https://b.example/x"),
        web("  Same  ", "https://b.example/x"),
        web("Upper", "FILE:///C:/page.htm"),
        web("", "ftp://files.example/"),
        {"", "No document", "http://c.example/"},
        {"htmldocument", "Lower kind", "http://d.example/"},
        web("Local page", "file:///tmp/page.html"),
    };
    const QList<OpenPage> expected = {
        web("首页", "http://a.example/"),       web("  Same  ", "https://b.example/x"),
        web("  Same  ", "https://b.example/x"), web("Upper", "FILE:///C:/page.htm"),
        web("", "ftp://files.example/"),
    };
    EXPECT_EQ(listedPages(pages), expected);
}

TEST(ListedPages, NothingOpenListsNothing) {
    EXPECT_TRUE(listedPages({}).isEmpty());
    EXPECT_TRUE(listedPages({web("Folder", "file:///home/")}).isEmpty());
}
