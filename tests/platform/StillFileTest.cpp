#include "platform/StillFile.h"

#include "support/TempProgramFolder.h"

#include <chrono>
#include <gtest/gtest.h>

// A file is still once neither its content nor its name changed for a second; times far ahead
// of the clock (a share with another clock) tell nothing.
TEST(StillFile, AFileIsStillOnceItsTimesLieASecondInThePast) {
    using namespace std::chrono_literals;
    TempProgramFolder folder;
    folder.write("a.wf3", "written");
    const QString path = folder.file("a.wf3");
    EXPECT_FALSE(StillFile::isStill(FileFingerprint::statusOf(path))) << "just written";

    const struct {
        const char* what;
        std::chrono::milliseconds fromNow;
        bool still;
    } cases[] = {
        {"modified half a second ago", -500ms, false},
        {"modified two seconds ago", -2s, true},
        {"modified an hour ago", -1h, true},
        {"modified a little ahead of the clock", 300ms, false},
        {"modified an hour ahead of the clock", 1h, true},
    };
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    for (const auto& c : cases) {
        FileFingerprint::Status status = FileFingerprint::statusOf(path);
        status.modifiedNs = std::chrono::nanoseconds(now + c.fromNow).count();
        // The status change time is the older one: the modification time decides.
        status.changedNs = std::chrono::nanoseconds(now - 1h).count();
        EXPECT_EQ(StillFile::isStill(status), c.still) << c.what;
        // A rename changes the status change time only.
        std::swap(status.modifiedNs, status.changedNs);
        EXPECT_EQ(StillFile::isStill(status), c.still) << c.what << ", renamed";
    }
}
