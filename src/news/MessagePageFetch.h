#pragma once

#include "news/MessagePage.h"

#include <QDeadlineTimer>
#include <QObject>
#include <functional>
#include <optional>

class HttpClient;
class PageDecoder;
class QUrl;

// The start-up fetch of the message page, in the background: started once, its outcome is a
// MessagePage, handed to whoever waits for it once the page arrives or the request fails.
class MessagePageFetch : public QObject {
    Q_OBJECT

public:
    MessagePageFetch(HttpClient& http, const PageDecoder& decoder);

    void start(const QUrl& address);
    // Handles events other than user input until the outcome is known or the deadline passes.
    void waitUntil(QDeadlineTimer deadline);
    // Runs then with the outcome: at once when it is known, else when it becomes known.
    void whenKnown(std::function<void(const MessagePage&)> then);

    // The outcome, once known.
    const std::optional<MessagePage>& page() const { return page_; }

Q_SIGNALS:
    void known();

private:
    HttpClient& http_;
    const PageDecoder& decoder_;
    std::optional<MessagePage> page_;
};
