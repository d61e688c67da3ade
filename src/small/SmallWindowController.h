#pragma once

#include "library/EntryVisit.h"

#include <QObject>
#include <QStringList>
#include <functional>

class CommandGuard;
class DefaultBrowser;
class Library;
class MenuPopups;
class Options;
class SmallWindow;
class WebSearch;
struct Skin;
struct SmallControls;

// The small window at work: the category, entry and engine boxes, browsing or searching, the
// search switch, the menu, back to the main window and the end of the program. Every command
// runs through the guard.
class SmallWindowController : public QObject {
    Q_OBJECT

public:
    // searchMode is whether the strip searches, kept by the owner of the strip so that it
    // outlives the window; backToMainWindow unloads the strip and shows the main window.
    SmallWindowController(SmallWindow& window, Library& library, Options& options, const Skin& skin,
                          DefaultBrowser& browser, const WebSearch& search, MenuPopups& menus,
                          bool& searchMode, std::function<void()> backToMainWindow,
                          const CommandGuard& guard);

    // Fills a freshly built strip: the categories, the entries of the URL list and the engines;
    // a strip built in search mode shows the search panel as when it is switched on.
    void load();
    // The category list and box from the open library, as it stands when the strip is shown.
    void fillCategories();
    // Opens the chosen entry and counts the visit, or searches in search mode. Text typed over
    // the chosen entry opens the entry whose site name or address it is (counted), or an
    // address typed in full (not counted), and otherwise nothing.
    void browse();
    void setSearchMode(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList listedCategories() const;
    void showFirstEntry();
    void chooseCategory(int row);
    void chooseEntry(int row);
    void chooseEngine(int row);
    void openTypedText();
    void showVisitHint();

    SmallWindow& window_;
    const SmallControls& controls_;
    Library& library_;
    const Skin& skin_;
    DefaultBrowser& browser_;
    const WebSearch& search_;
    EntryVisit visit_;
    bool& searchMode_;
    const CommandGuard& guard_;
};
