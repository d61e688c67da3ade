#include "LibraryCommands.h"

#include "Library.h"
#include "LibraryFile.h"
#include "platform/Dialogs.h"
#include "platform/FileError.h"
#include "platform/PlainName.h"
#include "platform/TextFile.h"

#include <QFile>

namespace {

const QString kInputTitle = QStringLiteral("输入");
const QString kDuplicateCategory = QStringLiteral("该分类已经存在，请重新命名！");

} // namespace

LibraryCommands::LibraryCommands(Library& library, Dialogs& dialogs)
    : library_(library), dialogs_(dialogs) {}

void LibraryCommands::addLibraryFile() {
    const QString answer = dialogs_.input(QStringLiteral("请输入保存网址的文件名"), kInputTitle);
    if (answer.isEmpty())
        return;
    if (!PlainName::isPlain(answer)) {
        notice(QStringLiteral("文件名中不能含有“/”、“\\”或“..”！"));
        return;
    }
    if (library_.LibraryFileCount() >= DataFolder::MaxLibraryFiles) {
        refusal(QStringLiteral("对不起！网址文件最多为100个！"));
        return;
    }
    const DataFolder& folder = library_.dataFolder();
    folder.create();
    const QString fileName = answer + QStringLiteral(".wf3");
    if (folder.isTaken(fileName)) {
        refusal(QStringLiteral("文件已经存在！请另取一个文件名"));
        return;
    }
    // The file exists before any state changes, so a failure leaves the old file current.
    TextFile::writeLines(folder.filePath(fileName), {LibraryFile::countLine(0)});
    library_.startEmptyLibrary(fileName);
    library_.LoadLibrary();
    library_.setTxtWZ(QString());
    library_.setTxtFile(library_.LibraryFileName());
    library_.appendLibraryFile(library_.LibraryFileName());
    library_.setTxtFL(QString());
}

void LibraryCommands::deleteLibraryFile() {
    if (library_.LibraryFileCount() < 1) {
        notice(QStringLiteral("没有可删除的文件！"));
        return;
    }
    const QString file = library_.TxtFile();
    if (!confirmed(QStringLiteral("您确定要删除<") + file + QStringLiteral(">这个文件，\n\r") +
                   QStringLiteral("如果“确定”该文件保存的网址也同时删除！！")))
        return;
    const int i = int(library_.libraryFileList().indexOf(file)) + 1;
    if (i < 1)
        return;
    const QString path = library_.dataFolder().filePath(file);
    if (QFile::exists(path) && !QFile::remove(path))
        throw FileError(path, QStringLiteral("cannot be deleted"));
    library_.removeLibraryFile(i);
    if (library_.LibraryFileCount() == 0) {
        library_.closeLibrary();
        return;
    }
    library_.setTxtFile(library_.LibraryFiles(1));
    library_.setLibraryFileName(library_.LibraryFiles(1));
    library_.LoadLibrary();
}

void LibraryCommands::addCategory() {
    if (library_.LibraryFileCount() == 0) {
        notice(QStringLiteral("请先新建保存网址的文件！"));
        return;
    }
    const QString answer = dialogs_.input(QStringLiteral("请输入网址分类的名称"), kInputTitle);
    if (answer.isEmpty())
        return;
    if (library_.CategoryCount() >= Library::MaxCategories) {
        refusal(QStringLiteral("对不起！分类最多为20个！"));
        return;
    }
    if (library_.findCategory(answer) > 0) {
        refusal(kDuplicateCategory);
        return;
    }
    library_.appendCategory(answer);
    library_.SaveLibrary();
    library_.setTxtFL(library_.CategoryNames(1));
}

void LibraryCommands::deleteCategory() {
    if (library_.CategoryCount() < 1) {
        notice(QStringLiteral("没有可删除的分类！"));
        return;
    }
    const QString category = library_.TxtFL();
    if (!confirmed(QStringLiteral("您确定要删除分类<") + category + QStringLiteral(">？\n\r") +
                   QStringLiteral("点击“确定”将同时删除该分类中的网址！！")))
        return;
    const int i = library_.findCategory(category);
    if (i < 1)
        return;
    library_.removeCategory(i);
    library_.setTxtFL(library_.CategoryCount() > 0 ? library_.CategoryNames(1) : QString());
    library_.SaveLibrary();
}

void LibraryCommands::renameCategory() {
    if (library_.TxtFL().isEmpty()) {
        notice(QStringLiteral("没有可重命名的分类！"));
        return;
    }
    const QString answer = dialogs_.input(QStringLiteral("请输入新的分类名"), kInputTitle);
    if (answer.isEmpty() || library_.CategoryCount() < 1)
        return;
    if (library_.findCategory(answer) > 0) {
        refusal(kDuplicateCategory);
        return;
    }
    const int i = library_.findCategory(library_.TxtFL());
    if (i < 1)
        return;
    library_.renameCategory(i, answer);
    library_.setTxtFL(answer);
    library_.SaveLibrary();
}

// "提示" with the exclamation icon.
void LibraryCommands::notice(const QString& text) {
    dialogs_.message(text, QStringLiteral("提示"), Dialogs::Icon::Exclamation);
}

// The program's title, no icon.
void LibraryCommands::refusal(const QString& text) {
    dialogs_.message(text, Dialogs::programTitle(), Dialogs::Icon::None);
}

bool LibraryCommands::confirmed(const QString& text) {
    return dialogs_.message(text, QStringLiteral("警告"), Dialogs::Icon::Exclamation,
                            Dialogs::Buttons::OkCancel) == Dialogs::Answer::Ok;
}
