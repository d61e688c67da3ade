#include "HttpClient.h"

#include <QEventLoop>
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
