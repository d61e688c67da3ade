#pragma once

#include "platform/HttpClient.h"

#include <QNetworkAccessManager>
#include <chrono>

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
