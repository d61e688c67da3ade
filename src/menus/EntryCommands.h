#pragma once

#include <QString>

class Dialogs;
class Library;
class QuickSaveOpener;

// The entry commands of the save menu: add and edit through the quick-save dialog, delete
// by address across the whole library file.
class EntryCommands {
public:
    EntryCommands(Library& library, Dialogs& dialogs, QuickSaveOpener& quickSave);

    // "增加网址": the dialog for adding, once the file has a category.
    void add();
    // "修改选中的网址": the dialog for editing the entry whose address the main window holds.
    void edit();
    // "删除选中的网址": after confirmation, every entry with the main window's address goes.
    void remove();

private:
    void notice(const QString& text);

    Library& library_;
    Dialogs& dialogs_;
    QuickSaveOpener& quickSave_;
};
