// Virtual displays started at the same moment, as tests running in parallel start them.

#include "support/VirtualDisplay.h"

#include <QStandardPaths>
#include <gtest/gtest.h>
#include <latch>
#include <set>
#include <thread>
#include <vector>

TEST(VirtualDisplayTest, DisplaysStartedTogetherEachGetOneOfTheirOwn) {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    constexpr int count = 8;
    std::latch allRunning(count);
    std::vector<QString> names(count);
    std::vector<std::thread> starters;
    for (int i = 0; i < count; ++i) {
        starters.emplace_back([&, i] {
            const VirtualDisplay display;
            names[i] = display.name();
            allRunning.arrive_and_wait(); // none ends before all have started
        });
    }
    for (std::thread& starter : starters)
        starter.join();

    for (const QString& name : names)
        EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), size_t(count))
        << "two servers were given one display";
}
