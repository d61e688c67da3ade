#pragma once

#include <QString>

class Dialogs;
class Library;

// The save of the quick-save dialog: checks what its boxes hold, in a fixed order, and writes
// the entry into the open library file. Every refusal is a message and writes nothing; a save
// that fails throws FileError and leaves the boxes, the library and the file as they were.
class EntrySave {
public:
    // What the dialog's boxes hold; the save completes the address, names an unnamed entry
    // and empties the boxes after adding, as the user sees it.
    struct Boxes {
        QString address;
        QString siteName;
        int category = 0; // the chosen category: 1 for the first one, 0 for none
    };

    enum class Outcome {
        Refused,     // a message was shown
        NameTooLong, // a message was shown; the name box is the one to correct
        NoCategory,  // the chosen category is none of the file's: nothing written, nothing shown
        Saved,
    };

    static constexpr int maxNameLength = 15;

    EntrySave(Library& library, Dialogs& dialogs);

    // A new entry in the chosen category, at the end of the file; the boxes are emptied.
    Outcome add(Boxes& boxes);
    // Replaces the entry whose address the main window holds, keeping its rank, countdown
    // and category; the new line goes to the end of the file.
    Outcome edit(Boxes& boxes);
    // After adding: the main window's category shown again, the file saved.
    void finishAdding();

private:
    // The address box not empty, then completed with a scheme; false after a refusal.
    bool checkAddress(Boxes& boxes);
    void dropStaleSingleRow();
    Outcome checkName(Boxes& boxes);
    // No character of the address or the name is one a library file cannot hold.
    bool checkCharacters(const Boxes& boxes);
    void showCurrentCategory();
    void mustApply(bool applied) const;
    void notice(const QString& text);

    Library& library_;
    Dialogs& dialogs_;
};

// The scheme an address is saved with.
namespace AddressScheme {

// True when the address begins with a scheme, spaces before it aside: letters, digits, "+",
// "-" or "." followed by "://", in any letter case.
bool hasScheme(const QString& address);
// The address as typed when it has a scheme, otherwise "http://" in front of it.
QString completed(const QString& address);

} // namespace AddressScheme
