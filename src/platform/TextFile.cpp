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

// CR and LF are never part of a double-byte code, so each line is decoded on its own. The
// file is read in chunks into one reused buffer; each round takes the lines up to the last LF.
std::optional<QStringList> TextFile::readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines;
    const auto take = [&lines](QByteArrayView line) { lines.append(Codec::decode(line)); };
    QByteArray buffer;
    for (;;) {
        const qsizetype kept = buffer.size();
        buffer.resize(kept + chunkSize);
        const qint64 got = file.read(buffer.data() + kept, chunkSize);
        buffer.resize(kept + std::max<qint64>(got, 0));
        if (got <= 0)
            break;
        const qsizetype complete = buffer.lastIndexOf('\n') + 1;
        forEachLine(QByteArrayView(buffer).first(complete), take);
        buffer.remove(0, complete);
    }
    forEachLine(QByteArrayView(buffer), take);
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

void TextFile::copy(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw FileError(from, in.errorString());
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        throw FileError(to, out.errorString());
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    qint64 got = 0;
    while ((got = in.read(chunk.data(), chunkSize)) > 0) {
        if (out.write(chunk.constData(), got) != got)
            throw FileError(to, out.errorString());
    }
    if (got < 0)
        throw FileError(from, in.errorString());
    if (!out.commit())
        throw FileError(to, out.errorString());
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
