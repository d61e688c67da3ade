/*
 * Shows a critical message box with a fixed error title, giving the file's path and the error's
 * reason on separate lines.
 */
#include "FileErrorReporter.h"

#include "platform/Dialogs.h"
#include "platform/FileError.h"

FileErrorReporter::FileErrorReporter(Dialogs& dialogs) : dialogs_(dialogs) {}

void FileErrorReporter::report(const FileError& error) const {
    dialogs_.message(QStringLiteral("无法读写文件：") + error.path() + QStringLiteral("\n\r") +
                         error.reason(),
                     QStringLiteral("出错啦"), Dialogs::Icon::Critical);
}
