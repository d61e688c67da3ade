#pragma once

#include "platform/HttpClient.h"

#include <QString>
#include <QStringList>

class PageDecoder;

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
