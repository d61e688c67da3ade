#include "TextFile.h"

#include "Codec.h"
#include "FileError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

std::optional<QString> TextFile::readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Codec::decode(file.readAll());
}

std::optional<QStringList> TextFile::readLines(const QString& path) {
    std::optional<QString> text = readText(path);
    if (!text)
        return std::nullopt;
    return splitLines(*text);
}

QStringList TextFile::splitLines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start).toString());
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start).toString());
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
