#pragma once

#include <QObject>
#include <QString>

// What the main window's boxes hold: the chosen file, the chosen category, the address and
// the selected row of the URL list. Each signal follows a change of its own value only.
class LibrarySelection : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The library file chosen, a name in the data folder.
    const QString& fileName() const { return fileName_; }
    void setFileName(const QString& name);
    // The category chosen, by name.
    const QString& categoryName() const { return categoryName_; }
    void setCategoryName(const QString& name);
    // The address the user will open.
    const QString& address() const { return address_; }
    void setAddress(const QString& address);
    // The selected row of the URL list, -1 for none.
    int selectedRow() const { return selectedRow_; }
    void setSelectedRow(int row);

Q_SIGNALS:
    void fileNameChanged(const QString& name);
    void categoryNameChanged(const QString& name);
    void addressChanged(const QString& address);
    void selectedRowChanged(int row);

private:
    QString fileName_;
    QString categoryName_;
    QString address_;
    int selectedRow_ = -1;
};
