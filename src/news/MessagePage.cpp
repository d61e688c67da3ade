/*
 * Decodes the message page and pulls its link targets out. MessagePageFetch::start asks HttpClient
 * for the page, and MessagePage::fromResponse decodes the reply's body with PageDecoder. The
 * private constructor then runs linkPieces and linkTarget over the text. The fetch stores that
 * page in page_ before emitting known, and waitUntil, whenKnown and page() all read that one
 * optional.
 */
#include "news/MessagePage.h"

#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/HttpClient.h"

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cmath>

namespace {

constexpr QChar replacementCharacter(0xFFFD);
constexpr long long secondsAllowed = 4; // stop once more than this many have passed

// Strips only ASCII blanks, so tabs and line ends at either end stay.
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
        // For ' href="/v12">v12</a>' the piece is ' href="/v12">v12<', with the "<" included.
        pieces << s.mid(href, close - href + 1);
        from = close;
        // Only after the first piece is the rest of the text, from its "</a>" on, freed of line
        // ends and tabs, and the search restarts at 0 in it. A tab before href therefore matches
        // only from then on.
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
    // Loops only while the cut-out target still holds "href=". A quoted target with no closing
    // quote, or an unquoted one with no blank or ">" after it, stops the loop with the rest left
    // as it is.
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
            // An unquoted target such as ' href=v12>v12<' ends at the first '>' and gives 'v12'.
            qsizetype end = t.indexOf(QLatin1Char(' '));
            if (end < 0)
                end = t.indexOf(QLatin1Char('>'));
            if (end < 0)
                break;
            t = t.left(end);
        }
    }
    // One loose quote at each end is dropped, then one leading '/', so '/v12' becomes 'v12'.
    if (const QString trimmed = trimmedSpaces(t); !trimmed.isEmpty() && isQuote(trimmed.front()))
        t = t.mid(1);
    if (const QString trimmed = trimmedSpaces(t); !trimmed.isEmpty() && isQuote(trimmed.back()))
        t.chop(1);
    if (trimmedSpaces(t).startsWith(QLatin1Char('/')))
        t = t.mid(1);
    return t;
}

} // namespace

PageDecoder::PageDecoder(const Clock& clock) : clock_(clock) {}

QString PageDecoder::decode(const QByteArray& bytes) const {
    using namespace std::chrono;
    const auto seconds = [this] { return duration<double>(clock_.now()).count(); };
    const double start = std::round(seconds());

    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // A byte below 0x80 is one character; any other byte takes the next one with it as a pair.
        const uchar byte = uchar(bytes[i]);
        if (byte < 0x80) {
            text.append(QLatin1Char(char(byte)));
        } else if (i + 1 < bytes.size()) {
            text.append(Codec::decodePair(byte, uchar(bytes[++i])).value_or(replacementCharacter));
        } else {
            text.append(replacementCharacter); // a lead byte cut off by the end of the body
        }
        // The clock is read after every character, so decoding stops within one character of the
        // time allowed.
        if (static_cast<long long>(seconds() - start) > secondsAllowed)
            break;
    }
    return text;
}

MessagePage::MessagePage(bool fetched, QString text, QString errorText)
    : fetched_(fetched), text_(std::move(text)), errorText_(std::move(errorText)) {
    // The pieces are walked from the end, so links_ holds the last link first and
    // announcesNewerEdition reads the page's last link.
    const QStringList pieces = linkPieces(text_);
    for (auto piece = pieces.crbegin(); piece != pieces.crend(); ++piece)
        links_ << linkTarget(*piece);
}

MessagePage MessagePage::fromResponse(const HttpClient::Response& response,
                                      const PageDecoder& decoder) {
    // Any received response counts as arrived; only a request that got none becomes a failure
    // carrying the client's error text.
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
    // A target of any other length, empty included, never counts as newer.
    if (latest.size() != 3)
        return false;
    for (qsizetype i = 0; i < 3; ++i) {
        // A position the edition lacks compares as smaller than any character.
        if (i >= edition.size() || latest[i] > edition[i])
            return true;
    }
    return false;
}

MessagePageFetch::MessagePageFetch(HttpClient& http, const PageDecoder& decoder)
    : http_(http), decoder_(decoder) {}

void MessagePageFetch::start(const QUrl& address) {
    http_.getAsync(address, this, [this](const HttpClient::Response& response) {
        // page_ is set before known is emitted, so every slot of known finds the outcome.
        page_ = MessagePage::fromResponse(response, decoder_);
        Q_EMIT known();
    });
}

void MessagePageFetch::waitUntil(QDeadlineTimer deadline) {
    if (page_ || deadline.hasExpired())
        return;
    QEventLoop loop;
    QTimer timeLimit;
    timeLimit.setSingleShot(true);
    connect(&timeLimit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &MessagePageFetch::known, &loop, &QEventLoop::quit);
    // With a forever deadline no timer runs, and only known ends the loop.
    if (!deadline.isForever())
        timeLimit.start(int(deadline.remainingTime()));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void MessagePageFetch::whenKnown(std::function<void(const MessagePage&)> then) {
    if (page_) {
        then(*page_);
        return;
    }
    // This connection is never removed, so then runs on each emission of known.
    connect(this, &MessagePageFetch::known, this, [this, then = std::move(then)] { then(*page_); });
}
