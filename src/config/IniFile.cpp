#include "IniFile.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/UserInterface.h"

#include <QDir>
#include <QFile>

namespace {

// Sequential character reader over decoded text, with line reads that stop at CR, LF or
// CR LF (and consume it). Reading past the end fails.
class CharReader {
public:
    explicit CharReader(QStringView text) : text_(text) {}
    bool atEnd() const { return pos_ >= text_.size(); }
    QChar next() { return text_[pos_++]; }
    std::optional<QString> readLine() {
        if (atEnd())
            return std::nullopt;
        const qsizetype start = pos_;
        while (!atEnd() && text_[pos_] != u'\r' && text_[pos_] != u'\n')
            ++pos_;
        QString line = text_.mid(start, pos_ - start).toString();
        if (!atEnd()) {
            const bool carriageReturn = text_[pos_] == u'\r';
            ++pos_;
            if (carriageReturn && !atEnd() && text_[pos_] == u'\n')
                ++pos_;
        }
        return line;
    }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

} // namespace

IniFile::IniFile(Dialogs& dialogs, QString programFolder)
    : dialogs_(dialogs), programFolder_(std::move(programFolder)) {}

std::optional<QString> IniFile::scan(QStringView text, QStringView section, QStringView key) {
    CharReader in(text);

    // Section search: a name is everything between "[" and "]", line ends included.
    bool found = false;
    while (!in.atEnd()) {
        QString name;
        if (in.next() == u'[') {
            while (!in.atEnd()) {
                const QChar c = in.next();
                if (c == u']')
                    break;
                name.append(c);
            }
        }
        if (name == section) {
            for (int skip = 0; skip < 2; ++skip) {
                if (in.atEnd())
                    return std::nullopt;
                in.next();
            }
            found = true;
            break;
        }
    }
    if (!found)
        return std::nullopt;

    // Key search: the candidate runs up to the next "=", across line ends and headers.
    for (;;) {
        QString candidate;
        bool sawEquals = false;
        while (!in.atEnd()) {
            const QChar c = in.next();
            if (c == u'=') {
                sawEquals = true;
                break;
            }
            candidate.append(c);
        }
        if (!sawEquals)
            return std::nullopt;
        std::optional<QString> rest = in.readLine();
        if (!rest)
            return std::nullopt;
        if (candidate == key)
            return rest;
    }
}

QString IniFile::readValueQuietly(const QString& path, const QString& section, const QString& key) {
    const std::optional<QStringList> values = readValuesQuietly(path, {{section, key}});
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
        if (!trimmed.contains(u'[') || !trimmed.contains(wantedSection))
            continue;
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
