#include "shell/FileErrorReporter.h"

#include "platform/FileError.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(FileErrorReporter, NamesTheFile) {
    ScriptedDialogs dialogs;
    FileErrorReporter(dialogs).report(FileError("/p/DataFile/a.wf3", "Permission denied"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains("/p/DataFile/a.wf3"));
    EXPECT_TRUE(dialogs.messages[0].text.contains("Permission denied"));
    EXPECT_EQ(dialogs.messages[0].title, "出错啦");
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
}

} // namespace
