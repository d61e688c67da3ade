#pragma once

#include "config/IniFile.h"
#include "config/Options.h"
#include "library/Library.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QByteArray>
#include <gtest/gtest.h>

// GBK bytes of the sample texts used across the library tests.
namespace gbk {
inline const QByteArray SkinName = "\xba\xa3\xc0\xb6"; // 海蓝
inline const QByteArray News = "\xd0\xc2\xce\xc5";     // 新闻
inline const QByteArray Search = "\xcb\xd1\xcb\xf7";   // 搜索
inline const QByteArray Shopping = "\xb9\xba\xce\xef"; // 购物
inline const QByteArray Baidu = "\xb0\xd9\xb6\xc8";    // 百度
inline const QByteArray Sina = "\xd0\xc2\xc0\xcb";     // 新浪
} // namespace gbk

// An entry line as bytes: the seven-character prefix, the name padded to 15 characters
// (nameChars is the name's length in characters), the address.
inline QByteArray entryBytes(const QByteArray& prefix, const QByteArray& name, int nameChars,
                             const QByteArray& address) {
    return prefix + name + QByteArray(15 - nameChars, ' ') + address;
}

// Lines joined and ended by CR LF.
inline QByteArray crlf(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// A complete Options.ini.
inline QByteArray optionsIni(const QByteArray& filePath, const QByteArray& set1 = "0",
                             const QByteArray& set2 = "1") {
    return crlf({"[System]", "SkinPath=" + gbk::SkinName, "FilePath=" + filePath, "Set1=" + set1,
                 "Set2=" + set2, "Set3=0", "Set4=0", "Set5=0", "Set6=0", "[main]", "Edition=3.1"});
}

// A program folder with Options.ini and the settings read.
class LibraryFixture : public ::testing::Test {
protected:
    void SetUp() override { useSettings("0", "1"); }

    void useSettings(const QByteArray& set1, const QByteArray& set2) {
        folder.write("Options.ini", optionsIni("a.wf3", set1, set2));
        options.setOptionsPath(folder.file("Options.ini"));
        options.readSwitches();
    }

    // Writes DataFile/<name> and opens it the way the file list does.
    void open(const QString& name, const QByteArray& bytes) {
        folder.write("DataFile/" + name, bytes);
        library.document().setLibraryFiles(DataFolder(folder.path()).libraryFileNames());
        library.document().setFileName(name);
        library.selection().setFileName(name);
        library.loadLibrary();
    }

    QByteArray dataFile(const QString& name) const { return folder.read("DataFile/" + name); }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    IniFile ini{dialogs, folder.path()};
    Options options{ini};
    Library library{DataFolder(folder.path()), options, dialogs};
};
