#pragma once

#include <QAbstractListModel>
#include <QStringList>

class LibraryDocument;
class Options;

// List2: the rows of the URL list, each showing one entry line of the open document (List3),
// rebuilt as a whole from the document: the current category's entries, or every entry when
// Set1 is on; site names, or addresses when Set2 is off.
class UrlListModel : public QAbstractListModel {
    Q_OBJECT

public:
    UrlListModel(const LibraryDocument& document, const Options& options,
                 QObject* parent = nullptr);

    // Makes category k (1 to 20) the shown one and rebuilds the rows from the document.
    void showCategory(int k);
    void clear();

    // List2
    const QStringList& rows() const { return rows_; }
    // List3: the entry line each row shows.
    const QStringList& rowEntryLines() const { return rowEntryLines_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void rebuild();

    const LibraryDocument& document_;
    const Options& options_;
    QString shownLetter_;
    QStringList rows_;
    QStringList rowEntryLines_;
};
