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
    showsSiteNames_ = options_.isOn(Options::Switch::ShowNames);
    const QStringList& lines = document_.entryLines();
    if (options_.isOn(Options::Switch::ShowAllEntries)) {
        rowEntryLines_ = lines;
    } else {
        rowEntryLines_.clear();
        for (const QString& line : lines) {
            if (EntryLine::letter(line) == shownLetter_)
                rowEntryLines_.append(line);
        }
    }
    endResetModel();
}

void UrlListModel::clear() {
    beginResetModel();
    rowEntryLines_.clear();
    endResetModel();
}

QString UrlListModel::rowText(int row) const {
    if (row < 0 || row >= rowEntryLines_.size())
        return {};
    const QString& line = rowEntryLines_.at(row);
    return showsSiteNames_ ? EntryLine::siteName(line) : EntryLine::address(line).toString();
}

QStringList UrlListModel::rows() const {
    QStringList texts;
    texts.reserve(rowEntryLines_.size());
    for (int row = 0; row < rowEntryLines_.size(); ++row)
        texts.append(rowText(row));
    return texts;
}

int UrlListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rowEntryLines_.size());
}

QVariant UrlListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return rowText(index.row());
}
