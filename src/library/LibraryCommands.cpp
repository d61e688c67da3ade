/*
 * Implements the main window's file and category commands. Each one asks through Dialogs, checks
 * the answer against Library and its LibraryDocument, and only then changes anything, through a
 * document commit or a reload. After a change the selection is set from the document, so the boxes
 * show what the commit left. Commits and file removal can throw FileError, which passes out of
 * these methods.
 */
#include "LibraryCommands.h"

#include "Library.h"
#include "LibraryFile.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/UserInterface.h"

#include <QFile>

namespace {

const QString inputTitle = QStringLiteral("输入");
const QString duplicateCategoryMessage = QStringLiteral("该分类已经存在，请重新命名！");

} // namespace

LibraryCommands::LibraryCommands(Library& library, Dialogs& dialogs)
    : library_(library), dialogs_(dialogs) {}

// The checks run in a fixed order: an empty answer, a name that is not plain, characters GBK
// cannot hold, the limit on files, a name too long once ".wf3" is added, and finally a name
// already taken.
void LibraryCommands::addLibraryFile() {
    const QString answer = dialogs_.input(QStringLiteral("请输入保存网址的文件名"), inputTitle);
    if (answer.isEmpty())
        return;
    if (!PlainName::isPlain(answer)) {
        notice(QStringLiteral("文件名中不能含有“/”、“\\”或“..”！"));
        return;
    }
    if (library_.refusesFileName(answer))
        return;
    LibraryDocument& document = library_.document();
    if (document.libraryFiles().size() >= DataFolder::maxLibraryFiles) {
        refusal(QStringLiteral("对不起！网址文件最多为100个！"));
        return;
    }
    const QString fileName = answer + QStringLiteral(".wf3");
    if (!TextFile::fitsName(fileName)) {
        notice(QStringLiteral("文件名太长！请另取一个较短的文件名"));
        return;
    }
    const DataFolder& folder = document.dataFolder();
    // DataFile is made first, so the check for a taken name and the write that follows have a
    // folder to use.
    folder.create();
    if (folder.isTaken(fileName)) {
        refusal(QStringLiteral("文件已经存在！请另取一个文件名"));
        return;
    }
    // The file exists before any state changes, so a failure leaves the old file current.
    TextFile::writeLines(folder.filePath(fileName), {LibraryFile::countLine(0)});
    document.startEmpty(fileName);
    library_.loadLibrary();
    LibrarySelection& selection = library_.selection();
    selection.setAddress(QString());
    selection.setFileName(document.fileName());
    // The name is appended as the document holds it after loading, and only while fewer than the
    // maximum files are listed.
    document.appendLibraryFile(document.fileName());
    selection.setCategoryName(QString());
}

void LibraryCommands::deleteLibraryFile() {
    LibraryDocument& document = library_.document();
    if (document.libraryFiles().isEmpty()) {
        notice(QStringLiteral("没有可删除的文件！"));
        return;
    }
    const QString file = library_.selection().fileName();
    if (!confirmed(QStringLiteral("您确定要删除<") + file + QStringLiteral(">这个文件，\n\r") +
                   QStringLiteral("如果“确定”该文件保存的网址也同时删除！！")))
        return;
    // The selected name is checked again after the dialog; a name that is not listed ends the
    // command without a message.
    if (!document.libraryFiles().contains(file))
        return;
    const QString path = document.dataFolder().filePath(file);
    // A read-only file throws before anything changes; a file already gone is still taken off the
    // list.
    if (TextFile::isReadOnly(path))
        throw FileError(path, FileError::Reason::ReadOnly);
    if (QFile::exists(path) && !QFile::remove(path))
        throw FileError(path, FileError::Reason::CannotDelete);
    document.removeLibraryFile(file);
    // Deleting the last file leaves nothing open.
    if (document.libraryFiles().isEmpty()) {
        library_.closeLibrary();
        return;
    }
    const QString first = document.libraryFiles().first();
    library_.selection().setFileName(first);
    // setFileName must come before loadLibrary, which reads the document's file; a new name also
    // forgets what was seen of the old one.
    document.setFileName(first);
    library_.loadLibrary();
}

void LibraryCommands::addCategory() {
    LibraryDocument& document = library_.document();
    if (document.libraryFiles().isEmpty()) {
        notice(QStringLiteral("请先新建保存网址的文件！"));
        return;
    }
    const QString answer = dialogs_.input(QStringLiteral("请输入网址分类的名称"), inputTitle);
    if (answer.isEmpty() || library_.refusesCategoryName(answer))
        return;
    // findCategory returns the 1-based position, or 0 when the name is absent, so any value above
    // 0 means the name is a duplicate.
    if (document.content().categoryCount >= LibraryFile::maxCategories) {
        refusal(QStringLiteral("对不起！分类最多为20个！"));
        return;
    }
    if (document.content().findCategory(answer) > 0) {
        refusal(duplicateCategoryMessage);
        return;
    }
    // On success the selection shows category 1's name, not the new category.
    if (document.appendCategory(answer))
        library_.selection().setCategoryName(document.content().categoryName(1));
}

void LibraryCommands::deleteCategory() {
    LibraryDocument& document = library_.document();
    if (document.content().categoryCount < 1) {
        notice(QStringLiteral("没有可删除的分类！"));
        return;
    }
    const QString category = library_.selection().categoryName();
    if (!confirmed(QStringLiteral("您确定要删除分类<") + category + QStringLiteral(">？\n\r") +
                   QStringLiteral("点击“确定”将同时删除该分类中的网址！！")))
        return;
    // False when the commit re-read the file and the name is no longer there; the selection is
    // then left as it was.
    if (!document.removeCategory(category))
        return;
    library_.selection().setCategoryName(
        document.content().categoryCount > 0 ? document.content().categoryName(1) : QString());
}

void LibraryCommands::renameCategory() {
    LibrarySelection& selection = library_.selection();
    if (selection.categoryName().isEmpty()) {
        notice(QStringLiteral("没有可重命名的分类！"));
        return;
    }
    LibraryDocument& document = library_.document();
    const QString answer = dialogs_.input(QStringLiteral("请输入新的分类名"), inputTitle);
    if (answer.isEmpty() || document.content().categoryCount < 1 ||
        library_.refusesCategoryName(answer))
        return;
    if (document.content().findCategory(answer) > 0) {
        refusal(duplicateCategoryMessage);
        return;
    }
    // The rename is keyed by the selected name; if a re-read file no longer holds that name,
    // nothing changes.
    if (document.renameCategory(selection.categoryName(), answer))
        selection.setCategoryName(answer);
}

// "提示" with the exclamation icon.
void LibraryCommands::notice(const QString& text) {
    dialogs_.message(text, QStringLiteral("提示"), Dialogs::Icon::Exclamation);
}

// The program's title, no icon.
void LibraryCommands::refusal(const QString& text) {
    dialogs_.message(text, Dialogs::programTitle(), Dialogs::Icon::None);
}

// True only when the user pressed OK.
bool LibraryCommands::confirmed(const QString& text) {
    return dialogs_.message(text, QStringLiteral("警告"), Dialogs::Icon::Exclamation,
                            Dialogs::Buttons::OkCancel) == Dialogs::Answer::Ok;
}
