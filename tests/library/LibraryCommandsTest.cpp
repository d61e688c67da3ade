/*
 * Drives LibraryCommands against LibraryFixture's library and scripted dialogs. A test queues
 * typed text in dialogs.typed, or button answers in dialogs.answers, before it calls a command. It
 * then checks the messages and prompts raised and the bytes left in DataFile. Refusals are checked
 * for nothing to act on, a reached limit, a taken name or an unstorable name, and each must leave
 * memory and disk unchanged. expectMessage and expectInput clear what they check, so each
 * command's dialogs are seen on their own.
 */
#include "library/LibraryCommands.h"

#include "platform/Files.h"
#include "support/LibraryFixture.h"
#include "support/WriteLimit.h"

#include <gtest/gtest.h>

namespace {

using Icon = Dialogs::Icon;
using Buttons = Dialogs::Buttons;
using Answer = Dialogs::Answer;

class LibraryCommandsTest : public LibraryFixture {
protected:
    // Requires exactly one recorded message and compares all four of its fields. It then clears
    // the list, so the next command starts with none.
    void expectMessage(const QString& text, const QString& title, Icon icon,
                       Buttons buttons = Buttons::Ok) {
        ASSERT_EQ(dialogs.messages.size(), 1) << text.toStdString();
        EXPECT_EQ(dialogs.messages[0].text, text);
        EXPECT_EQ(dialogs.messages[0].title, title);
        EXPECT_EQ(dialogs.messages[0].icon, icon);
        EXPECT_EQ(dialogs.messages[0].buttons, buttons);
        dialogs.messages.clear();
    }
    // Does the same for a text prompt. Its title is 输入 in every test here.
    void expectInput(const QString& prompt) {
        ASSERT_EQ(dialogs.inputs.size(), 1);
        EXPECT_EQ(dialogs.inputs[0].prompt, prompt);
        EXPECT_EQ(dialogs.inputs[0].title, "输入");
        dialogs.inputs.clear();
    }

    // Members are built after the base class, so library and dialogs already exist when
    // LibraryCommands receives them.
    LibraryCommands commands{library, dialogs};
};

// Entry lines for letters A to C. c1's count prefix differs from the others, so
// DeleteCategoryReletters can show that counts survive relettering.
const QByteArray a1Fixture = entryBytes("932767A", "a1", 2, "http://a1.cn/");
const QByteArray a2Fixture = entryBytes("932767A", "a2", 2, "http://a2.cn/");
const QByteArray b1Fixture = entryBytes("932767B", "b1", 2, "http://b1.cn/");
const QByteArray b2Fixture = entryBytes("932767B", "b2", 2, "http://b2.cn/");
const QByteArray c1Fixture = entryBytes("932760C", "c1", 2, "http://c1.cn/");
const QByteArray c2Fixture = entryBytes("932767C", "c2", 2, "http://c2.cn/");

TEST_F(LibraryCommandsTest, AddLibraryFileCreatesAnEmptyFile) {
    open("a.wf3", crlf({" 1 ", "one", a1Fixture}));
    dialogs.typed.enqueue(QStringLiteral("新闻"));
    commands.addLibraryFile();
    expectInput("请输入保存网址的文件名");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The new file holds only the count line for zero categories, and it becomes the open,
    // selected file.
    EXPECT_EQ(dataFile(QStringLiteral("新闻.wf3")), " 0 \r\n");
    EXPECT_EQ(library.document().fileName(), QStringLiteral("新闻.wf3"));
    EXPECT_EQ(library.selection().fileName(), QStringLiteral("新闻.wf3"));
    EXPECT_EQ(library.document().libraryFiles(),
              QStringList({"a.wf3", QStringLiteral("新闻.wf3")}));
    EXPECT_EQ(library.document().content().categoryCount, 0);
    EXPECT_TRUE(library.document().content().entries.isEmpty());
    EXPECT_EQ(library.selection().categoryName(), "");
    EXPECT_EQ(library.selection().address(), "");
    // options.filePath() stays empty in memory, and Options.ini still names a.wf3.
    EXPECT_EQ(options.filePath(), "");
    EXPECT_TRUE(folder.read("Options.ini").contains("FilePath=a.wf3\r\n"));
}

TEST_F(LibraryCommandsTest, AddLibraryFileRefusals) {
    folder.write("DataFile/a.wf3", " 0 \r\n");
    folder.write("DataFile/old.wfe", "x\r\n");
    struct Case {
        QString typed;
        QString message;
        QString title;
        Icon icon;
    };
    const QString separators = QStringLiteral("文件名中不能含有“/”、“\\”或“..”！");
    const Case cases[] = {
        {"", "", "", Icon::None},
        {"a", "文件已经存在！请另取一个文件名", Dialogs::programTitle(), Icon::None},
        {"../x", separators, "提示", Icon::Exclamation},
        {"sub/x", separators, "提示", Icon::Exclamation},
        {"sub\\x", separators, "提示", Icon::Exclamation},
        {"..", separators, "提示", Icon::Exclamation},
    };
    for (const Case& c : cases) {
        dialogs.typed.enqueue(c.typed);
        commands.addLibraryFile();
        if (c.message.isEmpty())
            EXPECT_TRUE(dialogs.messages.isEmpty());
        else
            expectMessage(c.message, c.title, c.icon);
        // No file was opened, so libraryFiles stays empty; the folder listings below show that
        // nothing was written.
        EXPECT_EQ(library.document().libraryFiles().size(), 0) << c.typed.toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"DataFile", "Options.ini"}));
    EXPECT_EQ(QDir(folder.file("DataFile")).entryList(QDir::Files),
              QStringList({"a.wf3", "old.wfe"}));

    // A name that exists only as ".wfe" is not taken for an existing file.
    dialogs.typed.enqueue("old");
    // Only .wf3 names count, so old becomes old.wf3 beside old.wfe.
    commands.addLibraryFile();
    EXPECT_EQ(dataFile("old.wf3"), " 0 \r\n");
}

TEST_F(LibraryCommandsTest, AtMostOneHundredLibraryFiles) {
    QStringList names;
    for (int i = 0; i < 100; ++i)
        names << QString::number(i) + ".wf3";
    // One hundred listed names reach the limit, so the next name is refused and no file is
    // created.
    library.document().setLibraryFiles(names);
    dialogs.typed.enqueue("one-more");
    commands.addLibraryFile();
    expectMessage("对不起！网址文件最多为100个！", Dialogs::programTitle(), Icon::None);
    EXPECT_FALSE(folder.exists("DataFile/one-more.wf3"));
}

TEST_F(LibraryCommandsTest, DeleteLibraryFile) {
    commands.deleteLibraryFile();
    expectMessage("没有可删除的文件！", "提示", Icon::Exclamation);

    folder.write("DataFile/b.wf3", crlf({" 1 ", "bee", a2Fixture}));
    open("a.wf3", crlf({" 1 ", "one", a1Fixture}));
    const QString question =
        "您确定要删除<a.wf3>这个文件，\n\r如果“确定”该文件保存的网址也同时删除！！";
    // Cancel keeps the file. The second call has no answer queued, and it deletes the file.
    dialogs.answers.enqueue(Answer::Cancel);
    commands.deleteLibraryFile();
    expectMessage(question, "警告", Icon::Exclamation, Buttons::OkCancel);
    EXPECT_TRUE(folder.exists("DataFile/a.wf3"));

    commands.deleteLibraryFile();
    expectMessage(question, "警告", Icon::Exclamation, Buttons::OkCancel);
    EXPECT_FALSE(folder.exists("DataFile/a.wf3"));
    EXPECT_EQ(library.document().libraryFiles(), QStringList({"b.wf3"}));
    // The next listed file, b.wf3, opens with its first category selected.
    EXPECT_EQ(library.selection().fileName(), "b.wf3");
    EXPECT_EQ(library.document().fileName(), "b.wf3");
    EXPECT_EQ(library.selection().categoryName(), "bee");
    EXPECT_EQ(library.urlList().rows(), QStringList({"a2"}));

    // The last file: nothing is open any more.
    commands.deleteLibraryFile();
    EXPECT_FALSE(folder.exists("DataFile/b.wf3"));
    EXPECT_EQ(library.document().libraryFiles().size(), 0);
    EXPECT_EQ(library.selection().fileName(), "");
    EXPECT_EQ(library.document().fileName(), "");
    EXPECT_EQ(library.document().content().categoryCount, 0);
    EXPECT_EQ(library.selection().categoryName(), "");
    EXPECT_TRUE(library.document().content().entries.isEmpty());
    EXPECT_TRUE(library.urlList().rows().isEmpty());
}

TEST_F(LibraryCommandsTest, CategoryCommandsAfterTheOpenFileIsDeletedActAsWithNoFile) {
    open("a.wf3", crlf({" 2 ", "one", "two", a1Fixture, b1Fixture}));
    dialogs.answers.enqueue(Answer::Ok);
    commands.deleteLibraryFile();
    // The deletion's question is cleared without a check; only the commands after it matter here.
    dialogs.messages.clear();

    commands.deleteCategory();
    expectMessage("没有可删除的分类！", "提示", Icon::Exclamation);
    commands.renameCategory();
    expectMessage("没有可重命名的分类！", "提示", Icon::Exclamation);
    commands.addCategory();
    expectMessage("请先新建保存网址的文件！", "提示", Icon::Exclamation);
    library.selection().setAddress("http://a1.cn/");
    // Counting a visit with no file open asks nothing and does not recreate the deleted file.
    library.countVisit();
    EXPECT_TRUE(dialogs.inputs.isEmpty());
    EXPECT_FALSE(folder.exists("DataFile/a.wf3"));
}

TEST_F(LibraryCommandsTest, AFileRefusedForItsCountLineCanStillBeDeleted) {
    folder.write("DataFile/a.wf3", crlf({" 1 ", "one", a1Fixture}));
    open("bad.wf3", crlf({" 99 ", "x"}));
    dialogs.messages.clear();
    EXPECT_EQ(library.selection().fileName(), "bad.wf3");
    EXPECT_EQ(library.document().fileName(), "");

    dialogs.answers.enqueue(Answer::Ok);
    commands.deleteLibraryFile();
    expectMessage("您确定要删除<bad.wf3>这个文件，\n\r如果“确定”该文件保存的网址也同时删除！！",
                  "警告", Icon::Exclamation, Buttons::OkCancel);
    EXPECT_FALSE(folder.exists("DataFile/bad.wf3"));
    // After the deletion, the remaining a.wf3 opens with its first category.
    EXPECT_EQ(library.document().libraryFiles(), QStringList({"a.wf3"}));
    EXPECT_EQ(library.selection().categoryName(), "one");
}

TEST_F(LibraryCommandsTest, AFileThatCannotBeCreatedChangesNothing) {
    const QByteArray bytes = crlf({" 2 ", "one", "two", a1Fixture, b1Fixture});
    open("a.wf3", bytes);
    // A folder named taken.wf3 takes the name.
    QDir().mkpath(folder.file("DataFile/taken.wf3"));
    const QStringList listed = library.document().libraryFiles();
    const auto expectUnchanged = [&](const char* typed) {
        EXPECT_EQ(library.document().fileName(), "a.wf3") << typed;
        EXPECT_EQ(library.selection().fileName(), "a.wf3") << typed;
        EXPECT_EQ(library.document().content().categoryCount, 2) << typed;
        EXPECT_EQ(library.selection().categoryName(), "one") << typed;
        EXPECT_EQ(library.urlList().rows(), QStringList({"a1"})) << typed;
        EXPECT_EQ(library.document().libraryFiles(), listed) << typed;
    };

    // A folder of that name counts as an existing file.
    dialogs.typed.enqueue("taken");
    commands.addLibraryFile();
    expectMessage("文件已经存在！请另取一个文件名", Dialogs::programTitle(), Icon::None);
    expectUnchanged("taken");

    // A name too long for the file system is refused before anything is written.
    dialogs.typed.enqueue(QString(300, u'n'));
    commands.addLibraryFile();
    expectMessage("文件名太长！请另取一个较短的文件名", "提示", Icon::Exclamation);
    expectUnchanged("300 characters");

    // A file the disk takes no byte of.
    {
        // WriteLimit holds only inside this block. The FileError leaves addLibraryFile, no
        // full.wf3 remains, and the open file is unchanged.
        const WriteLimit noRoom(2);
        dialogs.typed.enqueue("full");
        EXPECT_THROW(commands.addLibraryFile(), FileError);
    }
    expectUnchanged("full");
    EXPECT_FALSE(folder.exists("DataFile/full.wf3"));

    // Later edits still go to the file that stayed open.
    dialogs.typed.enqueue("three");
    // The new category goes to a.wf3: the count line goes from 2 to 3, and the name is added after
    // the existing ones.
    commands.addCategory();
    EXPECT_EQ(dataFile("a.wf3"), crlf({" 3 ", "one", "two", "three", a1Fixture, b1Fixture}));
}

TEST_F(LibraryCommandsTest, AddCategoryUpToTwenty) {
    // With no file open, the command refuses before asking for a name.
    commands.addCategory();
    expectMessage("请先新建保存网址的文件！", "提示", Icon::Exclamation);
    EXPECT_TRUE(dialogs.inputs.isEmpty());

    open("a.wf3", " 0 \r\n");
    for (int k = 1; k <= 20; ++k) {
        dialogs.typed.enqueue("c" + QString::number(k));
        commands.addCategory();
        expectInput("请输入网址分类的名称");
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(library.document().content().categoryCount, 20);
    // The first category added to the empty file stays selected while the other nineteen are
    // appended.
    EXPECT_EQ(library.selection().categoryName(), "c1");
    const QByteArray full = dataFile("a.wf3");
    EXPECT_TRUE(full.startsWith(" 20 \r\nc1\r\nc2\r\n"));
    EXPECT_TRUE(full.endsWith("c19\r\nc20\r\n"));

    dialogs.typed.enqueue("c21");
    commands.addCategory();
    // The twenty-first category is refused, and the file's bytes stay as they were.
    expectMessage("对不起！分类最多为20个！", Dialogs::programTitle(), Icon::None);
    EXPECT_EQ(library.document().content().categoryCount, 20);
    EXPECT_EQ(dataFile("a.wf3"), full);
}

TEST_F(LibraryCommandsTest, DuplicateCategoryNamesAreRefused) {
    open("a.wf3", crlf({" 2 ", "one", "Two"}));
    const QByteArray before = dataFile("a.wf3");
    const QString duplicate = "该分类已经存在，请重新命名！";

    dialogs.typed.enqueue("Two");
    commands.addCategory();
    expectMessage(duplicate, Dialogs::programTitle(), Icon::None);

    dialogs.typed.enqueue("one");
    commands.renameCategory(); // its own name
    expectMessage(duplicate, Dialogs::programTitle(), Icon::None);
    EXPECT_EQ(library.document().content().categoryCount, 2);
    EXPECT_EQ(dataFile("a.wf3"), before);

    // The comparison is case-sensitive, so two is accepted beside Two.
    dialogs.typed.enqueue("two");
    commands.addCategory();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(library.document().content().categoryCount, 3);
}

// Names are kept as GBK text, in the library file and, for a library file, in Options.ini:
// a name with characters GBK cannot hold would be saved as "?" and taken for another.
TEST_F(LibraryCommandsTest, NamesWithCharactersGbkCannotHoldAreRefusedBeforeAnythingIsWritten) {
    const QByteArray bytes = crlf({" 1 ", "one", a1Fixture});
    open("a.wf3", bytes);
    library.selection().setCategoryName("one");
    const struct {
        const char* what;
        void (LibraryCommands::*command)();
        QString typed;
        QString message;
    } cases[] = {
        {"add category", &LibraryCommands::addCategory, QStringLiteral("😀😀"),
         QStringLiteral("分类名中有无法保存的字符：😀")},
        {"another", &LibraryCommands::addCategory, QStringLiteral("😁😁"),
         QStringLiteral("分类名中有无法保存的字符：😁")},
        {"add category", &LibraryCommands::addCategory, QStringLiteral("a😀新₩😀"),
         QStringLiteral("分类名中有无法保存的字符：😀₩")},
        {"rename category", &LibraryCommands::renameCategory, QStringLiteral("😁"),
         QStringLiteral("分类名中有无法保存的字符：😁")},
        {"add file", &LibraryCommands::addLibraryFile, QStringLiteral("😀a"),
         QStringLiteral("网址文件名中有无法保存的字符：😀")},
    };
    // Each unstorable character is listed once, in order of first appearance: a😀新₩😀 reports 😀₩.
    // File names are checked like category names. Every case must leave the categories, the open
    // file and DataFile as they were.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.typed.enqueue(c.typed);
        (commands.*c.command)();
        expectMessage(c.message, "提示", Icon::Exclamation);
        EXPECT_EQ(library.document().content().categoryNames, QStringList({"one"}));
        EXPECT_EQ(library.document().fileName(), "a.wf3");
        EXPECT_EQ(dataFile("a.wf3"), bytes);
        EXPECT_EQ(QDir(folder.file("DataFile")).entryList(QDir::Files), QStringList({"a.wf3"}));
    }
}

// The copy a save writes beside a file adds 16 bytes to its name: a name that fits only
// without them is refused before anything is written.
TEST_F(LibraryCommandsTest, AFileNameTooLongForTheSavesCopyIsRefused) {
    // Typed lengths 236 and 247 become names of 240 and 251 bytes with .wf3. 240 + 16 = 256 is
    // refused, while the 239-byte name below gives 239 + 16 = 255 and is accepted.
    for (const int bytes : {240, 251}) {
        dialogs.typed.enqueue(QString(bytes - 4, u'n'));
        commands.addLibraryFile();
        expectMessage("文件名太长！请另取一个较短的文件名", "提示", Icon::Exclamation);
    }
    // The refusals come before anything is written, so not even the DataFile folder exists.
    EXPECT_FALSE(folder.exists("DataFile"));
    dialogs.typed.enqueue(QString(239 - 4, u'n'));
    commands.addLibraryFile();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(dataFile(QString(235, u'n') + ".wf3"), " 0 \r\n");
}

TEST_F(LibraryCommandsTest, DeleteCategoryReletters) {
    open("a.wf3", crlf({" 3 ", "one", "two", "three", c1Fixture, a1Fixture, b1Fixture, c2Fixture,
                        b2Fixture, a2Fixture}));
    library.selectCategory(2);
    library.selection().setCategoryName("two");
    dialogs.answers.enqueue(Answer::Cancel);
    commands.deleteCategory();
    expectMessage("您确定要删除分类<two>？\n\r点击“确定”将同时删除该分类中的网址！！", "警告",
                  Icon::Exclamation, Buttons::OkCancel);
    EXPECT_EQ(library.document().content().categoryCount, 3);

    // With no answer queued, this call deletes two and its B entries. The C entries become B with
    // their count columns kept, and the selection goes back to one.
    commands.deleteCategory();
    EXPECT_EQ(library.document().content().categoryCount, 2);
    EXPECT_EQ(library.selection().categoryName(), "one");
    EXPECT_EQ(dataFile("a.wf3"), crlf({" 2 ", "one", "three", a1Fixture, a2Fixture,
                                       entryBytes("932767B", "c2", 2, "http://c2.cn/"),
                                       entryBytes("932760B", "c1", 2, "http://c1.cn/")}));
}

TEST_F(LibraryCommandsTest, DeleteCategoryRefusalsAndTheLastOne) {
    commands.deleteCategory();
    expectMessage("没有可删除的分类！", "提示", Icon::Exclamation);

    const QByteArray bytes = crlf({" 1 ", "one", a1Fixture});
    open("a.wf3", bytes);
    // A selected name that matches no category deletes nothing; the message it raises is cleared
    // without a check.
    library.selection().setCategoryName("nobody");
    commands.deleteCategory();
    EXPECT_EQ(library.document().content().categoryCount, 1);
    dialogs.messages.clear();

    library.selection().setCategoryName("one");
    commands.deleteCategory();
    // Deleting the only category leaves no categories, no entries and no selected name in memory.
    EXPECT_EQ(library.document().content().categoryCount, 0);
    EXPECT_TRUE(library.document().content().entries.isEmpty());
    EXPECT_EQ(library.selection().categoryName(), "");
    EXPECT_EQ(dataFile("a.wf3"), bytes);
}

TEST_F(LibraryCommandsTest, RenameCategory) {
    commands.renameCategory();
    expectMessage("没有可重命名的分类！", "提示", Icon::Exclamation);
    EXPECT_TRUE(dialogs.inputs.isEmpty());

    open("a.wf3", crlf({" 2 ", "one", "two", b1Fixture}));
    library.selection().setCategoryName("two");
    dialogs.typed.enqueue(QStringLiteral("新闻"));
    commands.renameCategory();
    expectInput("请输入新的分类名");
    EXPECT_EQ(library.selection().categoryName(), QStringLiteral("新闻"));
    // The new name replaces the old one in its place; the count line and the entry stay as they
    // were.
    EXPECT_EQ(dataFile("a.wf3"), crlf({" 2 ", "one", gbk::News, b1Fixture}));

    commands.renameCategory(); // empty answer
    // categoryName counts from 1, so index 2 is the renamed second category.
    EXPECT_EQ(library.document().content().categoryName(2), QStringLiteral("新闻"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
