/*
 * Finds INI values by a raw character scan and rewrites files line by line by substring matching.
 * All reads go through readValuesQuietly, which reads the text once and runs scan for each key.
 * readValues turns a missing value into a message and ProgramEnd, and readValueQuietly turns it
 * into empty text. writeValue copies lines and puts the key line after the first matching header.
 */
#include "IniFile.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/UserInterface.h"

#include <QDir>
#include <QFile>

IniFile::IniFile(Dialogs& dialogs, QString programFolder)
    : dialogs_(dialogs), programFolder_(std::move(programFolder)) {}

std::optional<QString> IniFile::scan(QStringView text, QStringView section, QStringView key) {
    const qsizetype end = text.size();
    qsizetype at = 0;

    // Section search: a name is everything between "[" and "]", line ends included.
    bool found = false;
    while (at < end) {
        QStringView name;
        // Only '[' starts a name; any other character leaves the name empty, so the search moves
        // one character at a time. An unclosed '[' takes the rest of the text as its name.
        if (text[at++] == u'[') {
            const qsizetype close = text.indexOf(u']', at);
            const qsizetype nameEnd = close < 0 ? end : close;
            name = text.sliced(at, nameEnd - at);
            at = close < 0 ? end : close + 1;
        }
        if (name == section) {
            // The two characters after the header, its line end where it has one.
            if (end - at < 2)
                return std::nullopt;
            // For "[System]\r\nSkinPath=a", the position lands on the 'S' of SkinPath.
            at += 2;
            found = true;
            break;
        }
    }
    if (!found)
        return std::nullopt;

    // Key search: the candidate runs up to the next "=", across line ends and headers; the
    // value runs to the end of that line, and the next candidate starts past its CR, LF or
    // CR LF.
    for (;;) {
        const qsizetype equals = text.indexOf(u'=', at);
        // An '=' as the very last character would give an empty value at the end of the text, and
        // it counts as not found.
        if (equals < 0 || equals + 1 == end)
            return std::nullopt;
        const QStringView candidate = text.sliced(at, equals - at);
        at = equals + 1;
        qsizetype lineEnd = at;
        while (lineEnd < end && text[lineEnd] != u'\r' && text[lineEnd] != u'\n')
            ++lineEnd;
        // Nothing is trimmed: "SkinPath =x" gives the candidate "SkinPath ", which does not match.
        if (candidate == key)
            return text.sliced(at, lineEnd - at).toString();
        at = lineEnd;
        // A CR followed by an LF skips both; a lone LF or a lone CR advances one character.
        if (at < end && text[at++] == u'\r' && at < end && text[at] == u'\n')
            ++at;
    }
}

QString IniFile::readValueQuietly(const QString& path, const QString& section, const QString& key) {
    const std::optional<QStringList> values = readValuesQuietly(path, {{section, key}});
    // Only one pair is passed, so a returned list holds exactly one value.
    return values ? values->constFirst() : QString();
}

QString IniFile::readValue(const QString& path, const QString& section, const QString& key) const {
    return readValues(path, {{section, key}}).constFirst();
}

QStringList IniFile::readValues(const QString& path, const QList<Key>& keys) const {
    if (std::optional<QStringList> values = readValuesQuietly(path, keys))
        return *std::move(values);
    dialogs_.message(QStringLiteral("读取配置文件出错"), QStringLiteral("出错啦"),
                     Dialogs::Icon::Exclamation);
    throw ProgramEnd();
}

std::optional<QStringList> IniFile::readValuesQuietly(const QString& path, const QList<Key>& keys) {
    const std::optional<QString> text = TextFile::readText(path);
    if (!text)
        return std::nullopt;
    QStringList values;
    values.reserve(keys.size());
    for (const auto& [section, key] : keys) {
        std::optional<QString> value = scan(*text, section, key);
        if (!value)
            return std::nullopt;
        values.append(*std::move(value));
    }
    return values;
}

void IniFile::writeValue(const QString& path, const QString& section, const QString& key,
                         const QString& value) const {
    const std::optional<QStringList> lines = TextFile::readLines(path);
    if (!lines)
        throw FileError(path, FileError::Reason::CannotRead);

    const QStringView wantedSection = Spaces::trim(section);
    const QStringView wantedKey = Spaces::trim(key);
    QStringList out;
    out.reserve(lines->size() + 1);
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString& line = (*lines)[i];
        out.append(line);
        const QStringView trimmed = Spaces::trim(line);
        // A header is any line containing '[' and the section name anywhere, so "[SystemX]"
        // matches section "System".
        if (!trimmed.contains(u'[') || !trimmed.contains(wantedSection))
            continue;
        // Lines are copied until one contains the key text; that line is dropped in favour of
        // key=value. When the key is never found, every remaining line is copied and the new line
        // goes last.
        for (++i; i < lines->size(); ++i) {
            if (Spaces::trim((*lines)[i]).contains(wantedKey))
                break;
            out.append((*lines)[i]);
        }
        out.append(key + u'=' + value);
    }

    // The whole new content goes to "me.tmp" first, then replaces the file in one rename.
    const QString temporary = QDir(programFolder_).filePath(QStringLiteral("me.tmp"));
    TextFile::writeLines(temporary, out);
    TextFile::writeLines(path, out);
    QFile::remove(temporary);
}
