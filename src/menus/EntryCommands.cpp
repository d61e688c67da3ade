/*
 * Carries out the save menu's entry commands through the library's selection and the quick-save
 * dialog. add and edit each show a notice and stop when there is no category or no selected
 * address. remove asks for confirmation, deletes every entry with the trimmed selected address,
 * selects the category again by name and then selects the list's first row, or clears the
 * selection when the list is empty.
 */
#include "EntryCommands.h"

#include "library/EntryLine.h"
#include "library/Library.h"
#include "platform/Dialogs.h"
#include "platform/Spaces.h"
#include "quicksave/QuickSaveDialog.h"
#include "quicksave/QuickSaveOpener.h"

#include <QLineEdit>

EntryCommands::EntryCommands(Library& library, Dialogs& dialogs, QuickSaveOpener& quickSave)
    : library_(library), dialogs_(dialogs), quickSave_(quickSave) {}

void EntryCommands::add() {
    if (library_.document().content().categoryCount == 0) {
        notice(QStringLiteral("请先建立保存网址的分类！"));
        return;
    }
    quickSave_.open(DialogMode::AddEntry);
}

void EntryCommands::edit() {
    const QString address = library_.selection().address();
    const UrlListModel& urlList = library_.urlList();
    // The list must have at least one row as well as an address, because the site name is read
    // from the selected row.
    if (address.isEmpty() || urlList.rowCount() < 1) {
        notice(QStringLiteral("没有可修改的网址，请先选中\n\r要修改的网址在进行此操作！"));
        return;
    }
    const QString line = urlList.rowEntryLine(library_.selection().selectedRow());
    // The dialog is opened first, then its boxes are filled with the address and the row's site
    // name.
    const QuickSaveControls& boxes = quickSave_.open(DialogMode::EditEntry)->controls();
    boxes.address->setText(address);
    boxes.siteName->setText(EntryLine::siteName(line));
}

void EntryCommands::remove() {
    if (dialogs_.message(QStringLiteral("确定要删除选中的网址？\n\r请核实！删除请按“确定”"),
                         QStringLiteral("提示"), Dialogs::Icon::Exclamation,
                         Dialogs::Buttons::OkCancel) != Dialogs::Answer::Ok)
        return;
    LibraryDocument& document = library_.document();
    LibrarySelection& selection = library_.selection();
    document.removeEntriesWithAddress(Spaces::trim(selection.address()));
    // findCategory counts from 1, so a result above zero means the category was found and the list
    // is rebuilt from it.
    if (const int k = document.content().findCategory(selection.categoryName()); k > 0)
        library_.selectCategory(k);
    const UrlListModel& urlList = library_.urlList();
    if (urlList.rowCount() == 0) {
        selection.setSelectedRow(-1);
        selection.setAddress(QString());
        return;
    }
    // The selection moves to the first row left in the list, and its address comes from that row.
    selection.setSelectedRow(0);
    selection.setAddress(EntryLine::address(urlList.rowEntryLine(0)).toString());
}

void EntryCommands::notice(const QString& text) {
    dialogs_.message(text, QStringLiteral("提示"), Dialogs::Icon::Exclamation);
}
