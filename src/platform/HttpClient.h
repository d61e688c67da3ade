#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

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

// HttpClient over QNetworkAccessManager. Every request ends within the time limit; a body
// longer than the size limit is cut there and handed over.
class QtHttpClient : public HttpClient {
public:
    static constexpr std::chrono::milliseconds defaultTimeLimit{10000};
    static constexpr qint64 defaultSizeLimit = 1024 * 1024;

    explicit QtHttpClient(std::chrono::milliseconds timeLimit = defaultTimeLimit,
                          qint64 sizeLimit = defaultSizeLimit);

    void getAsync(const QUrl& url, QObject* context, Done done) override;

private:
    QNetworkAccessManager manager_;
    std::chrono::milliseconds timeLimit_;
    qint64 sizeLimit_;
};
