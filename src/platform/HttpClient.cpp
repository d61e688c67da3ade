#include "HttpClient.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>

HttpClient::Response HttpClient::get(const QUrl& url) {
    QEventLoop loop;
    std::optional<Response> result;
    getAsync(url, &loop, [&](const Response& response) {
        result = response;
        loop.quit();
    });
    if (!result)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return *result;
}

namespace {

// Errors Qt derives from an HTTP status: the response itself arrived.
bool isStatusError(QNetworkReply::NetworkError error) {
    return (error >= QNetworkReply::ContentAccessDenied &&
            error <= QNetworkReply::UnknownContentError) ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           (error >= QNetworkReply::InternalServerError &&
            error <= QNetworkReply::UnknownServerError);
}

constexpr qint64 readBufferSize = 64 * 1024;

// Appends what the reply holds, up to sizeLimit bytes in all. Only what is there is asked
// for: QIODevice::read(n) allocates n bytes before it reads.
void takeAvailable(QNetworkReply& reply, QByteArray& body, qint64 sizeLimit) {
    body += reply.read(std::min(reply.bytesAvailable(), sizeLimit - body.size()));
}

struct Transfer {
    QByteArray body;
    bool capped = false;
    bool timedOut = false;
};

} // namespace

QtHttpClient::QtHttpClient(std::chrono::milliseconds timeLimit, qint64 sizeLimit)
    : timeLimit_(timeLimit), sizeLimit_(sizeLimit) {}

void QtHttpClient::getAsync(const QUrl& url, QObject* context, Done done) {
    // The body as it is: nothing is inflated, so a compressed body cannot grow past the cut.
    QNetworkRequest request(url);
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    QNetworkReply* reply = manager_.get(request);
    // Qt's network thread stops reading the socket once this much waits to be read here, so
    // nothing piles up while this thread is busy.
    reply->setReadBufferSize(readBufferSize);
    auto transfer = std::make_shared<Transfer>();
    const qint64 sizeLimit = sizeLimit_;

    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, transfer] {
        transfer->timedOut = true;
        reply->abort();
    });
    timer->start(timeLimit_);

    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, transfer, sizeLimit] {
        takeAvailable(*reply, transfer->body, sizeLimit);
        if (transfer->body.size() >= sizeLimit && !transfer->capped) {
            transfer->capped = true;
            reply->abort();
        }
    });

    QPointer<QObject> receiver(context);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, transfer, receiver, done = std::move(done), sizeLimit] {
                         reply->deleteLater();
                         if (!transfer->capped && !transfer->timedOut)
                             takeAvailable(*reply, transfer->body, sizeLimit);
                         Response response;
                         if (transfer->timedOut) {
                             response.error = QStringLiteral("Operation timed out");
                         } else if (transfer->capped || reply->error() == QNetworkReply::NoError ||
                                    isStatusError(reply->error())) {
                             response.received = true;
                             response.body = transfer->body;
                             response.contentType = reply->rawHeader("Content-Type");
                         } else {
                             response.error = reply->errorString();
                         }
                         if (receiver)
                             done(response);
                     });
}
