#pragma once

#include "platform/HttpClient.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Clock;
class QUrl;

// Turns a page's bytes into text byte pair by byte pair (GBK), giving up after about five
// seconds with what it has decoded so far.
class PageDecoder {
public:
    explicit PageDecoder(const Clock& clock);

    QString decode(const QByteArray& bytes) const;

private:
    const Clock& clock_;
};

// The maker's message page as its fetch found it: the decoded text and its link targets when
// it arrived (any response counts), the failure's description when it did not. A page that
// arrived proves the network is reachable; its last link names the newest edition.
class MessagePage {
public:
    static MessagePage fromResponse(const HttpClient::Response& response,
                                    const PageDecoder& decoder);
    // A page that arrived with this text.
    static MessagePage arrived(const QString& text);
    static MessagePage failed(const QString& errorText);

    bool isFetched() const { return fetched_; }
    // Empty when the fetch failed.
    const QString& text() const { return text_; }
    // The link targets of the page, its last link first.
    const QStringList& links() const { return links_; }
    // Empty when the page arrived.
    const QString& errorText() const { return errorText_; }

    // Whether the page's last link names an edition newer than the given one.
    bool announcesNewerEdition(const QString& edition) const;
    // Whether latest (three characters) is newer than edition, character by character.
    static bool isNewerEdition(const QString& latest, const QString& edition);

private:
    MessagePage(bool fetched, QString text, QString errorText);

    bool fetched_;
    QString text_;
    QStringList links_;
    QString errorText_;
};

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
