/*
 * Tests how FileErrorReporter turns a FileError into a message: one critical dialog titled 出错啦
 * whose text is "无法读写文件：", the path, "\n\r" and a Chinese reason. Reasons come from errno values,
 * with a numbered fallback for an unknown one, or from FileError's own Reason values. A real
 * failed save is checked for leftover English, and library files under DataFile get an extra line
 * naming the start-up copy in Back when one exists.
 */
#include "platform/Files.h"
#include "platform/TextFile.h"
#include "shell/CommandGuard.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"
#include "support/WriteLimit.h"

#include <QRegularExpression>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// The one message a report showed.
ScriptedDialogs::Shown reported(const FileError& error) {
    ScriptedDialogs dialogs;
    FileErrorReporter(dialogs).report(error);
    // QList::value gives a default Shown when nothing was shown, so a missing report fails the
    // caller's comparisons instead of reading out of range.
    EXPECT_EQ(dialogs.messages.size(), 1);
    return dialogs.messages.value(0);
}

TEST(FileErrorReporter, NamesTheFile) {
    const ScriptedDialogs::Shown shown = reported(FileError("/p/DataFile/a.wf3", EACCES));
    EXPECT_EQ(shown.text, "无法读写文件：/p/DataFile/a.wf3\n\r没有访问该文件的权限");
    EXPECT_EQ(shown.title, "出错啦");
    EXPECT_EQ(shown.icon, Dialogs::Icon::Critical);
}

TEST(FileErrorReporter, GivesTheReasonInChinese) {
    // 4095 has no Chinese reason of its own and falls back to the numbered text.
    const struct {
        FileError error;
        const char* reason;
    } cases[] = {
        {FileError("/p/a", ENOSPC), "磁盘空间已满"},
        {FileError("/p/a", EDQUOT), "超出了磁盘配额"},
        {FileError("/p/a", EFBIG), "文件太大"},
        {FileError("/p/a", EROFS), "文件所在的磁盘是只读的"},
        {FileError("/p/a", ENAMETOOLONG), "文件名太长"},
        {FileError("/p/a", ENOENT), "文件或文件夹不存在"},
        {FileError("/p/a", 4095), "系统错误（错误号4095）"},
        {FileError("/p/a", FileError::Reason::CannotRead), "文件无法读取"},
        {FileError("/p/a", FileError::Reason::CannotDelete), "文件无法删除"},
        {FileError("/p/a", FileError::Reason::CannotCreateFolder), "无法创建文件夹"},
        {FileError("/p/a", FileError::Reason::ReadOnly), "文件是只读的"},
        {FileError("/p/a", FileError::Reason::NotLibraryFile), "这不是网址文件"},
        {FileError("/p/a", FileError::Reason::NoLongerLibraryFile),
         "文件已被其他程序改动，不再是网址文件"},
        {FileError("/p/a", FileError::Reason::ChangedByAnotherProgram),
         "文件已被其他程序改动，网址没有保存"},
        {FileError("/p/a", FileError::Reason::OlderLayout),
         "这是旧格式的网址文件，没有转换，不能保存"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reported(c.error).text,
                  QStringLiteral("无法读写文件：/p/a\n\r") + QString::fromUtf8(c.reason))
            << c.error.explanation().toStdString();
    }
}

// A save that fails for real is told in Chinese: no word of the system's English is left.
TEST(FileErrorReporter, AFailedSaveIsToldInChinese) {
    const TempProgramFolder folder;
    try {
        // The 4096-byte write is meant to exceed the limit while it is in scope; the test expects
        // that failure to read as 文件太大.
        const WriteLimit limit;
        TextFile::writeBytes(folder.file("a.wf3"), QByteArray(4096, 'x'));
        ADD_FAILURE() << "the save did not fail";
    } catch (const FileError& error) {
        const QString text = reported(error).text;
        EXPECT_TRUE(text.endsWith(QStringLiteral("\n\r文件太大"))) << text.toStdString();
        // section(..., 1) keeps everything after the first "\n\r", so the path, which may hold
        // Latin letters, is left out of the check.
        EXPECT_FALSE(
            text.section(QStringLiteral("\n\r"), 1).contains(QRegularExpression("[A-Za-z]")))
            << text.toStdString();
    }
}

// A library file's report says where Back keeps the copy start-up made, when there is one.
TEST(FileErrorReporter, PointsToTheStartupCopyInBack) {
    const TempProgramFolder folder;
    folder.write("DataFile/a.wf3", " 0 \r\n");
    folder.write("Back/a.tmp", " 0 \r\n");
    const struct {
        QString path;
        bool copy;
    } cases[] = {
        {folder.file("DataFile/a.wf3"), true},
        {folder.file("DataFile/b.wf3"), false},
        {folder.file("Options.ini"), false},
    };
    for (const auto& c : cases) {
        const QString text = reported(FileError(c.path, ENOSPC)).text;
        const QString line = QStringLiteral("\n\r启动时的备份在Back文件夹中：") +
                             QDir::cleanPath(folder.file("Back/a.tmp"));
        EXPECT_EQ(text.endsWith(line), c.copy) << text.toStdString();
    }
}

} // namespace
