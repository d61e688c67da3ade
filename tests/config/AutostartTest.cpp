/*
 * Drives Autostart against an in-memory entry. toggle is given the state before the click and
 * returns the new state, storing the executable path when switching on and clearing it when
 * switching off. isOn reads the stored entry back.
 */
#include "config/Autostart.h"

#include "support/MemoryAutostartEntry.h"

#include <gtest/gtest.h>

namespace {

TEST(AutostartTest, SwitchingOnWritesAnEntryStartingTheExecutableAndOffRemovesIt) {
    MemoryAutostartEntry entry;
    const Autostart autostart(entry, QStringLiteral("/opt/Link vane/linkvane"));
    EXPECT_FALSE(autostart.isOn());

    // Passing false means the item was off, so this call writes the exact path, spaces included.
    EXPECT_TRUE(autostart.toggle(false));
    EXPECT_EQ(entry.program, QStringLiteral("/opt/Link vane/linkvane"));
    EXPECT_TRUE(autostart.isOn());

    // Passing true means the item was on, so this call removes the entry.
    EXPECT_FALSE(autostart.toggle(true));
    EXPECT_FALSE(entry.program);
    EXPECT_FALSE(autostart.isOn());
    EXPECT_FALSE(autostart.toggle(true)); // nothing there: still nothing
    EXPECT_FALSE(entry.program);
}

TEST(AutostartTest, TheCheckMarkFollowsTheClickWhenTheDesktopRefuses) {
    MemoryAutostartEntry entry;
    entry.refuses = true;
    const Autostart autostart(entry, QStringLiteral("/opt/lv/linkvane"));
    EXPECT_TRUE(autostart.toggle(false)); // nothing written, the item is checked
    EXPECT_FALSE(entry.program);
    EXPECT_FALSE(autostart.isOn()); // the next start reads it back unchecked
}

} // namespace
