/*
 * Setters for the selection's four values. Each one stores its value and signals only when the new
 * value differs, so setting the value already held emits nothing.
 */
#include "LibrarySelection.h"

void LibrarySelection::setFileName(const QString& name) {
    if (name == fileName_)
        return;
    fileName_ = name;
    Q_EMIT fileNameChanged(fileName_);
}

void LibrarySelection::setCategoryName(const QString& name) {
    if (name == categoryName_)
        return;
    categoryName_ = name;
    Q_EMIT categoryNameChanged(categoryName_);
}

void LibrarySelection::setAddress(const QString& address) {
    if (address == address_)
        return;
    address_ = address;
    Q_EMIT addressChanged(address_);
}

// No range is checked here; -1 stands for no row and is stored like any other number.
void LibrarySelection::setSelectedRow(int row) {
    if (row == selectedRow_)
        return;
    selectedRow_ = row;
    Q_EMIT selectedRowChanged(selectedRow_);
}
