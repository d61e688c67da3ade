#pragma once

#include <QWidget>

class Library;
class QLabel;
class QListWidget;

// A plain window listing what is loaded: the library file, its categories and the URL list.
// It follows the library's changes.
class LoadedLibraryWindow : public QWidget {
    Q_OBJECT

public:
    explicit LoadedLibraryWindow(Library& library, QWidget* parent = nullptr);

private:
    void refresh();

    Library& library_;
    QLabel* file_;
    QListWidget* categories_;
    QListWidget* urls_;
};
