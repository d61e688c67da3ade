#pragma once

#include <QString>

class Dialogs;
class Library;

// The five file and category commands of the main window. Every refusal is a message box
// and leaves the state unchanged.
class LibraryCommands {
public:
    LibraryCommands(Library& library, Dialogs& dialogs);

    // Asks for a name and creates DataFile/<name>.wf3 as a new, empty library file.
    void addLibraryFile();
    // Deletes the chosen library file after confirmation and opens the first one left.
    void deleteLibraryFile();
    // Asks for a name and appends a category (at most 20).
    void addCategory();
    // Deletes the chosen category and its entries after confirmation.
    void deleteCategory();
    // Asks for a new name for the chosen category.
    void renameCategory();

private:
    void notice(const QString& text);
    void refusal(const QString& text);
    bool confirmed(const QString& text);

    Library& library_;
    Dialogs& dialogs_;
};
