#pragma once

#include "platform/HttpClient.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

// HttpClient for tests: answers from a table of bodies by address (a failure for any other
// address) and records every address asked for.
class CannedHttpClient : public HttpClient {
public:
    void getAsync(const QUrl& url, QObject* context, Done done) override {
        asked.append(url.toString());
        Response response;
        if (bodies.contains(url.toString())) {
            response.received = true;
            response.body = bodies.value(url.toString());
        } else {
            response.error = QStringLiteral("Connection refused");
        }
        QTimer::singleShot(0, context, [done, response] { done(response); });
    }

    QHash<QString, QByteArray> bodies;
    QStringList asked;
};
