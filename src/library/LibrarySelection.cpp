#include "LibrarySelection.h"

void LibrarySelection::setFileName(const QString& name) {
    if (name == fileName_)
        return;
    fileName_ = name;
    emit fileNameChanged(fileName_);
}

void LibrarySelection::setCategoryName(const QString& name) {
    if (name == categoryName_)
        return;
    categoryName_ = name;
    emit categoryNameChanged(categoryName_);
}

void LibrarySelection::setAddress(const QString& address) {
    if (address == address_)
        return;
    address_ = address;
    emit addressChanged(address_);
}

void LibrarySelection::setSelectedRow(int row) {
    if (row == selectedRow_)
        return;
    selectedRow_ = row;
    emit selectedRowChanged(selectedRow_);
}
