#pragma once

#include <QObject>
#include <QStringList>

class CommandGuard;
class Library;
class MainWindow;
class Options;
class QWidget;

// The file panel and the category panel: the one drop-down PicMnu1 opened under TxtFile or
// TxtFL, listing the library files or the current file's categories.
class DropDownPanels : public QObject {
    Q_OBJECT

public:
    DropDownPanels(MainWindow& window, Library& library, Options& options,
                   const CommandGuard& guard);

    void openFilePanel();
    void openCategoryPanel();

private:
    void open(const QWidget* button, const QWidget* start, const QStringList& captions, bool files);
    void choose(int row);
    void chooseFile(int row);
    void chooseCategory(int row);
    void whitenRows(int count);

    MainWindow& window_;
    Library& library_;
    Options& options_;
    QWidget* panel_;
};
