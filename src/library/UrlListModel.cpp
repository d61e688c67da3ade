/*
 * A list model over the open document's entry lines. showCategory sets the letter to show and
 * calls rebuild. rebuild resets the model, copies either every entry or those whose letter bytes
 * equal that letter, and records whether rows show site names. rowText decodes a row when asked,
 * and data serves it only for the display role.
 */
#include "UrlListModel.h"

#include "EntryLine.h"
#include "LibraryDocument.h"
#include "config/Options.h"

UrlListModel::UrlListModel(const LibraryDocument& document, const Options& options, QObject* parent)
    : QAbstractListModel(parent), document_(document), options_(options) {}

void UrlListModel::showCategory(int k) {
    // A k outside 1 to 20 gives an empty letter, so the filter keeps only lines whose letter bytes
    // compare equal to an empty array.
    shownLetter_ = LibraryContent::categoryLetter(k);
    rebuild();
}

void UrlListModel::rebuild() {
    beginResetModel();
    // The switch is read at rebuild, so a later change to it shows only after the next rebuild.
    showsSiteNames_ = options_.isOn(Options::Switch::ShowNames);
    const EntryList& entries = document_.content().entries;
    if (options_.isOn(Options::Switch::ShowAllEntries)) {
        // With every entry shown, the letter set by showCategory is ignored.
        rowEntries_ = entries;
    } else {
        // The letter's Latin-1 bytes are compared with each line's bytes, so no line is decoded
        // while filtering.
        const QByteArray letter = shownLetter_.toLatin1();
        rowEntries_ = entries.filtered(
            [&letter](QByteArrayView line) { return EntryLine::letterBytes(line) == letter; });
    }
    endResetModel();
}

void UrlListModel::clear() {
    beginResetModel();
    rowEntries_.clear();
    endResetModel();
}

QString UrlListModel::rowEntryLine(int row) const {
    // Out-of-range rows, including -1 for no selection, give an empty string.
    if (row < 0 || row >= rowEntries_.size())
        return {};
    return rowEntries_.at(row);
}

QString UrlListModel::rowText(int row) const {
    if (row < 0 || row >= rowEntries_.size())
        return {};
    const QString line = rowEntries_.at(row);
    return showsSiteNames_ ? EntryLine::siteName(line) : EntryLine::address(line).toString();
}

QStringList UrlListModel::rows() const {
    QStringList texts;
    texts.reserve(rowEntries_.size());
    for (int row = 0; row < rowEntries_.size(); ++row)
        texts.append(rowText(row));
    return texts;
}

int UrlListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent has no child rows.
    return parent.isValid() ? 0 : int(rowEntries_.size());
}

QVariant UrlListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return rowText(index.row());
}
