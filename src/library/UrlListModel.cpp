#include "UrlListModel.h"

#include "EntryLine.h"
#include "LibraryDocument.h"
#include "config/Options.h"

UrlListModel::UrlListModel(const LibraryDocument& document, const Options& options, QObject* parent)
    : QAbstractListModel(parent), document_(document), options_(options) {}

void UrlListModel::showCategory(int k) {
    shownLetter_ = LibraryDocument::categoryLetter(k);
    rebuild();
}

void UrlListModel::rebuild() {
    beginResetModel();
    rows_.clear();
    rowEntryLines_.clear();
    const bool allCategories = options_.isOn(Options::Switch::Set1);
    const bool siteNames = options_.isOn(Options::Switch::Set2);
    const QStringList& lines = document_.entryLines();
    if (allCategories) {
        rowEntryLines_ = lines;
    } else {
        for (const QString& line : lines) {
            if (EntryLine::letter(line) == shownLetter_)
                rowEntryLines_.append(line);
        }
    }
    rows_.reserve(rowEntryLines_.size());
    for (const QString& line : std::as_const(rowEntryLines_))
        rows_.append(siteNames ? EntryLine::siteName(line) : EntryLine::address(line).toString());
    endResetModel();
}

void UrlListModel::clear() {
    beginResetModel();
    rows_.clear();
    rowEntryLines_.clear();
    endResetModel();
}

int UrlListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant UrlListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_.size())
        return {};
    return rows_.at(index.row());
}
