/*
 * Checks what the quick-save dialog's boxes hold and writes one entry into the library document.
 * add and edit run the same checks in the same order: address present and completed with a scheme,
 * the entry absent or present, name length and default, storable characters. Each then changes the
 * content inside document.commit, whose callback checks again against the content it is handed. A
 * false from that callback becomes a thrown FileError through mustApply. add appends a line built
 * by EntryLine::make; edit removes the selected line and appends a new one with the old line's
 * first prefixLength characters.
 */
#include "EntrySave.h"

#include "library/EntryLine.h"
#include "library/Library.h"
#include "platform/Codec.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/UserInterface.h"

namespace {

// The leading characters of an entry line that edit carries over unchanged into the replacement
// line.
constexpr qsizetype prefixLength = 7;

// leftJustified pads the name with spaces up to EntryLine::nameWidth but never cuts a longer name.
QString body(const QString& name, const QString& address) {
    return name.leftJustified(EntryLine::nameWidth, u' ') + address;
}

} // namespace

EntrySave::EntrySave(Library& library, Dialogs& dialogs) : library_(library), dialogs_(dialogs) {}

EntrySave::Outcome EntrySave::add(Boxes& boxes) {
    if (!checkAddress(boxes))
        return Outcome::Refused;
    LibraryDocument& document = library_.document();
    if (document.content().findEntry(Spaces::trim(boxes.address)) >= 0) {
        notice(QStringLiteral("网页地址已经保存在列表中！"));
        return Outcome::Refused;
    }
    // Reached only after the address checks pass, so a refusal above leaves the url list as it
    // was.
    dropStaleSingleRow();
    if (const Outcome named = checkName(boxes); named != Outcome::Saved)
        return named;
    if (!checkCharacters(boxes))
        return Outcome::Refused;
    // The chosen item itself, also where two categories share its name.
    const int chosen = boxes.category;
    // boxes.category counts from 1; 0 or a number past the last category returns without a
    // message.
    if (chosen < 1 || chosen > document.content().categoryCount)
        return Outcome::NoCategory;
    const QString address = boxes.address;
    // Taken before the commit so the callback can tell whether the chosen position still holds
    // this name after the file is read again.
    const QString categoryName = document.content().categoryName(chosen);
    mustApply(document.commit([&](LibraryContent& content) {
        // The file may have been read again: the chosen position while it still holds that
        // name, else the first category of the name.
        const int k = content.categoryName(chosen) == categoryName
                          ? chosen
                          : content.findCategory(categoryName);
        // No category of that name is left, or the address was added meanwhile: the callback
        // refuses and mustApply throws.
        if (k < 1 || content.findEntry(Spaces::trim(address)) >= 0)
            return false;
        content.entries.append(
            EntryLine::make(LibraryContent::categoryLetter(k), boxes.siteName, address));
        return true;
    }));
    // Emptied only after a successful commit; a throw from mustApply leaves the boxes as typed.
    boxes.address.clear();
    boxes.siteName.clear();
    return Outcome::Saved;
}

EntrySave::Outcome EntrySave::edit(Boxes& boxes) {
    if (!checkAddress(boxes))
        return Outcome::Refused;
    LibraryDocument& document = library_.document();
    // The entry to replace is the one selected in the main window, not the one whose address is in
    // the boxes.
    if (document.content().findEntry(Spaces::trim(library_.selection().address())) < 0) {
        // Without the entry there is no prefix to keep: nothing is replaced.
        notice(QStringLiteral("没有可修改的网址，请先选中\n\r要修改的网址在进行此操作！"));
        return Outcome::Refused;
    }
    dropStaleSingleRow();
    if (const Outcome named = checkName(boxes); named != Outcome::Saved)
        return named;
    if (!checkCharacters(boxes))
        return Outcome::Refused;
    // Copied into a QString so the callback holds no view into the selection's text.
    const QString edited = Spaces::trim(library_.selection().address()).toString();
    mustApply(document.commit([&](LibraryContent& content) {
        const qsizetype at = content.findEntry(edited);
        if (at < 0)
            return false;
        // takeAt removes the old line and the replacement is appended, so an edited entry moves to
        // the end of the file.
        const QString prefix = content.entries.takeAt(at).left(prefixLength);
        content.entries.append(prefix + body(boxes.siteName, boxes.address));
        return true;
    }));
    // The category is selected again so the main window's list shows the edited entry.
    showCurrentCategory();
    return Outcome::Saved;
}

// The entry could not be saved as asked: the file changed on disk so that its category or
// the edited entry is gone, or another entry has its address now. Reported as a failed save.
void EntrySave::mustApply(bool applied) const {
    if (!applied)
        throw FileError(library_.document().dataFolder().filePath(library_.document().fileName()),
                        FileError::Reason::ChangedByAnotherProgram);
}

// The file is saved here; add itself only commits to the document.
void EntrySave::finishAdding() {
    showCurrentCategory();
    library_.document().save();
}

bool EntrySave::checkAddress(Boxes& boxes) {
    if (boxes.address.isEmpty()) {
        notice(QStringLiteral("请输入完整的信息！"));
        return false;
    }
    // Written back into the box, so the scheme added stays visible even when a later check
    // refuses.
    boxes.address = AddressScheme::completed(boxes.address);
    return true;
}

// A row left from a blank first line that is gone from the document.
void EntrySave::dropStaleSingleRow() {
    const EntryList& entries = library_.document().content().entries;
    // Applies only when the document has no lines or an empty first one and the url list shows
    // exactly one row.
    if ((entries.isEmpty() || entries.bytesAt(0).isEmpty()) && library_.urlList().rowCount() == 1)
        library_.urlList().clear();
}

EntrySave::Outcome EntrySave::checkName(Boxes& boxes) {
    // size() counts UTF-16 units, so characters outside the Basic Multilingual Plane count twice
    // toward the 15.
    if (boxes.siteName.size() > maxNameLength) {
        notice(QStringLiteral("网名内容的字符数不能超过15！"));
        return Outcome::NameTooLong;
    }
    // The placeholder goes through checkCharacters like a typed name.
    if (boxes.siteName.isEmpty())
        boxes.siteName = QStringLiteral("没有该网址的网名！");
    return Outcome::Saved;
}

bool EntrySave::checkCharacters(const Boxes& boxes) {
    // Codec::unheld yields the characters the library encoding cannot hold; empty means all of
    // them can be saved.
    const QString refused = Codec::unheld(boxes.address + boxes.siteName);
    if (refused.isEmpty())
        return true;
    notice(QStringLiteral("网址或网名中有无法保存的字符：") + refused);
    return false;
}

void EntrySave::showCurrentCategory() {
    // k > 0: the selected category may be gone from the content, and then nothing is selected.
    const int k = library_.document().content().findCategory(library_.selection().categoryName());
    if (k > 0)
        library_.selectCategory(k);
}

void EntrySave::notice(const QString& text) {
    dialogs_.message(text, QStringLiteral("提示"), Dialogs::Icon::Exclamation);
}

namespace AddressScheme {

bool hasScheme(const QString& typed) {
    const QStringView address = Spaces::trim(typed);
    const qsizetype separator = address.indexOf(QLatin1String("://"));
    if (separator <= 0)
        return false;
    for (qsizetype i = 0; i < separator; ++i) {
        const QChar c = address.at(i);
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                             (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
        if (!allowed)
            return false;
    }
    return true;
}

QString completed(const QString& address) {
    return hasScheme(address) ? address : QStringLiteral("http://") + address;
}

} // namespace AddressScheme
