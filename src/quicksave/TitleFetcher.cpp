#include "quicksave/TitleFetcher.h"

#include "interchange/HtmlText.h"
#include "platform/Codec.h"
#include "platform/HttpClient.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QStringDecoder>
#include <QThreadPool>
#include <QUrl>
#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <memory>
#include <optional>
#include <utility>

namespace {

bool isAsciiSpace(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\f' ||
           character == '\r';
}

QByteArrayView withoutLeadingSpaces(QByteArrayView text) {
    while (!text.isEmpty() && isAsciiSpace(text.front()))
        text = text.sliced(1);
    return text;
}

bool isCharsetCharacter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || QByteArrayView("_.:-").contains(character);
}

// The charset name at the start of value, after spaces and an opening quote; lower case.
QByteArray charsetName(QByteArrayView value) {
    value = withoutLeadingSpaces(value);
    if (value.startsWith('"') || value.startsWith('\''))
        value = value.sliced(1);
    qsizetype end = 0;
    while (end < value.size() && isCharsetCharacter(value[end]))
        ++end;
    return value.first(end).toByteArray().toLower();
}

// The charset named by the first "charset=" in text that names one, lower case; empty when
// none does.
QByteArray charsetIn(QByteArrayView text) {
    const QByteArray lower = text.toByteArray().toLower();
    constexpr QByteArrayView key = "charset";
    for (qsizetype at = lower.indexOf(key); at >= 0; at = lower.indexOf(key, at)) {
        at += key.size();
        const QByteArrayView rest = withoutLeadingSpaces(QByteArrayView(lower).sliced(at));
        if (rest.startsWith('=')) {
            if (QByteArray name = charsetName(rest.sliced(1)); !name.isEmpty())
                return name;
        }
    }
    return {};
}

QByteArrayView text(const xmlChar* characters) {
    return characters ? QByteArrayView(reinterpret_cast<const char*>(characters))
                      : QByteArrayView();
}

// What libxml2's HTML parser finds in a page given as UTF-8: the text of its first title
// element and the charset its first <meta> declaring one names.
class PageScan {
public:
    explicit PageScan(const QByteArray& utf8) {
        htmlSAXHandler handler{};
        handler.startElement = [](void* self, const xmlChar* name, const xmlChar** attributes) {
            static_cast<PageScan*>(self)->start(text(name), attributes);
        };
        handler.endElement = [](void* self, const xmlChar* name) {
            static_cast<PageScan*>(self)->end(text(name));
        };
        handler.characters = [](void* self, const xmlChar* characters, int length) {
            static_cast<PageScan*>(self)->characters(
                QByteArrayView(reinterpret_cast<const char*>(characters), length));
        };
        handler.ignorableWhitespace = handler.characters;
        htmlParserCtxtPtr parser =
            htmlCreatePushParserCtxt(&handler, this, nullptr, 0, nullptr, XML_CHAR_ENCODING_UTF8);
        htmlCtxtUseOptions(parser, HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
                                       HTML_PARSE_IGNORE_ENC);
        htmlParseChunk(parser, utf8.constData(), int(utf8.size()), 1);
        htmlFreeParserCtxt(parser);
    }

    std::optional<QByteArray> title; // UTF-8, once the first title element has ended
    QByteArray charset;

private:
    void start(QByteArrayView name, const xmlChar** attributes) {
        if (name == "title" && !title && !inTitle_) {
            inTitle_ = true;
        } else if (name == "meta" && charset.isEmpty()) {
            for (; attributes && attributes[0]; attributes += 2) {
                if (text(attributes[0]) == "charset")
                    charset = charsetName(text(attributes[1]));
                else if (text(attributes[0]) == "content")
                    charset = charsetIn(text(attributes[1]));
                if (!charset.isEmpty())
                    return;
            }
        }
    }

    void end(QByteArrayView name) {
        if (name == "title" && inTitle_) {
            inTitle_ = false;
            title = std::exchange(collected_, {});
        }
    }

    void characters(QByteArrayView characters) {
        if (inTitle_)
            collected_ += characters;
    }

    bool inTitle_ = false;
    QByteArray collected_;
};

bool isGbkFamily(const QByteArray& charset) {
    return charset == "gbk" || charset == "gb2312" || charset == "gb18030" || charset == "x-gbk" ||
           charset == "cp936";
}

QString decoded(QByteArrayView bytes, const QByteArray& charset) {
    if (isGbkFamily(charset))
        return Codec::decode(bytes);
    QStringDecoder decoder(charset.isEmpty() ? "utf-8" : charset.constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder(bytes);
}

// A title cut off by the end of what came may be a part of one.
bool closesATitle(QByteArrayView body) {
    return body.toByteArray().toLower().contains("</title");
}

// Reads the title on a worker of the global pool; done runs on context's thread, unless
// context is gone by then (the watcher goes with it).
void readTitle(const HttpClient::Response& got, QObject* context,
               std::function<void(const QString&)> done) {
    auto promise = std::make_shared<QPromise<QString>>();
    auto* watcher = new QFutureWatcher<QString>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, done = std::move(done)] {
                         watcher->deleteLater();
                         done(watcher->result());
                     });
    watcher->setFuture(promise->future());
    const QByteArray body =
        got.body.first(std::min<qsizetype>(got.body.size(), TitleFetcher::maxBytes));
    QThreadPool::globalInstance()->start([promise, body, contentType = got.contentType] {
        promise->start();
        promise->addResult(PageTitle::of(body, contentType));
        promise->finish();
    });
}

} // namespace

QString PageTitle::of(QByteArrayView body, QByteArrayView contentType) {
    if (!closesATitle(body))
        return {};
    QByteArray charset = charsetIn(contentType);
    // Markup is ASCII in every charset a page may declare here: read byte for byte, the page
    // shows its <meta> elements whatever its charset.
    if (charset.isEmpty())
        charset = PageScan(QString::fromLatin1(body).toUtf8()).charset;
    const std::optional<QByteArray> title = PageScan(decoded(body, charset).toUtf8()).title;
    return title ? HtmlText::collapsedWhiteSpace(QString::fromUtf8(*title)) : QString();
}

TitleFetcher::TitleFetcher(HttpClient& http) : http_(http) {
    // libxml2 sets itself up on first use, which must not happen on two threads at once.
    xmlInitParser();
}

void TitleFetcher::fetch(const QString& address, QObject* context,
                         std::function<void(const QString&)> done) {
    const QUrl url(address);
    const QString host = url.host();
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https") {
        done(host);
        return;
    }
    http_.getAsync(
        url, context, [host, context, done = std::move(done)](const HttpClient::Response& got) {
            if (!got.received) {
                done(host);
                return;
            }
            readTitle(got, context,
                      [host, done](const QString& title) { done(title.isEmpty() ? host : title); });
        });
}
