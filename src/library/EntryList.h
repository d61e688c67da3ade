#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// The entry lines of a library file in file order, kept as their GBK bytes in one buffer and
// decoded when read: a library costs about its file size in memory, copies share the buffer,
// and saving writes unchanged lines byte for byte. The buffer only grows: a line added to one
// copy goes to its end, where the other copies' lines do not reach, so no copy of it is made.
// Copies share their line list too until one of them changes. Copies are for one thread.
class EntryList {
public:
    EntryList() = default;
    // The lines of text from byte from on that are not empty.
    EntryList(QByteArray text, qsizetype from);
    // The lines encoded in GBK.
    static EntryList of(const QStringList& lines);
    // Hands take each line of text from byte from on that is not empty, in order: the lines a
    // list of the text would hold, without keeping them.
    static void forEachLine(QByteArrayView text, qsizetype from,
                            const std::function<void(QByteArrayView)>& take);

    qsizetype size() const { return spans_ ? qsizetype(spans_->size()) : 0; }
    bool isEmpty() const { return size() == 0; }
    QString at(qsizetype row) const;
    QByteArrayView bytesAt(qsizetype row) const;
    // Every line, decoded.
    QStringList lines() const;
    // The lines for which keep(bytesAt(row)) holds, in order, sharing this list's buffer.
    template <typename Keep> EntryList filtered(Keep keep) const {
        EntryList kept;
        kept.text_ = text_;
        std::vector<Span>& keptSpans = kept.ownSpans();
        for (const Span& span : spans())
            if (keep(view(span)))
                keptSpans.push_back(span);
        return kept;
    }

    void clear() { *this = EntryList(); }
    void append(const QString& line);
    void replace(qsizetype row, const QString& line);
    void removeAt(qsizetype row);
    QString takeAt(qsizetype row);

    // Appends every line that is not empty, each followed by CR LF.
    void appendEncodedTo(QByteArray& out) const;

private:
    struct Span {
        qsizetype start = 0;
        qsizetype size = 0;
    };

    QByteArrayView view(const Span& span) const {
        return QByteArrayView(text_->constData() + span.start, span.size);
    }
    const std::vector<Span>& spans() const;
    // The spans of this list alone, copied first while another list shares them.
    std::vector<Span>& ownSpans();
    Span store(const QString& line);
    void forget(const Span& span);

    std::shared_ptr<QByteArray> text_ = std::make_shared<QByteArray>();
    std::shared_ptr<std::vector<Span>> spans_; // none while empty
    // Bytes of text_ that no line of this list uses; the list takes a fresh buffer when they
    // dominate.
    qsizetype unusedBytes_ = 0;
};
