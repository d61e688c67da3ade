#pragma once

#include "EntryList.h"

#include <QAbstractListModel>
#include <QStringList>

class LibraryDocument;
class Options;

// The rows of the URL list, each showing one entry line of the open document, rebuilt as a whole
// from the document: the current category's entries, or every entry when Set1 is on; site names, or
// addresses when Set2 is off (as the settings were at the rebuild).
class UrlListModel : public QAbstractListModel {
    Q_OBJECT

public:
    UrlListModel(const LibraryDocument& document, const Options& options,
                 QObject* parent = nullptr);

    // Makes category k (1 to 20) the shown one and rebuilds the rows from the document.
    void showCategory(int k);
    // Rebuilds the rows of the shown category under the settings as they are now.
    void rebuild();
    void clear();

    // The entry lines the rows show, in row order.
    const EntryList& rowEntries() const { return rowEntries_; }
    // One of them decoded, empty for no row.
    QString rowEntryLine(int row) const;
    // The text of one row, empty for no row. Texts are made when asked for, so a
    // long list costs the entry lines it shares with the document.
    QString rowText(int row) const;
    // The text of every row.
    QStringList rows() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const LibraryDocument& document_;
    const Options& options_;
    QString shownLetter_;
    bool showsSiteNames_ = false;
    EntryList rowEntries_;
};
