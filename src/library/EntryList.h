#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The entry lines of a library file in file order. Each line keeps its GBK bytes once they
// have been encoded, so saving after a visit or an edit encodes only the changed lines.
class EntryList {
public:
    const QStringList& lines() const { return lines_; }
    qsizetype size() const { return lines_.size(); }
    bool isEmpty() const { return lines_.isEmpty(); }
    const QString& at(qsizetype row) const { return lines_.at(row); }

    void assign(const QStringList& lines);
    void clear() { assign({}); }
    void append(const QString& line);
    void replace(qsizetype row, const QString& line);
    void removeAt(qsizetype row);
    QString takeAt(qsizetype row);

    // Appends every line that is not empty, in GBK, each followed by CR LF.
    void appendEncodedTo(QByteArray& out) const;

private:
    QStringList lines_;
    // Empty until the first encoding, then the same rows as lines_, null until encoded.
    mutable QList<QByteArray> bytes_;
};
