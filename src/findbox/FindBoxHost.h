#pragma once

#include "FindBox.h"
#include "shell/WindowLinks.h"

#include <QObject>
#include <QPointer>
#include <QString>

class AppContext;
class CommandGuard;
class DefaultBrowser;
class FindIndexKeeper;
class FindSearch;
struct FindResult;

// The find box at work: opened over a window, it finds what is typed in the kept index as
// the user types, opens the chosen entry and counts its visit in the file that holds it, or
// shows the entry where it lives in the main window's library.
class FindBoxHost : public QObject, public FindBoxOpener {
    Q_OBJECT

public:
    FindBoxHost(AppContext& context, FindIndexKeeper& index, DefaultBrowser& browser,
                const CommandGuard& guard);
    ~FindBoxHost() override;

    // Builds the box once, dresses it in the current skin, places it by the window, shows it
    // with the typed words selected and starts the index if nothing started it yet.
    void openFindBox(QWidget& over) override;
    // The box while it is built, else nullptr.
    FindBox* box() const { return box_; }
    // Dresses a built box with the current skin again.
    void applySkin();

private:
    void build();
    void search();
    void openChosen();
    void showChosen();
    void countVisit(const FindResult& found);
    void showInLibrary(const FindResult& found);

    AppContext& context_;
    FindIndexKeeper& index_;
    DefaultBrowser& browser_;
    const CommandGuard& guard_;
    QPointer<FindBox> box_;
    FindSearch* search_;
};
