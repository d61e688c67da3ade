#include "TextFile.h"

#include "Codec.h"
#include "FileError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

std::optional<QString> TextFile::readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Codec::decode(file.readAll());
}

namespace {

// Hands each line of text to take: CR LF, CR or LF end a line; nothing after the last end
// makes no line.
template <typename View, typename Take> void forEachLine(View text, Take take) {
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        take(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        take(text.sliced(start));
}

} // namespace

// CR and LF are never part of a double-byte code, so each line is decoded on its own and the
// whole file is never held as text.
std::optional<QStringList> TextFile::readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One buffer of the file's size: readAll() would grow one to twice that.
    const QByteArray bytes = file.read(file.size());
    QStringList lines;
    lines.reserve(std::count(bytes.cbegin(), bytes.cend(), '\n') + 1);
    forEachLine(QByteArrayView(bytes),
                [&lines](QByteArrayView line) { lines.append(Codec::decode(line)); });
    return lines;
}

QStringList TextFile::splitLines(QStringView text) {
    QStringList lines;
    forEachLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

QByteArray TextFile::encodeLines(const QStringList& lines) {
    qsizetype capacity = 0;
    for (const QString& line : lines)
        capacity += line.size() * 2 + 2;
    QByteArray bytes(capacity, Qt::Uninitialized);
    char* out = bytes.data();
    for (const QString& line : lines) {
        out = Codec::encodeTo(line, out);
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

void TextFile::writeLines(const QString& path, const QStringList& lines) {
    writeBytes(path, encodeLines(lines));
}

void TextFile::writeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileError(path, file.errorString());
}

void TextFile::removeSaveLeftovers(const QString& folder, const QStringList& savedNames) {
    // QSaveFile writes "<name>.XXXXXX" (six random letters) and renames it over the file.
    static const QRegularExpression leftover(QStringLiteral("^(.+)\\.[A-Za-z]{6}$"));
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = leftover.match(name);
        if (match.hasMatch() && QDir::match(savedNames, match.captured(1)))
            QFile::remove(dir.filePath(name));
    }
}
