#pragma once

#include <QString>
#include <QStringList>

class Dialogs;
class HttpClient;
class PageDecoder;

// The maker's message page: fetched once at start-up, it proves the network is reachable and
// its last link names the newest edition.
class MessagePage {
public:
    MessagePage(HttpClient& http, const PageDecoder& decoder, Dialogs& dialogs);

    // The page's decoded text. Sets MessagePageFetched; on failure answers empty text and
    // keeps the failure's description in errorText.
    QString GetURL(const QString& address);
    // Fills UrlList with the link targets of MessagePageText, the page's last link first.
    void ListGo();
    // Shows the new-edition notice when UrlList names a newer edition than the one given.
    void checkEdition(const QString& edition);

    // Whether latest (three characters) is newer than edition, character by character.
    static bool isNewerEdition(const QString& latest, const QString& edition);

    QString MessagePageText;
    bool MessagePageFetched = false;
    QStringList UrlList;
    QString errorText;

private:
    HttpClient& http_;
    const PageDecoder& decoder_;
    Dialogs& dialogs_;
};
