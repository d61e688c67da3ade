/*
 * Explains file errors to the user and keeps them from leaving a command. A system error's number
 * is looked up in a table, falling back to a generic text with the number; other reasons have
 * fixed texts. For a file inside a DataFile folder, the message also names its start-up copy in
 * Back when that file exists. run catches FileError and ProgramEnd around the command.
 */
#include "shell/CommandGuard.h"

#include "library/DataFolder.h"
#include "platform/Files.h"
#include "platform/UserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace {

struct SystemReason {
    int errorNumber;
    const char16_t* text;
};

// Searched in order, and the first matching number wins; EMFILE and ENFILE share one text, as do
// EBUSY and ETXTBSY.
const SystemReason systemReasons[] = {
    {ENOSPC, u"磁盘空间已满"},
    {EDQUOT, u"超出了磁盘配额"},
    {EFBIG, u"文件太大"},
    {EACCES, u"没有访问该文件的权限"},
    {EPERM, u"不允许这样操作该文件"},
    {EROFS, u"文件所在的磁盘是只读的"},
    {ENOENT, u"文件或文件夹不存在"},
    {ENOTDIR, u"路径中有一项不是文件夹"},
    {EISDIR, u"这是一个文件夹"},
    {ENAMETOOLONG, u"文件名太长"},
    {ELOOP, u"符号链接太多或连成了环"},
    {EIO, u"读写磁盘时出错"},
    {EMFILE, u"打开的文件太多"},
    {ENFILE, u"打开的文件太多"},
    {ENOMEM, u"内存不足"},
    {EBUSY, u"文件正被占用"},
    {ETXTBSY, u"文件正被占用"},
    {EEXIST, u"文件已经存在"},
    {EXDEV, u"不能跨磁盘移动文件"},
    {ESTALE, u"网络上的文件已失效"},
};

QString systemReason(int errorNumber) {
    for (const SystemReason& known : systemReasons) {
        if (known.errorNumber == errorNumber)
            return QString::fromUtf16(known.text);
    }
    // An unlisted number, say 999, comes back as the generic text with 999 filled in.
    return QStringLiteral("系统错误（错误号%1）").arg(errorNumber);
}

// The start-up copy of a library file in DataFile, when Back holds one; else empty.
QString startupCopyOf(const QString& path) {
    const QFileInfo file(path);
    QDir dataFolder = file.dir();
    // Only a file whose own folder is named DataFile counts; cdUp moves to the folder above it,
    // for example /x/DataFile/a.txt leads to DataFolder("/x"), and it fails at a root.
    if (dataFolder.dirName() != QStringLiteral("DataFile") || !dataFolder.cdUp())
        return {};
    const QString copy = DataFolder(dataFolder.path()).backupPath(file.fileName());
    // The copy is named only when it exists as a file.
    return QFileInfo(copy).isFile() ? copy : QString();
}

QString reasonOf(const FileError& error) {
    switch (error.reason()) {
    case FileError::Reason::System:
        return systemReason(error.errorNumber());
    case FileError::Reason::CannotRead:
        return QStringLiteral("文件无法读取");
    case FileError::Reason::CannotDelete:
        return QStringLiteral("文件无法删除");
    case FileError::Reason::CannotCreateFolder:
        return QStringLiteral("无法创建文件夹");
    case FileError::Reason::ReadOnly:
        return QStringLiteral("文件是只读的");
    case FileError::Reason::NotLibraryFile:
        return QStringLiteral("这不是网址文件");
    case FileError::Reason::NoLongerLibraryFile:
        return QStringLiteral("文件已被其他程序改动，不再是网址文件");
    case FileError::Reason::ChangedByAnotherProgram:
        return QStringLiteral("文件已被其他程序改动，网址没有保存");
    case FileError::Reason::OlderLayout:
        return QStringLiteral("这是旧格式的网址文件，没有转换，不能保存");
    case FileError::Reason::LockedByAnotherWriter:
        return QStringLiteral("另一个程序正在写入这个文件夹，请稍后再试");
    case FileError::Reason::StillBeingWritten:
        return QStringLiteral("另一个程序仍在写入这个文件，请稍后再试");
    }
    // Reached only for a value outside the listed reasons; the message then ends with an empty
    // reason line.
    return {};
}

} // namespace

FileErrorReporter::FileErrorReporter(Dialogs& dialogs) : dialogs_(dialogs) {}

void FileErrorReporter::report(const FileError& error) const {
    QString text =
        QStringLiteral("无法读写文件：") + error.path() + QStringLiteral("\n\r") + reasonOf(error);
    if (const QString copy = startupCopyOf(error.path()); !copy.isEmpty())
        text += QStringLiteral("\n\r启动时的备份在Back文件夹中：") + copy;
    dialogs_.message(text, QStringLiteral("出错啦"), Dialogs::Icon::Critical);
}

void CommandGuard::run(const std::function<void()>& command) const {
    try {
        command();
    } catch (const FileError& error) {
        reporter_.report(error);
    } catch (const ProgramEnd&) {
        // Asks the event loop to return 0; whatever the command had left to do after the throw is
        // skipped.
        QCoreApplication::exit(0);
    }
}
