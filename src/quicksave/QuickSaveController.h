#pragma once

#include "EntrySave.h"
#include "QuickSaveDialog.h"
#include "browsers/OpenPages.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

class CommandGuard;
class TitleFetcher;

// The quick-save dialog at work: picking a harvested page, the save, minimising and every way
// of closing. Every command runs through the guard.
class QuickSaveController : public QObject {
    Q_OBJECT

public:
    // Lives as long as the dialog.
    QuickSaveController(QuickSaveDialog& dialog, Library& library, Dialogs& dialogs,
                        TitleFetcher& titleFetcher, const CommandGuard& guard);

    // Fills both lists, pairwise, in the given order; a page without a title of its own shows
    // its address in the title list.
    void showPages(const QList<OpenPage>& pages);

Q_SIGNALS:
    // The dialog has closed; after adding, the main window's category shows the new entries.
    void closed(DialogMode mode);

private:
    // Fills the boxes with the page's address and its name: its title, else the one fetched
    // in the background (the host name until it comes), made what a name may hold.
    void pickPage(int row);
    void save();
    void closeDown();

    QuickSaveDialog& dialog_;
    const QuickSaveControls& controls_;
    const CommandGuard& guard_;
    TitleFetcher& titleFetcher_;
    EntrySave entrySave_;
    QList<OpenPage> pages_;
    QHash<int, QString> fetchedTitles_; // by row: the title, else the host name
    QSet<int> fetching_;                // rows whose title is on its way
};
