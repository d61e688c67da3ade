#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

class QObject;

// Plain HTTP GET without cookies. A response of any status counts: its body is handed over
// as it came.
class HttpClient {
public:
    struct Response {
        bool received = false; // false: no response (refused, unknown host, timed out ...)
        QByteArray body;
        QString error;          // description of the failure when not received
        QByteArray contentType; // the Content-Type header, empty when none
    };
    using Done = std::function<void(const Response&)>;

    virtual ~HttpClient() = default;
    // Starts the request; done runs later on context's thread, never after context is gone.
    virtual void getAsync(const QUrl& url, QObject* context, Done done) = 0;
    // Waits for the response in a local event loop.
    Response get(const QUrl& url);
};
