#include "EntrySave.h"

#include "AddressScheme.h"
#include "interchange/GbkSafeText.h"
#include "library/EntryLine.h"
#include "library/Library.h"
#include "platform/Dialogs.h"
#include "platform/Spaces.h"

namespace {

constexpr qsizetype prefixLength = 7;

QString body(const QString& name, const QString& address) {
    return name.leftJustified(EntryLine::nameWidth, u' ') + address;
}

} // namespace

EntrySave::EntrySave(Library& library, Dialogs& dialogs) : library_(library), dialogs_(dialogs) {}

EntrySave::Outcome EntrySave::add(Boxes& boxes) {
    if (!checkAddress(boxes))
        return Outcome::Refused;
    LibraryDocument& document = library_.document();
    if (document.findEntry(Spaces::trim(boxes.address)) >= 0) {
        notice(QStringLiteral("网页地址已经保存在列表中！"));
        return Outcome::Refused;
    }
    dropStaleSingleRow();
    if (const Outcome named = checkName(boxes); named != Outcome::Saved)
        return named;
    if (!checkCharacters(boxes))
        return Outcome::Refused;
    // The chosen item itself, also where two categories share its name.
    const int k = boxes.category;
    if (k < 1 || k > document.categoryCount())
        return Outcome::NoCategory;
    document.appendEntry(
        EntryLine::make(LibraryDocument::categoryLetter(k), boxes.siteName, boxes.address));
    boxes.address.clear();
    boxes.siteName.clear();
    document.save();
    return Outcome::Saved;
}

EntrySave::Outcome EntrySave::edit(Boxes& boxes) {
    if (!checkAddress(boxes))
        return Outcome::Refused;
    LibraryDocument& document = library_.document();
    const qsizetype row = document.findEntry(Spaces::trim(library_.selection().address()));
    if (row < 0) {
        // Without the entry there is no prefix to keep: nothing is replaced.
        notice(QStringLiteral("没有可修改的网址，请先选中\n\r要修改的网址在进行此操作！"));
        return Outcome::Refused;
    }
    const QString prefix = document.entries().at(row).left(prefixLength);
    dropStaleSingleRow();
    if (const Outcome named = checkName(boxes); named != Outcome::Saved)
        return named;
    if (!checkCharacters(boxes))
        return Outcome::Refused;
    document.takeEntry(row);
    document.appendEntry(prefix + body(boxes.siteName, boxes.address));
    showCurrentCategory();
    document.save();
    return Outcome::Saved;
}

void EntrySave::finishAdding() {
    showCurrentCategory();
    library_.document().save();
}

bool EntrySave::checkAddress(Boxes& boxes) {
    if (boxes.address.isEmpty()) {
        notice(QStringLiteral("请输入完整的信息！"));
        return false;
    }
    boxes.address = AddressScheme::completed(boxes.address);
    return true;
}

// A row left from a blank first line that is gone from the document.
void EntrySave::dropStaleSingleRow() {
    const EntryList& entries = library_.document().entries();
    if ((entries.isEmpty() || entries.bytesAt(0).isEmpty()) && library_.urlList().rowCount() == 1)
        library_.urlList().clear();
}

EntrySave::Outcome EntrySave::checkName(Boxes& boxes) {
    if (boxes.siteName.size() > maxNameLength) {
        notice(QStringLiteral("网名内容的字符数不能超过15！"));
        return Outcome::NameTooLong;
    }
    if (boxes.siteName.isEmpty())
        boxes.siteName = QStringLiteral("没有该网址的网名！");
    return Outcome::Saved;
}

bool EntrySave::checkCharacters(const Boxes& boxes) {
    QString refused;
    for (const char32_t character : (boxes.address + boxes.siteName).toUcs4()) {
        const QString text = QString::fromUcs4(&character, 1);
        if (!GbkSafeText::isGbk(character) && !refused.contains(text))
            refused += text;
    }
    if (refused.isEmpty())
        return true;
    notice(QStringLiteral("网址或网名中有无法保存的字符：") + refused);
    return false;
}

void EntrySave::showCurrentCategory() {
    const int k = library_.document().findCategory(library_.selection().categoryName());
    if (k > 0)
        library_.selectCategory(k);
}

void EntrySave::notice(const QString& text) {
    dialogs_.message(text, QStringLiteral("提示"), Dialogs::Icon::Exclamation);
}
