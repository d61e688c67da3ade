#pragma once

#include <QObject>

class Library;
struct MainControls;
class QLineEdit;
class QListView;

// Links the main window's boxes to the library: the text boxes show the selection, the URL
// list shows the library's URL list model and its selected row, and what the user types into
// the address box and selects in the list goes back to the selection.
class LibraryMirror : public QObject {
    Q_OBJECT

public:
    LibraryMirror(const MainControls& controls, Library& library);

Q_SIGNALS:
    // The user made another row of the URL list current (click or keyboard).
    void rowChosen();

private:
    void showSelectedRow();

    Library& library_;
    QListView* urlList_;
};
