#include "TextFile.h"

#include "Codec.h"
#include "FileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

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

namespace {

// The copy a save writes beside its file: a name no user file is likely to carry, so that a
// copy left by a save cut short can be told apart and removed.
const QString saveCopySuffix = QStringLiteral("~linkvane-XXXXXX");
const QRegularExpression saveCopyName(QStringLiteral("^(.+)~linkvane-[A-Za-z]{6}$"));

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw FileError(path, reason);
}

} // namespace

void TextFile::writeBytes(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    const QString finalPath = target.isSymLink() ? target.symLinkTarget() : path;
    QTemporaryFile copy(finalPath + saveCopySuffix);
    if (!copy.open())
        fail(path, copy.errorString());
    const QFileDevice::Permissions kept = QFile::exists(finalPath)
                                              ? QFile::permissions(finalPath)
                                              : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (copy.write(bytes) != bytes.size() || !copy.flush() || ::fsync(copy.handle()) != 0)
        fail(path, copy.errorString());
    copy.setPermissions(kept);
    if (std::rename(QFile::encodeName(copy.fileName()).constData(),
                    QFile::encodeName(finalPath).constData()) != 0)
        fail(path, QString::fromLocal8Bit(std::strerror(errno)));
    copy.setAutoRemove(false);
}

void TextFile::removeSaveLeftovers(const QString& folder, const QStringList& savedNames) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = saveCopyName.match(name);
        if (match.hasMatch() && QDir::match(savedNames, match.captured(1)))
            QFile::remove(dir.filePath(name));
    }
}
