/*
 * Tests CommandGuard with ScriptedDialogs recording every message: a guarded slot that throws a
 * file error shows one critical message and the signal still reaches its next slot, a ProgramEnd
 * thrown in a slot ends the event loop with code 0 and shows nothing, and run executes a
 * successful command once.
 */
#include "shell/CommandGuard.h"

#include "platform/TextFile.h"
#include "platform/UserInterface.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A save into a folder that stands where the file belongs cannot succeed.
void failingSave(const TempProgramFolder& folder) {
    // The file inside makes "taken" a folder, so writing bytes to that path has to fail.
    folder.write("taken/inside", "x");
    TextFile::writeBytes(folder.file("taken"), "new bytes");
}

} // namespace

TEST(CommandGuard, ASaveThatFailsInASlotIsReportedAndTheSignalReturns) {
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    const CommandGuard guard(dialogs);
    QTimer sender;
    int after = 0;
    QObject::connect(&sender, &QTimer::timeout, &sender,
                     guard.guarded([&folder] { failingSave(folder); }));
    QObject::connect(&sender, &QTimer::timeout, &sender, [&after] { ++after; });

    // Emitting timeout by name calls both directly connected slots before invokeMethod returns, so
    // the checks below see the whole emission.
    EXPECT_NO_THROW(QMetaObject::invokeMethod(&sender, "timeout"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("无法读写文件：")));
    EXPECT_TRUE(dialogs.messages[0].text.contains(folder.file("taken")));
    EXPECT_EQ(dialogs.messages[0].title, "出错啦");
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
    EXPECT_EQ(after, 1) << "the other slots of the signal still run";
}

TEST(CommandGuard, TheEndOfTheProgramInASlotEndsTheEventLoopCleanly) {
    ScriptedDialogs dialogs;
    const CommandGuard guard(dialogs);
    QTimer ending;
    ending.setSingleShot(true);
    QObject::connect(&ending, &QTimer::timeout, &ending, guard.guarded([] { throw ProgramEnd(); }));
    ending.start(0);
    // The guard against a hang dies with the test, so it cannot end a later one.
    QTimer::singleShot(5000, &ending, [] { QCoreApplication::exit(99); });
    // Code 0 shows the guard ended the loop; the 5 s fallback would have returned 99.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(CommandGuard, ACommandThatSucceedsRunsOnce) {
    ScriptedDialogs dialogs;
    int runs = 0;
    CommandGuard(dialogs).run([&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
