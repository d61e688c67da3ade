/*
 * Runs one background fetch of the message page and hands its outcome on. start sends the request,
 * and the reply becomes a MessagePage stored in page_. Emitting known then tells waitUntil's local
 * event loop and any whenKnown callbacks that the outcome is set.
 */
#include "MessagePageFetch.h"

#include "platform/HttpClient.h"

#include <QEventLoop>
#include <QTimer>

MessagePageFetch::MessagePageFetch(HttpClient& http, const PageDecoder& decoder)
    : http_(http), decoder_(decoder) {}

void MessagePageFetch::start(const QUrl& address) {
    http_.getAsync(address, this, [this](const HttpClient::Response& response) {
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
    // Without a timer, a forever deadline waits until known.
    if (!deadline.isForever())
        timeLimit.start(int(deadline.remainingTime()));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void MessagePageFetch::whenKnown(std::function<void(const MessagePage&)> then) {
    if (page_) {
        then(*page_);
        return;
    }
    connect(this, &MessagePageFetch::known, this, [this, then = std::move(then)] { then(*page_); });
}
