#include "MessagePage.h"

#include "news/PageDecoder.h"

namespace {

QString trimmedSpaces(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

bool isQuote(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// Pass 1: the pieces from a blank before "href=" up to the "<" of the next "</a>", in page
// order. Line ends are dropped and tabs become blanks after the first piece.
QStringList linkPieces(QString s) {
    QStringList pieces;
    qsizetype from = 0;
    bool cleaned = false;
    for (;;) {
        const qsizetype href = s.indexOf(QLatin1String(" href="), from, Qt::CaseInsensitive);
        if (href < 0)
            break;
        const qsizetype close = s.indexOf(QLatin1String("</a>"), href, Qt::CaseInsensitive);
        if (close < 0)
            break;
        pieces << s.mid(href, close - href + 1);
        from = close;
        if (!cleaned) {
            s = s.mid(close);
            s.remove(QLatin1Char('\r'));
            s.remove(QLatin1Char('\n'));
            s.replace(QLatin1Char('\t'), QLatin1Char(' '));
            from = 0;
            cleaned = true;
        }
    }
    return pieces;
}

// Pass 2: a piece reduced to its link target.
QString linkTarget(QString t) {
    for (;;) {
        const qsizetype href = t.indexOf(QLatin1String("href="), 0, Qt::CaseInsensitive);
        if (href < 0)
            break;
        t = t.mid(href + 5);
        const QString trimmed = trimmedSpaces(t);
        if (!trimmed.isEmpty() && isQuote(trimmed.front())) {
            const QChar delimiter = trimmed.front();
            t = t.mid(1);
            const qsizetype end = t.indexOf(delimiter);
            if (end < 0)
                break;
            t = t.left(end);
        } else {
            qsizetype end = t.indexOf(QLatin1Char(' '));
            if (end < 0)
                end = t.indexOf(QLatin1Char('>'));
            if (end < 0)
                break;
            t = t.left(end);
        }
    }
    if (const QString trimmed = trimmedSpaces(t); !trimmed.isEmpty() && isQuote(trimmed.front()))
        t = t.mid(1);
    if (const QString trimmed = trimmedSpaces(t); !trimmed.isEmpty() && isQuote(trimmed.back()))
        t.chop(1);
    if (trimmedSpaces(t).startsWith(QLatin1Char('/')))
        t = t.mid(1);
    return t;
}

} // namespace

MessagePage::MessagePage(bool fetched, QString text, QString errorText)
    : fetched_(fetched), text_(std::move(text)), errorText_(std::move(errorText)) {
    const QStringList pieces = linkPieces(text_);
    for (auto piece = pieces.crbegin(); piece != pieces.crend(); ++piece)
        links_ << linkTarget(*piece);
}

MessagePage MessagePage::fromResponse(const HttpClient::Response& response,
                                      const PageDecoder& decoder) {
    if (!response.received)
        return failed(response.error);
    return arrived(decoder.decode(response.body));
}

MessagePage MessagePage::arrived(const QString& text) {
    return MessagePage(true, text, QString());
}

MessagePage MessagePage::failed(const QString& errorText) {
    return MessagePage(false, QString(), errorText);
}

bool MessagePage::announcesNewerEdition(const QString& edition) const {
    return !links_.isEmpty() && isNewerEdition(links_.first(), edition);
}

bool MessagePage::isNewerEdition(const QString& latest, const QString& edition) {
    if (latest.size() != 3)
        return false;
    for (qsizetype i = 0; i < 3; ++i) {
        // A position the edition lacks compares as smaller than any character.
        if (i >= edition.size() || latest[i] > edition[i])
            return true;
    }
    return false;
}
