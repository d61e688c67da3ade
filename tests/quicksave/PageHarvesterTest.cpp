#include "quicksave/PageHarvester.h"

#include "quicksave/OpenPageSource.h"

#include <QSemaphore>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Pages that are only handed over once the test lets them go, as a large session would
// keep the reader busy.
class HeldOpenPages : public OpenPageSource {
public:
    QList<OpenPage> openPages() const override {
        started.release();
        letGo.acquire();
        return pages;
    }

    QList<OpenPage> pages;
    mutable QSemaphore started;
    mutable QSemaphore letGo;
};

} // namespace

TEST(PageHarvester, ReadsOffTheUserInterfaceThreadAndHandsBackTheListedPages) {
    HeldOpenPages source;
    source.pages = {{"HTMLDocument", "A", "http://a.example/"},
                    {"HTMLDocument", "Local", "file:///tmp/x.html"},
                    {"OtherDocument", "Blank", "about:blank"},
                    {"HTMLDocument", "B", "https://b.example/"}};
    PageHarvester harvester(source);
    QObject receiver;
    std::optional<QList<OpenPage>> got;
    harvester.harvest(&receiver, [&](const QList<OpenPage>& pages) { got = pages; });
    // The harvest has begun and waits in the reader, while this thread goes on.
    ASSERT_TRUE(source.started.tryAcquire(1, 5000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(got);
    source.letGo.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }));
    const QList<OpenPage> expected = {source.pages[0], source.pages[3]};
    EXPECT_EQ(*got, expected);
}

TEST(PageHarvester, AReceiverGoneBeforeTheEndGetsNothingAndTheHarvesterWaits) {
    HeldOpenPages source;
    source.pages = {{"HTMLDocument", "A", "http://a.example/"}};
    bool called = false;
    {
        PageHarvester harvester(source);
        {
            QObject receiver;
            harvester.harvest(&receiver, [&](const QList<OpenPage>&) { called = true; });
            ASSERT_TRUE(source.started.tryAcquire(1, 5000));
        }
        source.letGo.release();
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}
