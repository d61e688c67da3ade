#pragma once

#include <QObject>
#include <QStringList>

class Library;
struct MainControls;
class QLineEdit;
class QListWidget;

// Keeps the main window's text boxes and URL list showing the library, and hands what the
// user types into TxtWZ and selects in List2 back to it.
class LibraryMirror : public QObject {
    Q_OBJECT

public:
    LibraryMirror(const MainControls& controls, Library& library);

private:
    void show();
    void showList();

    Library& library_;
    QLineEdit* txtFile_;
    QLineEdit* txtFL_;
    QLineEdit* txtWZ_;
    QListWidget* list2_;
    QStringList shownRows_;
};
